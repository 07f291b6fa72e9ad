// TNormSZform ("Számfejtés adatai"): one relationship's computation of one
// month. The form shows lbx::NormSZ and hands edits back; every decision is
// in payroll/engine/NormSZ.h, the run in payroll/engine/Szamfejtes.h.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "payroll/engine/NormSZ.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TNormSZform : public QDialog {
    Q_OBJECT
  public:
    explicit TNormSZform(QWidget* parent = nullptr);

    int honap = 1;
    bool valtozott = false;
    std::string tervUtalasNap = lbx::URES_DATUM;  // the list's ETervUtalasNap
    lbx::NormSZ f;

    QRadioButton* RBnormal;
    QRadioButton* RBegyedi;
    QComboBox* CBbertabla;
    QListWidget* JRMlista;
    std::array<QLineEdit*, 11> napok;
    QLabel* IdoLabel;
    QPushButton* HMIadatokGomb;
    QLineEdit* EErvKezd;
    QLineEdit* EErvVege;
    QLineEdit* ESzocSzaz;
    QLineEdit* EKIVASzaz;
    QLabel* StaticText21;
    QLineEdit* ETervUtalasNap;
    QLineEdit* Ebrutto;
    QLineEdit* Elevonas;
    QLineEdit* Ekifizetendo;
    QPushButton* OsszGomb;
    QPushButton* SzamfejtesGomb;
    QPushButton* UjraGomb;
    QPushButton* RogzitesGomb;
    QPushButton* NyomtatGomb;
    QPushButton* BezarasGomb;
    QPushButton* SegitsegGomb;

    // Shows the logic's state in the controls.
    void frissites();

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void JRMlistaDblClick();
    void fajtaValasztas();
    void urlapAtvetel();
    bool betoltes_ = false;
};
