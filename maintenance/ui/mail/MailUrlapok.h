// The support mail form TUgyfelMailForm ("Mail küldés ügyfélszolgálatnak")
// and the package mail form TMailKuldoForm ("E-mail küldése").
#pragma once

#include <QDialog>

#include "maintenance/mail/MailKuldo.h"
#include "maintenance/mail/UgyfelMail.h"

// Forward declarations are enough, because the forms hold only pointers to these widgets.
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TUgyfelMailForm : public QDialog {
    Q_OBJECT
  public:
    explicit TUgyfelMailForm(QWidget* parent = nullptr);

    // Public because the opener reads Einfo from it once exec has returned.
    lbx::UgyfelMailAllapot allapot;

    QLineEdit* EFeladoMail;
    QLineEdit* EFeladoNev;
    QLineEdit* EFeladoTel;
    QLineEdit* ETargy;
    QPlainTextEdit* ESzoveg;
    QCheckBox* CBmentes;
    QLabel* Einfo;
    QPushButton* KuldesGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void KuldesGombBeallitas();
    void KuldesGombClick();
    // Shows `allapot` in the widgets without setting off their change signals.
    void kiiras();

  protected:
    void showEvent(QShowEvent* e) override;
    // Stores the sender's data on every way of closing, then lets QDialog finish.
    void done(int r) override;

  private:
    // Must run before an lbx function works on `allapot`, otherwise that function sees outdated
    // input.
    void beolvas();
};

class TMailKuldoForm : public QDialog {
    Q_OBJECT
  public:
    explicit TMailKuldoForm(QWidget* parent = nullptr);

    // The opener sets `mit` in it before exec and reads `ok` from it afterwards.
    lbx::MailKuldoAllapot allapot;

    QLineEdit* Ecimzett;
    QLineEdit* Eemailcim;
    QLineEdit* Etargy;
    QLineEdit* ESajatMailCim;
    QLineEdit* ESajatNev;
    QLineEdit* EFeladoTel;
    QPushButton* KuldesGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void KuldesGombClick();
    void MegseGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    void beolvas();
};

namespace lbx {
// TUgyfelMailForm, and TMailKuldoForm ("mit" in, `ok` back).
void mailUrlapokRegisztralasa(QWidget* szulo);
}  // namespace lbx
