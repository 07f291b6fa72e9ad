// TTavolletiForm ("Távolléti díj megerősítése"): shows the absence-fee
// computation handed to it, lets the operator tick months in or out and
// overwrite the daily fee. "Mégse" and Esc hand back 0.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lbx {
class TavolletiSzamolas;
class EnterLepteto;
}  // namespace lbx

class TTavolletiForm : public QDialog {
    Q_OBJECT
  public:
    explicit TTavolletiForm(QWidget* parent = nullptr);

    // The activated computation; set before every showing.
    lbx::TavolletiSzamolas* szamolas = nullptr;
    double TavolletiDij = 0;

    std::array<QLabel*, 6> Label{};
    std::array<QLineEdit*, 12> EditTabla{};  // Edit1 .. Edit12
    QLineEdit *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19, *Edit20, *Edit21,
        *Edit22, *Edit23;
    std::array<QLineEdit*, 6> MPO{}, MPFT{}, MO{}, MPSZ{}, KO{}, KFT{};
    std::array<QCheckBox*, 6> ugyeletDobozok{};  // CheckBox1 .. CheckBox6
    std::array<QCheckBox*, 6> muszakDobozok{};   // CheckBox7 .. CheckBox12
    QPushButton *Jelol1Gomb, *Semmi1Gomb, *Jelol2gomb, *Semmi2Gomb;
    QPushButton *UjraszamolGomb, *RendbenGomb, *MegseGomb;

    // Puts the computation's texts and boxes into the controls.
    void kiiras();
    // Only the result fields (after "Távolléti díj újraszámítása").
    void eredmenyKiiras();

  protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;
};
