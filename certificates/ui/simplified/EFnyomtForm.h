// TEFnyomtForm ("Egyszerűsített foglalkoztatás nyomtatások"): the papers of
// the simplified-employment result the payroll list left in BJrek, with the
// date and place of the papers; each button is one print job.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TEFnyomtForm : public QDialog {
    Q_OBJECT
  public:
    explicit TEFnyomtForm(QWidget* parent = nullptr);

    int honap = 1;  // the payroll month

    QLineEdit* EDatum;
    QLineEdit* EHelyseg;
    QPushButton* BitBtn1;
    QPushButton* OsszevontGomb;
    QPushButton* SzerzGomb;
    QPushButton* BitBtn2;
    QPushButton* HetiIgazolasGomb;
    QPushButton* EvesOsszGomb;
    QPushButton* EsetiGomb;
    QPushButton* BezarasGomb;  // closes the form (as Esc does)

    void FormActivate();
    void HetiIgazolasGombClick();
};

// TEFOhetiIgform ("EFO Heti igazolsás"): the week of the weekly certificate.
class TEFOhetiIgform : public QDialog {
    Q_OBJECT
  public:
    explicit TEFOhetiIgform(QWidget* parent = nullptr);

    int honap = 1;
    bool ok = false;
    std::string kezd;
    std::string vege;

    QLineEdit* EKezd;
    QLineEdit* EVege;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    // False (the previous start back, the message shown) for a start
    // outside the chosen month.
    bool EKezdExit();
    void RendbenGombClick();
};
