// TDolgKepzForm, "Dolgozó képzettsége": the qualifications of the employee in
// DRrek; with `ok` False on entry a chooser that leaves the chosen record in
// DKrek. TDKlapForm, "Végzettség, szakképzettség adatlap", edits one record.
#pragma once

#include "core/records/Munkaadat.h"
#include "core/ui/LapForm.h"
#include "core/ui/ListaForm.h"

class QLineEdit;

class TDKlapForm : public TLapForm {
    Q_OBJECT
  public:
    explicit TDKlapForm(QWidget* parent = nullptr);
    QLineEdit* EVegz;
    QLineEdit* EKiad;
    QLineEdit* EIrat;

  protected:
    void Betoltes() override;
    void Iras() override;

  private:
    lbx::DKtype megnyitott_{};  // the record as the sheet opened it
};

class TDolgKepzForm : public TListaForm {
    Q_OBJECT
  public:
    TDolgKepzForm(TDKlapForm* lap, QWidget* parent = nullptr);

  public slots:
    void HozzaadGombClick() override;
    void ModositGombClick() override;
    void TorlesGombClick() override;
    void KivalasztGombClick() override;

  protected:
    void ListaBetoltes() override;
    void showEvent(QShowEvent* e) override;

  private:
    TDKlapForm* lap_;
};
