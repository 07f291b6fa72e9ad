// TAtlagKerForm ("Átlagkereset meghatározása"): shows the four ways of the
// daily average earnings and the proposed one; the operator may choose
// another or type the amount. "Mégse" and Esc hand back 0.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "payroll/absence/AtlagKereset.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class TAtlagKerForm : public QDialog {
    Q_OBJECT
  public:
    explicit TAtlagKerForm(QWidget* parent = nullptr);

    int ho = 0, dolgssz = 0, dolgjv = 0, dolgjvmssz = 0;
    double AtlagNapi = 0;
    // The computation of the showing (made at activation from JVrek,
    // JVMrek and HMIrek).
    std::optional<lbx::AtlagKerSzamolas> szamolas;

    QLineEdit *EJogNap, *EElozoEv, *EBNelozoEv, *EgbAlapElozoEv, *ENapiElozoEv;
    QLineEdit *E180nap, *EBN180nap, *EgbAlap180nap, *Enapi180nap;
    std::array<QLineEdit*, 18> racs{};  // Edit1 .. Edit18
    QLineEdit *EgbAlapNincs, *EnapiNincs, *EvoltmarTappenz, *ENapiAtlag;
    std::array<QRadioButton*, 4> RadioButton{};
    QPushButton *RendbenGomb, *MegseGomb;

  protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

  private:
    void kiiras();
};
