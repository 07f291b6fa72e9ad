// The long-absence test and the categories of the labour statistics (see
// Letszam.h).
#include "reports/labour/Letszam.h"

namespace lbx {

bool TavolletiNapkod(Integer kod) { return kod == 5 || kod == 7 || kod == 10 || kod >= 12; }

// With 29 absence cells the relationship still counts, with 30 it does not. A record whose cells
// are all zero counts.
bool LetszambaSzamit(const HMItype& h) {
    int tavol = 0;
    for (const HMInap& c : h.nap)
        if (c.kod != 0 && TavolletiNapkod(c.kod)) ++tavol;
    return tavol < 30;
}

// Working time decides first and the relationship kind only afterwards. Kind 1 is full-time
// whatever its hours; otherwise 20 hours with fmod 0 gives ReszFizikai, and exactly 15.0 falls to
// the short group below.
MunkaugyiKategoria munkaugyiKategoria(Integer mido, Integer fmod, Double hora, Integer jelleg) {
    using K = MunkaugyiKategoria;
    if (mido == 1 || hora > 15.0) {
        const bool teljes = mido == 1;
        if (fmod == 0) return teljes ? K::TeljesFizikai : K::ReszFizikai;
        if (fmod == 1) return teljes ? K::TeljesSzellemi : K::ReszSzellemi;
        // The relationship kind is not consulted here, so fmod 2 gives Nincs even for kind 47.
        return K::Nincs;
    }
    if (jelleg == 47 || jelleg == 48) return K::NemAllomany;
    if (jelleg == 28) return K::Egyeb;
    return K::Rovid;
}

// Pass the category computed from the same work data. Check for -1 before using the result as an
// index. Part-time work ignores the category: 20 hours with Nincs still gives group 2.
int munkaugyiOraCsoport(Integer mido, Double hora, MunkaugyiKategoria k) {
    if (mido == 1) {
        if (k == MunkaugyiKategoria::TeljesFizikai) return 0;
        if (k == MunkaugyiKategoria::TeljesSzellemi) return 1;
        return -1;
    }
    return hora > 15.0 ? 2 : 3;
}

bool munkaugyiKihagyott(Integer jelleg, Integer mido, bool is32) {
    switch (jelleg) {
        case 16:
        case 19:
        case 49:
        case 50:
        case 51:
            return true;
        case 4:
            // Kind 4 is left out only with working-time kind 3; otherwise it stays in the
            // statistics.
            return mido == 3;
        case 32:
            return is32 && mido == 3;
        default:
            return false;
    }
}

std::string munkaugyiKategoriaSzoveg(MunkaugyiKategoria k, Integer jelleg) {
    const bool kozf = jelleg == 54;
    switch (k) {
        case MunkaugyiKategoria::TeljesFizikai:
            return kozf ? "TELJ.MUNK.FIZ.KÖZF" : "TELJ.MUNK.FIZ.    ";
        case MunkaugyiKategoria::TeljesSzellemi:
            return kozf ? "TELJ.MUNK.SZL.KÖZF" : "TELJ.MUNK.SZL.    ";
        case MunkaugyiKategoria::ReszFizikai:
            return kozf ? "60 ÓRA>FIZIKAI.KÖZ" : "60 ÓRA>FIZIKAI    ";
        case MunkaugyiKategoria::ReszSzellemi:
            return kozf ? "60 ÓRA>SZELL.KÖZF." : "60 ÓRA>SZELLEMI   ";
        case MunkaugyiKategoria::Rovid:
            return kozf ? "60 ÓRA<KÖZFOGLALK." : "HAVI 60 ÓRÁNÁL<FOG";
        case MunkaugyiKategoria::NemAllomany:
            // This text and the next have no public-employment form: munkaugyiKategoria gives
            // these categories only to kinds 47, 48 and 28, never to 54.
            return "60 ÓRA<ÁLL.NEM T. ";
        case MunkaugyiKategoria::Egyeb:
            return "60 ÓRA<EGYÉB FOGL.";
        case MunkaugyiKategoria::Nincs:
            break;
    }
    return {};
}

}  // namespace lbx
