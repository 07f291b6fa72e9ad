// THNform ("Használati napló"): the usage-log browser. Lists the entries of
// one month for the open company with the filters of operator, period and
// text, and prints them. Every showing starts again from the working date.
#pragma once

#include <QDialog>

#include "shell/log/HNlista.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TExtListBox;

class THNform : public QDialog {
    Q_OBJECT
  public:
    explicit THNform(QWidget* parent = nullptr);

    QLabel* Fejsor;
    TExtListBox* Lista;
    QLabel* TetelLabel;
    QLineEdit* EAktivHo;  // "yyyy.mm"
    QLineEdit* EuserSsz;  // operator number
    QLineEdit* EKezd;     // "yyyy.mm.dd hh:mm"
    QLineEdit* EVege;
    QLineEdit* Eszoveg;  // typed in upper case
    QProgressBar* Csik;
    QPushButton* NyomtatGomb;
    QPushButton* BezarasGomb;

    // The filters as the controls hold them.
    lbx::HNszuro Szuro() const;

  public slots:
    void ListaBetoltes();
    void NyomtatGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

  private:
    void csik(int szazalek);
    lbx::HNszuro alap_;
};

// The menu command: shows the browser modally when the logged-in operator
// has the right to it; otherwise says so and shows nothing.
void HasznalatiNaploMegnyitas(QWidget* parent = nullptr);
