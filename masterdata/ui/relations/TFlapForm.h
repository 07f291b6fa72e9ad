// TTFlapForm ("Többes foglalkoztató adatlapja"): one other-employer record in
// TFrek; F1 in the name copies an employer from the database into a
// relationship's list.
#pragma once

#include "core/records/Munkaadat.h"
#include "core/ui/LapForm.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

class TTFlapForm : public TLapForm {
    Q_OBJECT
  public:
    explicit TTFlapForm(QWidget* parent = nullptr);

    int dolgozo = 0;
    int jogviszony = 0;
    QLineEdit *Eadoszam, *Eadoazon, *Enev, *EIRSZ, *Evaros, *Eutca;
    QComboBox* CBjell;
    QLineEdit *Ehazsz, *Eepul, *ELH, *Eem, *Eajto, *EKezd, *EVege;
    QRadioButton *RBlakohely, *RBszekhely;

    void EnevKeyDown();

  protected:
    void Betoltes() override;
    void Mentes() override;
    void Iras() override {}
    // Over the record the sheet opened (TFrogzites); refused, the sheet stays open.
    bool Tarolas() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    lbx::TFtype megnyitott_{};  // TFrek as the opener loaded it
};
