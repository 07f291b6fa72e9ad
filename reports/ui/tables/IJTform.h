// TIJTform ("Időszaki jogcím tábla"): the filter of the periodic pay-item
// table and its own progress bar. "Rendben" builds the table and prints it;
// the dialog stays open until "Mégse".
#pragma once

#include <QDialog>

#include "reports/payitems/IdoszakiJogcimTabla.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TIJTform : public QDialog {
    Q_OBJECT
  public:
    explicit TIJTform(QWidget* parent = nullptr);

    QLabel* StaticText3;
    QRadioButton* RBmindenki;
    QRadioButton* RBEV;
    QRadioButton* RBnemEV;
    QLabel* Label1;
    QLineEdit* EIrszam;
    QLabel* StaticText4;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void RendbenGombClick();
    // The filter the controls hold.
    lbx::IJTszuro szuro() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
