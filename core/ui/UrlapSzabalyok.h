// Rules every form of the program follows, installed once on the application:
// - Enter moves the focus to the next control and Shift+Enter to the
//   previous one; a button that has the focus is pressed by Enter or Space.
//   A form that names a default button (AlapGombJelzes; a record sheet's is
//   its "Rögzítés") has Enter press it from its last field, and a dialog
//   that is no record sheet from any of its single-line fields too; the
//   record sheets keep moving between their fields with Enter. While the
//   form holds its default button disabled, Enter in the last field stays
//   there with a beep, and a table's cell editor never presses it. Memos, controls
//   marked with SajatEnterJelzes and open drop-down lists keep their Enter;
//   the standard dialogs (messages, questions, file and printer dialogs)
//   keep theirs.
// - The mouse wheel changes a drop-down or number field only while it has
//   the focus; otherwise it scrolls what holds the field.
// - A dialog opens at least as wide as its title (with the title bar's icon
//   and buttons) and as large as its contents ask, so nothing is cut, but
//   no larger than the screen; a standard message box too, however short
//   its text.
// - A window opens with its frame within the screen, centred over the
//   window that opened it, at the same place each time (AblakHely.h).
// - A click into a masked edit behind its typed characters puts the cursor
//   on the first blank position, so that typing is taken wherever the field
//   was clicked; a click on typed characters keeps its place.
// - A drop-down is as wide as its longest item (within the screen), so each
//   item shows whole when chosen, and its open list as wide as its items (an
//   item wider than the screen shows whole as its hint); a control with the
//   focus shows it.
// - A list of a dialog is at least as wide as its widest line, within the
//   screen less LISTA_KEPERNYO_KERET; the dialog grows with it.
// - The keys of the lists of ListaBillentyuk.h: Up and Down choose a line
//   that is only outlined.
// - A window that closes hands the keyboard back to the window that opened
//   it (AblakAktivalas.h); a button's Alt key presses it as a click does,
//   after the leaving check of the field it takes the focus from (GyorsGomb.h).
// - Every form shows in the program's font (PROGRAM_BETU_CSALAD at
//   PROGRAM_BETU_PONT points), whatever the desktop's font is, so that what
//   is measured to fit fits on every desktop.
#pragma once

class QComboBox;
class QDialog;
class QKeyEvent;
class QString;
class QWidget;

namespace lbx {

// Width beside the title: the title bar's icon and buttons.
inline constexpr int DIALOGUS_CIM_KERET = 140;
// Height of the window's title bar, kept free on the screen.
inline constexpr int DIALOGUS_CIMSOR = 30;
// Room a drop-down as wide as the screen allows leaves beside its text: its
// frame and arrow, the margins of its sheet and window, the window's frame.
inline constexpr int LISTAMEZO_KEPERNYO_KERET = 200;
// The widest text a drop-down shows whole, in pixels of its font: its
// screen's width less LISTAMEZO_KEPERNYO_KERET; a longer item shows cut with
// "…" and whole in the open list (and as the line's hint).
int listaMezoSzovegHatar(const QComboBox* c);
// The program's font: the family of the fixed-pitch print font's sans-serif
// sister, at the size of a plain desktop's font.
inline constexpr const char* PROGRAM_BETU_CSALAD = "DejaVu Sans";
inline constexpr int PROGRAM_BETU_PONT = 9;
// Room a list that grows with its lines leaves on the screen beside it.
inline constexpr int LISTA_KEPERNYO_KERET = 80;
// Grows a dialog so that its title and contents show whole.
void dialogusMeretezes(QDialog* d);

// The text an input mask shows filled in, its widest letter in each place:
// what a masked field must be wide enough for.
QString maszkTeleSzoveg(QString maszk);

// Installs the rules on the running application; later calls do nothing.
void urlapSzabalyokTelepitese();

// The Enter rule for a key press that reached `w`: true when it was handled.
bool enterBillentyu(QWidget* w, QKeyEvent* k);

}  // namespace lbx
