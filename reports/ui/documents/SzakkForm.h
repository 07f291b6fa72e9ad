// TSzakkForm ("Szakképzési hj."): the vocational training contribution
// dialog. No command shows it; its loaders only refresh read copies
// (lbx::AlapadatFeltoltes, lbx::HaviadatFeltoltes).
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TSzakkForm : public QDialog {
    Q_OBJECT
  public:
    explicit TSzakkForm(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QLineEdit* EIrsz;
    QLabel* StaticText2;
    QLineEdit* EMSZ;
    QLabel* StaticText3;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    // Empties both fields and puts the focus on EIrsz.
    void FormActivate();
    void AlapadatFeltoltes();
    void HaviadatFeltoltes();

  protected:
    void showEvent(QShowEvent* e) override;
};
