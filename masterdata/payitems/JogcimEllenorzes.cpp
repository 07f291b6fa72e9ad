/*
 * Checks a pay-item row against the rules for storing it and hands back a verdict, a message and
 * the control to focus. The checks on the row itself come first, and the first failure returns at
 * once; only a new row is then compared with the list, row by row through JogcimUtkozik. Nothing
 * is shown or written here: the base-share correction is a separate call that changes the row in
 * memory.
 */
#include "masterdata/payitems/JogcimEllenorzes.h"

#include "core/legal/Jogcimek.h"
#include "core/text/Szovegek.h"
#include "masterdata/payitems/JRfajlok.h"

namespace lbx {

bool JogcimUtkozik(const JRtype& uj, const JRtype& meglevo) {
    if (rekKod(meglevo) != rekKod(uj) || meglevo.ssz != uj.ssz || meglevo.jvssz != uj.jvssz ||
        meglevo.JVMssz != uj.JVMssz)
        return false;
    if (!kodKezdete(rekKod(uj), {"1"})) return true;
    // Dates compare as yyyy.mm.dd text: an end of 2025.06.30 lets a start of 2025.07.01 through,
    // an end equal to the start still collides.
    return !(kitoltottDatum(meglevo.idvege) && meglevo.idvege.get() < uj.idkezd.get());
}

JogcimEllenorzesEredmeny JogcimTarolasEllenorzes(const JRtype& sor,
                                                 const std::vector<JRtype>& lista, bool uj,
                                                 bool alapKerdesIgen) {
    using F = JogcimEllenorzesFajta;
    const std::string kod = rekKod(sor);
    if (sor.ktsgtip == 4 && !kodKezdete(kod, {"1257"}))
        return {F::Hiba, "Ez a ktsg típus csak a 1257 jogcímnél választható!",
                JogcimMezo::CBktsgtip};
    if (sor.szamol == 3 && Levag(sor.ajogc.get()).empty() && !alapKerdesIgen)
        return {
            F::Kerdes,
            "Jogcímből számításra van állítva, de nincs alap jogcím megadva! Ennek ellenére így "
            "rögzítsem?",
            JogcimMezo::CBszamol};
    if (kodKezdete(kod, {"125"}) && sor.ktsgtip == 3 && sor.ktsg_sz != 0)
        return {F::Hiba, "Hibás a beállítás. Vagy költséghányad, vagy fix összeg lehet beállítva.",
                JogcimMezo::CBktsgtip};
    if (uj)
        for (const JRtype& r : lista)
            if (JogcimUtkozik(sor, r)) return {F::Letezik, JOGCIM_LETEZIK, JogcimMezo::Ekod};
    return {};
}

bool JogcimEGBalapKorrekcio(JRtype& sor) {
    if (!kodKezdete(rekKod(sor), {"1156", "190"}) || sor.EGBalap == 100) return false;
    sor.EGBalap = 100;
    return true;
}

}  // namespace lbx
