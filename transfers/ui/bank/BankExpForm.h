// TBankExpForm ("Bank export"): the bank format, the dates, the debit
// account, the site identifier and the output folder of a batch for the
// banks' terminal programs, monthly (melyik 1) or weekly advances (2), and
// the retail list of a selective batch. "Rendben" saves the settings and
// hands the controls to the writer of the chosen bank; the form stays open.
#pragma once

#include <QDialog>

#include "transfers/bank/BankExpVezerlok.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TBankExpForm : public QDialog {
    Q_OBJECT
  public:
    explicit TBankExpForm(QWidget* parent = nullptr);

    int melyik = 1;
    QComboBox* CBbank;
    QLineEdit* Eszlaszam;
    QComboBox* CBhonap;
    QLabel* CBhonapCimke;
    QLineEdit* EKuldes;
    QLineEdit* EJovDat;
    QLineEdit* EKezd;
    QLineEdit* EVege;
    QLabel* EKezdCimke;
    QLabel* EVegeCimke;
    QCheckBox* CBjarulek;
    QCheckBox* CBtartkot;
    QCheckBox* CBlakossagi;
    QCheckBox* CBkilepettis;
    QCheckBox* CBefois;
    QCheckBox* CBekezetNelkul;
    QLineEdit* ETazon;
    QLineEdit* EUtvonal;
    QPushButton* TallozasGomb;
    QRadioButton* RBnormal;
    QRadioButton* RBszelektiv;
    QPushButton* LakossagiBetoltesGomb;
    QListWidget* Lista;
    QLabel* Fejlec;
    QLabel* ListaElem;
    QPushButton* MindenkitGomb;
    QPushButton* SenkitGomb;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    void RendbenGombClick();
    void LakossagiBetoltesGombClick();
    void ListaBetoltes();
    void ListaClick();
    void MindenkitGombClick();
    void SenkitGombClick();
    void RBnormalClick();
    void RBszelektivClick();
    void GombokatBeallit();
    void EszlaszamExit();
    void ETazonExit();
    void EUtvonalExit();
    void TallozasGombClick();

    // The controls as the writers read them, and back.
    lbx::BankExpVezerlok vezerlok() const;
    void beallitas(const lbx::BankExpVezerlok& v);

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void listaElemIras(const QString& szoveg);
};
