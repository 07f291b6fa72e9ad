// TFelbukkano: the pop-up chooser ("Kérem válasszon az alábbi lehetőségek
// közül"). The caller sets the column heading `Fejsor` (its width sets the
// dialog's) and the lines of `ListBox1`, shows it modally and reads `ok`,
// `eredmeny` and `hanyadik`. Type-ahead: a text of digits only must begin
// the line, other text may stand anywhere; Enter goes on to the next line
// holding the text; Esc clears it.
#pragma once

#include <QDialog>
#include <string>

#include "core/lists/ListaKereses.h"

class QLabel;
class QListWidget;
class QPushButton;

class TFelbukkano : public QDialog {
    Q_OBJECT
  public:
    explicit TFelbukkano(QWidget* parent = nullptr);

    QLabel* Fejsor;
    QListWidget* ListBox1;
    QLabel* Label1;  // line count
    QLabel* Label2;  // search text
    QLabel* Label3;  // search hint
    QPushButton* KivalasztGomb;
    QPushButton* MegseGomb;

    std::string eredmeny;  // the chosen line, at most 255 characters
    bool ok = false;
    int hanyadik = 0;   // index of the chosen line
    int fpozicio = -1;  // the line chosen last
    int mit = 0;

  public slots:
    void KivalasztGombClick();
    void MegseGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

  private:
    std::vector<std::string> sorok() const;
    void keresesTorles();
    lbx::TipusKereses kereses_;
};
