// "Bérszámfejtő lapok exportálása PDF-be": the month's payslips as PDF files
// in a chosen folder.
#pragma once

#include "payslips/ui/BerlapListaUrlap.h"

class TBerLapokEgyediPDFform : public BerlapListaUrlap {
    Q_OBJECT
  public:
    explicit TBerLapokEgyediPDFform(QWidget* parent = nullptr);

    QLineEdit* EUtvonal;
    QPushButton* TallozasGomb;

    void FormActivate();
    void EUtvonalExit();
    void TallozasGombClick();
    void KuldesGombClick();

  protected:
    void showEvent(QShowEvent* e) override;
};
