// TMNL2010Form ("Igazolólap álláskeresési járadékhoz"): the job-seeker
// figures of the leaver for checking and correcting before the certificates
// print them; "&Rendben" leaves them in lbx::MNL2010mezok with ok set.
#pragma once

#include <QDialog>

#include "certificates/termination/Allaskeresesi.h"

class QLineEdit;
class QPushButton;

class TMNL2010Form : public QDialog {
    Q_OBJECT
  public:
    explicit TMNL2010Form(QWidget* parent = nullptr);

    QLineEdit* E6honap;
    QLineEdit* E6FEOR;
    QLineEdit* EKezdonap;
    QLineEdit* EJarAlap;
    QLineEdit* Ehonapszam;
    QLineEdit* Ealapber;
    QLineEdit* MaskEdit[6];
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;
    bool ok = false;

    void FormActivate();
    void EKezdonapExit();
    void RendbenGombClick();
    // The values the controls hold.
    lbx::MNL2010Adatok ertekek() const;

  private:
    void kitoltes(const lbx::MNL2010Adatok& a);
};
