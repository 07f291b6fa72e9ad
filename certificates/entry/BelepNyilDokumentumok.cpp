#include "certificates/entry/BelepNyilDokumentumok.h"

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
        default:
            return nullptr;
    }
}

}  // namespace lbx::belepnyil
