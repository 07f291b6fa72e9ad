// TEgyszForm ("Egyszerűsített számfejtés"): one simplified-employment
// payment. The logic is payroll/simplified/Egyszerusitett.h; the form moves
// the controls' texts into `f.v` and shows what the logic leaves.
#pragma once

#include <QDialog>

#include "payroll/simplified/Egyszerusitett.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TEgyszForm : public QDialog {
    Q_OBJECT
  public:
    explicit TEgyszForm(QWidget* parent = nullptr);

    // pozicio, honap, valtozott and the controls' texts.
    lbx::EgyszUrlap f;

    QComboBox* CBefjell;
    QLineEdit* EefKezd;
    QLineEdit* EefVege;
    QLineEdit* Ekifizj;
    QLineEdit* EEFOora;
    QLineEdit* EEFOdu;
    QLineEdit* EEFOejsz;
    QLineEdit* EEFOtulm;
    QLineEdit* EEFOvas;
    QLineEdit* EEFOfizun;
    QLineEdit* Enapidij;
    QLineEdit* EEFOment;
    QLineEdit* EOssz;
    QLabel* PotlekCimkek[lbx::EGYSZ_POTLEKOK];
    // Why "Rögzítés" is closed (empty while it is open).
    QLabel* RogzitesOkCimke;
    QPushButton* RogzitesGomb;
    QPushButton* MegseGomb;

    void Ellenorzes();
    void RogzitesGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    QLineEdit* potlekMezo(int i) const;
    void vezerlokbol();
    void vezerlokbe();
    void kimenetek();
    bool tolt_ = false;
};
