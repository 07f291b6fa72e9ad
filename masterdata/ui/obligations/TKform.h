// TTKform: the maintenance obligations and garnishments of the employee in
// DRrek ("Tartási kötelezettségek nyilvántartása"), in the order of deduction.
// It opens the sheet, the splits among beneficiaries and the deduction
// history of the chosen obligation.
#pragma once

#include <map>

#include "core/ui/ListaForm.h"
#include "masterdata/obligations/TKlista.h"

class TTKlapForm;
class TTKBform;
class TTKMlistaForm;

class TTKform : public TListaForm {
    Q_OBJECT
  public:
    explicit TTKform(QWidget* parent = nullptr);

    TTKlapForm* TKlapForm;
    TTKBform* TKBform;
    TTKMlistaForm* TKMlistaForm;
    QPushButton* ReszletekGomb;
    QPushButton* SorrendFel;
    QPushButton* SorrendLe;
    QPushButton* BontasGomb;

    void TorlesGombClick() override;
    void SorrendFelClick();
    void SorrendLeClick();
    void BontasGombClick();
    void ReszletekGombClick();

  protected:
    void ListaBetoltes() override;  // TKlistaFeltoltes
    void Hozzaad() override;
    void Modositas(int rekordszam) override;
    void showEvent(QShowEvent* e) override;  // FormActivate
    void done(int r) override;

  private:
    void csere(int irany);
    void frissitVegen();
    // The obligation of the line with that record number into TKrek, found
    // again by what the line showed: its place, -1 when gone (told).
    int mutatottMegnyitasa(int rekordszam);

    // Each line and the record it shows, by the record number in its brackets.
    std::map<int, lbx::ListaElem> mutatottak_;
};
