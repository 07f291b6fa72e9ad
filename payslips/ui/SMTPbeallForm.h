// "E-mail küldés beállításai": the company's mail settings.
#pragma once

#include <QDialog>

#include "payslips/mail/SMTPbeallitas.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TSMTPbeallForm : public QDialog {
    Q_OBJECT
  public:
    explicit TSMTPbeallForm(QWidget* parent = nullptr);

    QLineEdit *ESMTPhostNev, *ESMTPhostport, *ESMTPuserNev, *ESMTPpwd, *EMailKuldoNev,
        *EMailKuldoCim;
    QComboBox *CBtitkosit, *CBkapcsolat, *CBhitelesites;
    QPushButton *RogzitesGomb, *MegseGomb, *MasolasGomb;

    void FormActivate();
    void Betoltes(const lbx::SMTPbeallMezok& m);
    lbx::SMTPbeallMezok Mentes() const;
    void RogzitesGombClick();
    void CBkapcsolatChange();
    void CBtitkositChange();
    void MasolasGombClick();
    bool mentveVan() const { return mentve; }

    // Esc, "&Mégse" and the close box (QDialog closes through it): asks
    // unless saved.
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    bool FormCloseQuery();
    bool mentve = false;
};
