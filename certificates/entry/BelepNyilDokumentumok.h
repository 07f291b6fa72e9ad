// The documents of the entry papers. Each prints its copies (none below 1),
// every copy on a page of its own, for the relationship in JVrek, DRrek and
// JVMrek.
#pragma once

#include <initializer_list>
#include <string>

#include "certificates/entry/BelepNyilNyomtatas.h"

namespace lbx::belepnyil {

// The year line and the reminder of the declarations' headings.
inline constexpr const char* EVE = "A nyilatkozat benyújtásának éve: ";
inline constexpr const char* OLVASSA =
    "(Kérjük, kitöltés előtt olvassa el a nyilatkozathoz tartozó tájékoztatót!)";

// The employer and declaration boxes: `szelesseg` characters between the
// borders.
std::string DobozTeteje(int szelesseg);
std::string DobozAlja(int szelesseg);
// │, the text cut or padded to the width (its leading blanks kept), │.
std::string DobozSor(const std::string& szoveg, int szelesseg);

// The frames of the family-allowance declarations, 97 characters between
// the borders, every line begun with the margin string: a text line is │, a
// blank, the text padded to 96 columns (format markers take none), │.
class KeretIro {
  public:
    explicit KeretIro(const DokKornyezet& k) : m_(k.m()) {}
    void teteje() const;
    void valaszto() const;
    void alja() const;
    void sor(const std::string& szoveg = {}) const;
    void sorok(std::initializer_list<const char*> szovegek) const;
    // A text line in condensed print, padded so that it fills the columns of
    // an ordinary line.
    void suritett(const std::string& szoveg) const;
    static constexpr int SZELESSEG = 96;
    static constexpr int SURITETT_SZELESSEG = 136;  // 96 columns of 12 per inch at 17

  private:
    std::string m_;
};
// The columns a print-file text takes: its characters without the format
// markers.
int Oszlopok(const std::string& szoveg);
// Bold on, the text, bold off.
std::string Kiemelve(const std::string& szoveg);

// The lines the leave statement and the registration certificate share
// besides the employer's and employee's (IgazolasKeret.h): the kind, job
// and workplace with the entry date; the date line and the two signatures.
void FoglalkoztatasSorok();
void AlairasSorok(const DokKornyezet& k);

void KoltsegNyil(int peldany, const DokKornyezet& k);
void SzemelyiKedvNyil(int peldany, const DokKornyezet& k);
void SZJA25nyilatkozat(int peldany, const DokKornyezet& k);
void AdojovairasNyil(int peldany, const DokKornyezet& k);
void CsalKedvNyil(int peldany, const DokKornyezet& k);
void ElsoHazas(int peldany, const DokKornyezet& k);
void Anya4Nyil(int peldany, const DokKornyezet& k);
void SZJA30nyilatkozat(int peldany, const DokKornyezet& k);
void EvesSzabadsagMegallapitas(int peldany, const DokKornyezet& k);
void GyermekSzabNyilatkozat(int peldany, const DokKornyezet& k);
void NyilvantartasbaVetel(int peldany, const DokKornyezet& k);
void GDPRnyilatkozat(int peldany, const DokKornyezet& k);
void NincsLetiltasNyil(int peldany, const DokKornyezet& k);

}  // namespace lbx::belepnyil
