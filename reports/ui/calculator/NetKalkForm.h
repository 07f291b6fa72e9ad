// TNetKalkForm ("Nettó bér kalkulátor"): the desired net, the family
// allowance base and the exemptions in, every figure of the calculation out
// (lbx::NettoKalkulacio). The figures survive closing and reopening; showing
// the form resets only what lbx::NettoKalkAktivalas resets.
#pragma once

#include <QDialog>

#include "reports/calculator/NettoKalkulator.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TNetKalkForm : public QDialog {
    Q_OBJECT
  public:
    explicit TNetKalkForm(QWidget* parent = nullptr);

    QLineEdit* ENetto;
    QLineEdit* ECsalAlap;
    QCheckBox* CBanya4kedv;
    QCheckBox* CBSZJA25kedv;
    QLabel* Label8;
    QLineEdit* ESZJA25osszeg;
    QCheckBox* CBjarkedvis;
    QPushButton* SzamolGomb;
    QPushButton* BezarasGomb;

    QLineEdit* EBrutto;
    QLineEdit* ESZJA;
    QLineEdit* ECsalSZJAft;
    QLineEdit* ETenySZJA;
    QLineEdit* ETBJ;
    QLineEdit* ECsalJarFt;
    QLineEdit* ETenyJar;
    QLineEdit* EOsszLev;
    QLineEdit* ESzamNetto;
    QLineEdit* EOsszCsalFt;
    QLineEdit* Eelvcsalft;
    QLineEdit* Eelvcsalalap;
    QLineEdit* Eoptcsalalap;
    QLabel* LNullcsalalap;
    QLineEdit* Enullcsalalap;
    QLineEdit* ESzocho;
    QLineEdit* EMibeKerul;
    QLineEdit* EKTSG;

    void FormActivate();
    void SzamolGombClick();
    void CBSZJA25kedvClick();
    void ESzochoEnter();
    void Kiirja();

    const lbx::NettoKalkEredmeny& eredmeny() const { return e_; }

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* ev) override;

  private:
    bool bemenet(QObject* o) const;
    lbx::NettoKalkEredmeny e_;
};
