// TKontRekForm ("Kiegészítő beállítás kontírozáshoz"): the sheet of one
// posting setting, filled from KONTrek; `pozicio` is the record it edits
// (-1 a new one). F1 in the pay code opens the pay-item chooser.
#pragma once

#include <string>

#include <QDialog>

#include "transfers/posting/KontBeallitas.h"

class QLineEdit;
class QPushButton;
class TValasztoForm;

class TKontRekForm : public QDialog {
    Q_OBJECT
  public:
    explicit TKontRekForm(QWidget* parent = nullptr);

    QLineEdit* EJogcim;
    QLineEdit* ENev;
    QLineEdit* Etar;
    QLineEdit* EKov;
    QLineEdit* EFigyMSZ;
    QLineEdit* Etovabb;
    QPushButton* RogzitesGomb;
    QPushButton* MegseGomb;

    int pozicio = -1;

    void FormActivate();
    void EJogcimExit();
    void JogcimValasztas();
    void RogzitesGombClick();
    lbx::KontRekErtekek ertekek() const;

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    lbx::KONTtype megnyitott_{};  // KONTrek as the opener loaded it
    TValasztoForm* valaszto_ = nullptr;
    std::string betoltottJogcim_;  // the pay code the sheet's name and accounts belong to
};
