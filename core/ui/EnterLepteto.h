// Keyboard convention of the forms: Enter moves the focus to the next
// control, Shift+Enter to the previous one, and Enter presses the form's
// default button from where UrlapSzabalyok.h says; Esc cancels; the form
// sees these
// keys before its controls and swallows them. Memos keep their Enter, and so
// do controls that handle Enter and Esc themselves (lists with type-ahead);
// an open drop-down list is a window of its own and keeps its keys.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace lbx {

// Marks a control that handles Enter and Esc itself.
void SajatEnterJelzes(QWidget* w);
// Whether `w` (or what holds it inside `ablak`) keeps its own Enter and Esc.
bool sajatEnter(QWidget* w, QWidget* ablak);
// Names the form's default button: Enter in the form's last field presses
// it, and in a dialog that is no record sheet Enter in any single-line field.
void AlapGombJelzes(QPushButton* g);
// A button of the forms (Gomb, core/ui/Gomb.h) named the form's default button.
QPushButton* AlapGomb(const char* felirat, QWidget* szulo);
// Marks a sheet that is no TLapForm: Enter moves between its fields as in
// the record sheets, and presses its default button from its last field only.
void AdatlapJelzes(QWidget* ablak);
// The default button of `ablak` (one that shows with it); nullptr when none.
QPushButton* alapGomb(QWidget* ablak);
// Whether Enter in `mezo` presses the default button of its window `ablak`.
bool alapGombraEnter(QWidget* mezo, QWidget* ablak);
// Whether Enter in `mezo`, the last field of `ablak`, waits for the default
// button, which the form has disabled (it lacks what storing needs): the
// focus stays rather than going on to another button.
bool alapGombraVar(QWidget* mezo, QWidget* ablak);
// Whether `k` is a shortcut (Alt or Ctrl held): never a character typed
// into a field or a list's search.
bool gyorsBillentyu(const QKeyEvent* k);
// Moves the focus from `honnan` to the next (elore) or previous control of its window.
void FokuszLepes(QWidget* honnan, bool elore);

// The controls inside `tarolo` that take the focus by Tab, in focus order.
std::vector<QWidget*> FokuszalhatoElemek(QWidget* tarolo);
// The controls in reading order, as the layouts inside `tarolo` place them:
// a grid row by row and each row left to right, a row of boxes left to
// right, a column top to bottom, whatever a panel holds where the panel
// stands. A control that no layout places keeps its place after the one
// before it in `elemek`.
std::vector<QWidget*> OlvasasiSorrend(QWidget* tarolo, const std::vector<QWidget*>& elemek);
// Puts the controls one after the other in the focus order.
void FokuszSorrend(const std::vector<QWidget*>& elemek);
// Gives the focus to the first field inside `tarolo` (in focus order, shown
// and enabled, no push button), as a form opens; false when it has none.
bool ElsoMezoFokusz(QWidget* tarolo);

// Installed on a form; active while the form is shown.
class EnterLepteto : public QObject {
  public:
    // esc: what Esc does (empty: Esc is left to the form).
    EnterLepteto(QWidget* form, std::function<void()> esc);
    ~EnterLepteto() override;

  protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

  private:
    QWidget* form_;
    std::function<void()> esc_;
    bool figyel_ = false;
};

}  // namespace lbx
