// TMHVUform ("Mit hova utaljak"): the options of the monthly transfer list.
// The handlers read the controls into lbx::MHVUertekek, apply the dialog's
// rule (reports/transferlist/MHVUdialogus.h) and show the result.
#pragma once

#include <QDialog>

#include "reports/transferlist/MHVUdialogus.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TMHVUform : public QDialog {
    Q_OBJECT
  public:
    explicit TMHVUform(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QComboBox* CBHonap;
    QLabel* StaticText2;
    QLineEdit* EMHirsz;
    QLabel* StaticText3;
    QLineEdit* EUtalasNap;
    QCheckBox* CBkilepettis;
    QCheckBox* CBhokozi;
    QCheckBox* CBefois;
    QLabel* StaticText4;
    QLineEdit* EEFOszKezdo;
    QLineEdit* EEFOszZaro;
    QCheckBox* CBcsakLakossag;
    QCheckBox* CBcsakallami;
    QCheckBox* CBezerft;
    QCheckBox* CBosszMSZ;
    QLabel* StaticText5;
    QLineEdit* Emunkaszam;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void CBHonapChange();
    void EEFOszKezdoExit();
    void EEFOszZaroChange();
    void CBefoisClick();
    void CBcsakLakossagClick();
    void CBcsakallamiClick();
    void CBosszMSZClick();
    void EmunkaszamChange();

    lbx::MHVUertekek ertekek() const;
    void beallitas(const lbx::MHVUertekek& e);

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    template <class F>
    void szabaly(F f);
};
