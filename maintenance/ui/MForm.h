// TMForm ("Mentés / visszatöltés"): the backup form. It moves the folder, the
// DCF choice and the progress lines between its controls and the logic.
#pragma once

#include <QDialog>

#include "maintenance/backup/Mentes.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TMForm : public QDialog {
    Q_OBJECT
  public:
    explicit TMForm(QWidget* parent = nullptr);

    QLineEdit* EUtvonal;
    QPushButton* TallozasGomb;
    QListWidget* Flista;
    QCheckBox* CBdcf;
    QPushButton* MentesGomb;
    QPushButton* BetoltesGomb;
    QPushButton* MailUgyfelszolgalatnak;
    QPushButton* EmailbolGomb;
    QPushButton* MailbeGomb;
    QPushButton* BezarasGomb;

    void FormActivate();
    void FormClose();
    void EUtvonalExit();
    void TallozasGombClick();
    void CBdcfClick();
    void MentesGombClick();
    void BetoltesGombClick();
    void BezarasGombClick();
    void MailbeGombClick();
    void MailUgyelszolgalatnakClick();
    void EmailbolGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    void beolvas();
    void mutat();
    lbx::MFormAllapot allapot_;
};
