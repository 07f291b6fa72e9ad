// TWyqkonForm ("Automatikus kontírozás"): the month (or the whole year), the
// target folder of KONTIROZ.DTA and the options of the posting run; the menu
// presets it. "Rendben" runs it and leaves the form open.
#pragma once

#include <QDialog>

#include "transfers/posting/KontirFile.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TWyqkonForm : public QDialog {
    Q_OBJECT
  public:
    explicit TWyqkonForm(QWidget* parent = nullptr);

    QComboBox* CBHonap;
    QLineEdit* EUtvonal;
    QPushButton* TallozasGomb;
    QPushButton* AlapGomb;
    QLineEdit* EIrszam;
    QLineEdit* EMSZ;
    QLabel* EMSZlabel;
    QCheckBox* Munkaszamra_bontva;
    QCheckBox* CBosszesito_konyv;
    QCheckBox* CBbankszamlais;
    QCheckBox* CB6bontas;
    QCheckBox* CBhaviBontasban;
    QProgressBar* Csik;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void CBHonapChange();
    void Munkaszamra_bontvaClick();
    void EUtvonalExit();
    void TallozasGombClick();
    void AlapGombClick();
    void RendbenGombClick();
    lbx::KontirParameterek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
};
