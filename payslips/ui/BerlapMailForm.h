// "Bérszámfejtő lapok küldése e-mailben": the month's payslips mailed to
// the employees.
#pragma once

#include "payslips/ui/BerlapListaUrlap.h"

class TBerlapMailForm : public BerlapListaUrlap {
    Q_OBJECT
  public:
    explicit TBerlapMailForm(QWidget* parent = nullptr);

    void FormActivate();
    void KuldesGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
