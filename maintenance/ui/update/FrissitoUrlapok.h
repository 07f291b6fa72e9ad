// The program update form TSajatFTPform ("Program frissítés") and the data
// refresh form TAutoFrisForm ("Adatbázisok frissítése").
#pragma once

#include <QDialog>

#include "maintenance/update/AdatFrissites.h"
#include "maintenance/update/ProgramFrissites.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

class TSajatFTPform : public QDialog {
    Q_OBJECT
  public:
    explicit TSajatFTPform(QWidget* parent = nullptr);

    lbx::FrissitoAllapot allapot;

    QLabel* LabelNet;
    QLabel* LabelLocal;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLineEdit* EFajlnev;
    QLineEdit* Eszoveg;
    QProgressBar* Csik;
    QPushButton* LetoltesGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void LetoltesGombClick();
    void MegseGombClick();
    // Shows the state of the logic in the controls.
    void kiiras();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};

class TAutoFrisForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAutoFrisForm(QWidget* parent = nullptr);

    lbx::AutoFrisAllapot allapot;

    QLabel* VerzioKiiras;
    QLineEdit* EfileNev;
    QProgressBar* Csik;
    QRadioButton* RBfriss;
    QRadioButton* RBmindet;
    QCheckBox* CBjogcimFriss;
    QCheckBox* CBujlista;
    QPushButton* RendbenGomb;
    QPushButton* MegseGomb;

    void FormActivate();
    void RendbenGombClick();
    void CBjogcimFrissClick();
    void CBujlistaClick();
    void FormClose();
    void kiiras();

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};

namespace lbx {
// Registers both forms and the refresh routine TAutoFrisForm.RendbenGombClick.
void frissitoUrlapokRegisztralasa(QWidget* szulo);
}  // namespace lbx
