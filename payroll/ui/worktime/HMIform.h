// THMIform ("Havi munkaidő adatok"): the monthly working time of the
// computation in BJrek as a grid of 42 day buttons, the day-code choice, the
// range buttons, the counters, storing and deleting. The rules live in
// payroll/worktime/HaviMunkaido.h; the form moves values and shows the result.
#pragma once

#include <QDialog>
#include <array>

#include "payroll/worktime/HaviMunkaido.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TNapiOraForm;
class TTPform;

class THMIform : public QDialog {
    Q_OBJECT
  public:
    explicit THMIform(QWidget* parent = nullptr);

    bool valtozott = false;  // something was stored or deleted
    int honap = 1;           // set by the caller

    std::array<QToolButton*, 42> BitBtn{};  // BitBtn1 ... BitBtn42
    QRadioButton* RBleptetett;
    QRadioButton* RBledolg;
    QRadioButton* RBfizszab;
    QRadioButton* RBfnszab;
    QRadioButton* RBfiztavollet;
    QRadioButton* RBfntavollet;
    QRadioButton* RBbetegszab;
    QRadioButton* RBtappenz;
    QRadioButton* RBfizunnep;
    QRadioButton* RBmunkasz;
    QRadioButton* RBspeci;
    QComboBox* CBspeci;
    QPushButton* KiesoToligGomb;
    QPushButton* TappenzGomb;
    QPushButton* BetegSzabGomb;
    QPushButton* AlapraGomb;
    QPushButton* NapiOrakGomb;
    QPushButton* RogzitesGomb;
    QPushButton* TorlesGomb;
    QPushButton* BezarasGomb;
    QLineEdit* ENaptariNap;
    QLineEdit* EMunkanap;
    QLineEdit* EPihenoNap;
    QLineEdit* ELedolgNap;
    QLineEdit* EfizetettSzab;
    QLineEdit* EFizetetlenSzab;
    QLineEdit* EBetegSzab;
    QLineEdit* ETappenz;
    QLineEdit* EFizetettUnnep;
    QLineEdit* EFizTavollet;
    QLineEdit* EFizNelkTavollet;
    QLineEdit* EEKieso;
    QLineEdit* ELedolgOra;
    QLineEdit* ESzabOra;
    QLabel* TarolvaLabel;
    TNapiOraForm* NapiOraForm;
    TTPform* TPform;

    const lbx::HMIallapot& allapot() const { return a_; }

  public slots:
    void FormActivate();
    void BitBtnClick(int gomb);
    void RBspeciClick();
    void KiesoToligGombClick();
    void TappenzGombClick();
    void BetegSzabGombClick();
    void AlapraGombClick();
    void RogzitesGombClick();
    void TorlesGombClick();
    void BezarasGombClick();
    void NapiOrakGombClick();
    void Napiraszmmegadsa1Click();
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void HMIfeliratok();
    void valasztasOlvasas();
    void tartomany(lbx::HMItartomany fajta);
    QRadioButton* radioGomb(int kod) const;
    lbx::HMIallapot a_;
};
