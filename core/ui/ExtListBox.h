// TExtListBox: the list box of the list forms. Lines are drawn by the control
// itself; a line can be marked (drawn with FontItem), the mark belongs to its
// line. Optionally it keeps a position label ("<pos>/<count> tétel") and a
// type-ahead search ("Keressük: ", cleared with Esc, Enter to the next match).
//
// Enter and Esc without a search text: when the form listens to EnterUres /
// EscUres they are reported there (choose, close); otherwise Enter moves the
// focus to the next control (Shift+Enter to the previous one) and Esc goes on
// to the form.
#pragma once

#include <QColor>
#include <QFont>
#include <QListWidget>
#include <QPointer>
#include <string>
#include <vector>

#include "core/lists/ListaKereses.h"

class QHBoxLayout;
class QLabel;

class TExtListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit TExtListBox(QWidget* parent = nullptr);
    ~TExtListBox() override;

    // The font (and colour) of the marked lines.
    const QFont& FontItem() const { return FFontItem; }
    void setFontItem(const QFont& font);
    const QColor& FontItemColor() const { return FFontItemColor; }
    void setFontItemColor(const QColor& color);

    // The mark of a line; false outside 0 .. count-1.
    bool GetMarked(int index) const;
    // Sets the mark and repaints; outside 0 .. count-1 nothing changes and
    // the answer is false.
    bool SetMarked(int index, bool value);

    // The selected line; -1 with none (the current line of the view may
    // still stand there unselected).
    int Kijelolt() const;
    // A focus event `e` of this list: reached by Tab or Shift+Tab with no
    // line chosen, it chooses its current line (the first when none), so the
    // buttons of a line are there at once.
    void tabbalKijeloles(const QEvent* e);
    std::string Sor(int index) const;
    std::vector<std::string> Sorok() const;

    // The label that shows the position; kept up to date from now on.
    void setPozicioLabel(QLabel* label);
    void PozicioFrissites();

    // Turns the type-ahead on, with the label of the search text and the
    // hint shown while a search is going on.
    void setKereses(QLabel* keresoLabel, QLabel* tajekLabel);
    const lbx::TipusKereses& Kereses() const { return kereses_; }
    void KeresesTorles();       // the search text and its labels
    void KeresoCimkekTorles();  // the labels only; the text stays

  signals:
    void EnterUres();
    void EscUres();
    // A search selected this line (forms remember it as their position).
    void KeresesValasztott(int index);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void cimkek();
    void kivalaszt(int index);

    QFont FFontItem;
    QColor FFontItemColor;
    // Labels of the form, which may go before the list box does.
    QPointer<QLabel> pozicioLabel_;
    QPointer<QLabel> keresoLabel_;
    QPointer<QLabel> tajekLabel_;
    bool keresesBe_ = false;
    lbx::TipusKereses kereses_;
};

// What a searching list window shows: the fixed-pitch column heads, the list
// (type-ahead on), and the row of the search labels, the hint 32 pixels right
// of the search text. The window lays them out.
struct KeresoLista {
    QLabel* Fejsor;
    TExtListBox* Lista;
    QLabel* KeresoLabel;
    QLabel* TajekLabel;
    QHBoxLayout* cimkeSor;
};
KeresoLista KeresoListaKeszites(QWidget* szulo);
