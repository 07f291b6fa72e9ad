/*
 * Builds the boxes and frames of the entry papers and picks the printing function for a BelepDok
 * value. The Doboz functions only return strings, to which the caller adds the margin, while
 * KeretIro prints its lines itself behind the margin it keeps. It does not track whether a frame
 * is open: the caller must call teteje first, valaszto between blocks and alja last.
 */
#include "certificates/entry/BelepNyilDokumentumok.h"

#include "certificates/common/IgazolasKeret.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "reports/cards/Keret.h"

namespace lbx::belepnyil {

std::string DobozTeteje(int szelesseg) {
    return keret::BAL_FELSO + keret::vonal(szelesseg) + keret::JOBB_FELSO;
}

std::string DobozAlja(int szelesseg) {
    return keret::BAL_ALSO + keret::vonal(szelesseg) + keret::JOBB_ALSO;
}

std::string DobozSor(const std::string& szoveg, int szelesseg) {
    // A leading mark keeps the text's own leading blanks from being trimmed.
    return keret::FUGG + BalLevagJobbraTolt("|" + szoveg, szelesseg + 1).substr(1) + keret::FUGG;
}

void KeretIro::teteje() const {
    // One more than the text columns, for the blank that sor puts after the left border.
    nyomtSor(m_ + keret::BAL_FELSO + keret::vonal(SZELESSEG + 1) + keret::JOBB_FELSO);
}

void KeretIro::valaszto() const {
    nyomtSor(m_ + keret::BAL_T + keret::vonal(SZELESSEG + 1) + keret::JOBB_T);
}

void KeretIro::alja() const {
    nyomtSor(m_ + keret::BAL_ALSO + keret::vonal(SZELESSEG + 1) + keret::JOBB_ALSO);
}

// Pads but does not cut, so the text must fit 96 columns or the right border moves.
void KeretIro::sor(const std::string& szoveg) const {
    nyomtSor(m_ + keret::FUGG + " " + szoveg +
             KarakterIsmetles(U' ', SZELESSEG - Oszlopok(szoveg)) + keret::FUGG);
}

void KeretIro::sorok(std::initializer_list<const char*> szovegek) const {
    for (const char* s : szovegek) sor(s);
}

void KeretIro::suritett(const std::string& szoveg) const {
    nyomtSor(m_ + keret::FUGG + " " + NySuritBe + JobbraTolt(szoveg, SURITETT_SZELESSEG) +
             NySuritKi + keret::FUGG);
}

// Counts UTF-8 characters by skipping continuation bytes: "é" is two bytes but one column. Bytes 1
// to 12 are taken as format markers and skipped too.
int Oszlopok(const std::string& szoveg) {
    int n = 0;
    for (const unsigned char c : szoveg)
        if ((c & 0xC0) != 0x80 && (c < 1 || c > 12)) ++n;
    return n;
}

std::string Kiemelve(const std::string& szoveg) { return NyKiemelBe + szoveg + NyKiemelKi; }

DokRutin dokRutin(BelepDok d) {
    switch (d) {
        case BelepDok::KoltsegNyil:
            return &KoltsegNyil;
        case BelepDok::SzemelyiKedvNyil:
            return &SzemelyiKedvNyil;
        case BelepDok::SZJA25nyilatkozat:
            return &SZJA25nyilatkozat;
        case BelepDok::AdojovairasNyil:
            return &AdojovairasNyil;
        case BelepDok::CsalKedvNyil:
            return &CsalKedvNyil;
        case BelepDok::ElsoHazas:
            return &ElsoHazas;
        case BelepDok::Anya4Nyil:
            return &Anya4Nyil;
        case BelepDok::SZJA30nyilatkozat:
            return &SZJA30nyilatkozat;
        case BelepDok::EvesSzabadsagMegallapitas:
            return &EvesSzabadsagMegallapitas;
        case BelepDok::GyermekSzabNyilatkozat:
            return &GyermekSzabNyilatkozat;
        case BelepDok::NyilvantartasbaVetel:
            return &NyilvantartasbaVetel;
        case BelepDok::GDPRnyilatkozat:
            return &GDPRnyilatkozat;
        case BelepDok::NincsLetiltasNyil:
            return &NincsLetiltasNyil;
    }
    // Reached for a value without a case; the caller has to check for null before calling.
    return nullptr;
}

}  // namespace lbx::belepnyil
