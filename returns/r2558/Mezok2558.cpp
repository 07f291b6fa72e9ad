// The field ids, the fixed run, the header and the file names of the 2558.
#include "returns/r2558/Mezok2558.h"

#include <algorithm>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/Kodszovegek.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "returns/anyk/ABEVeVezerlok.h"

namespace lbx {

namespace {

// Gives the public-space kind stored as a position in KOZTERULET_JELLEGEK. A position below zero
// or past the end gives an empty text, so a damaged or unset record cannot index outside the list.
std::string kozterulet2558(Integer i) {
    if (i < 0 || i >= static_cast<Integer>(KOZTERULET_JELLEGEK.size())) return {};
    return allando(KOZTERULET_JELLEGEK[static_cast<std::size_t>(i)]);
}

}  // namespace

// clang-format off
const std::array<FixMezo2558, 26> FIX_FUTAM_2558 = {{
    {23299, false, [](const DRtype&, const ABEVCONFtype& a) { return adoszamErtek(a.adoszam); }},
    {23314, false, [](const DRtype&, const ABEVCONFtype& a) { return szoveg(a.adoazon); }},
    {23324, true, [](const DRtype&, const ABEVCONFtype& a) {
         // The field is masked and stored untrimmed, so its parts sit at fixed positions.
         // Characters 0-1, 3-7 and 9 are joined and the separators at 2 and 8 dropped:
         // "12-34567-8" becomes "12345678".
         const std::string c = a.csalgazd.raw();
         return resz(c, 0, 2) + resz(c, 3, 5) + resz(c, 9, 1);
     }},
    {23326, false, [](const DRtype& d, const ABEVCONFtype&) { return szoveg(d.titulus1); }},
    {23302, false, [](const DRtype& d, const ABEVCONFtype&) { return szoveg(d.vez_nev1); }},
    {23328, false, [](const DRtype& d, const ABEVCONFtype&) { return szoveg(d.ker_nev1); }},
    {24021, false, [](const DRtype& d, const ABEVCONFtype&) { return szoveg(d.titulus2); }},
    {24022, false, [](const DRtype& d, const ABEVCONFtype&) { return szoveg(d.vez_nev2); }},
    {24023, false, [](const DRtype& d, const ABEVCONFtype&) { return szoveg(d.ker_nev2); }},
    {8131, false, [](const DRtype& d, const ABEVCONFtype&) { return resz(d.allamp.raw(), 0, 2); }},
    {24026, false, [](const DRtype& d, const ABEVCONFtype&) { return szoveg(d.vez_nev3); }},
    {24027, false, [](const DRtype& d, const ABEVCONFtype&) { return szoveg(d.ker_nev3); }},
    {21279, false, [](const DRtype& d, const ABEVCONFtype&) { return std::to_string(d.neme); }},
    {24029, false, [](const DRtype& d, const ABEVCONFtype&) { return szoveg(d.avez_nev); }},
    {24030, false, [](const DRtype& d, const ABEVCONFtype&) { return szoveg(d.aker_nev); }},
    {24031, false, [](const DRtype& d, const ABEVCONFtype&) { return szoveg(d.szulhely); }},
    {14361, false, [](const DRtype& d, const ABEVCONFtype&) { return datumErtek(d.szulido); }},
    {23303, false, [](const DRtype&, const ABEVCONFtype& a) { return szoveg(a.all_irsz); }},
    {23304, false, [](const DRtype&, const ABEVCONFtype& a) { return szoveg(a.all_varos); }},
    {23305, false, [](const DRtype&, const ABEVCONFtype& a) { return szoveg(a.all_utca); }},
    {23306, false, [](const DRtype&, const ABEVCONFtype& a) { return kozterulet2558(a.all_jell); }},
    {23307, false, [](const DRtype&, const ABEVCONFtype& a) { return szoveg(a.all_hazsz); }},
    {23308, false, [](const DRtype&, const ABEVCONFtype& a) { return szoveg(a.all_epul); }},
    {23309, false, [](const DRtype&, const ABEVCONFtype& a) { return szoveg(a.all_lh); }},
    {23310, false, [](const DRtype&, const ABEVCONFtype& a) { return szoveg(a.all_em); }},
    {23311, false, [](const DRtype&, const ABEVCONFtype& a) { return szoveg(a.all_ajto); }},
}};
// clang-format on

void fejFutam2558(MezoSorok& s, const ABEVeVezerlok& v, bool negyedeves) {
    // The values come from the global records as they stand, so the caller has to load the
    // employee, the relationship and the taxpayer record before the call.
    const ABEVCONFtype& a = ABEVCONFrek;
    // The table order is the order of writing. Only 23324 is marked csakNegyedeves, so a monthly
    // sheet takes 25 of the 26 entries and a quarterly one all of them.
    for (const FixMezo2558& m : FIX_FUTAM_2558)
        if (negyedeves || !m.csakNegyedeves) s.mezo(m.id, m.ertek(DRrek, a));
    if (a.kulfoldi) {
        s.mezo(23813, JEL_X);
        s.mezo(23534, szoveg(a.kulf_all));
    }
    s.mezo(23313, szoveg(a.uinev));
    s.mezo(23853, szoveg(a.telefon));
    // The period is the one set on the export form, not the relationship's own dates.
    s.mezo(23335, datumErtek(v.Ekezd));
    s.mezo(23336, datumErtek(v.Evege));
    s.mezo(12634, szoveg(DRrek.tajszam));
    if (negyedeves) {
        s.mezo(26606, JEL_X);
        s.mezo(23339, JEL_NEM);
    } else {
        s.mezo(14417, JEL_X);
        s.mezo(23339, JEL_HELYESB);
    }
    // Trimmed first, so that a tax number field holding only blanks counts as empty in the test
    // below.
    const std::string masik = Levag(JVrek.JarFizASZ.raw());
    if (JVrek.jelleg == 24 && !masik.empty()) {
        s.mezo(23708, JEL_X);
        s.mezo(23711, masik);
        // Shown on each call that meets the condition, so a run over several such relationships
        // shows it several times.
        ui().message(
            "Mivel az egyéni vállalkozó egy másik (társas) vállalkozásban biztosított, kitöltöm "
            "a 2558/NY nyilatkozatot is. Ellenőrizze beküldés előtt!");
    }
}

// dLapokSzama has to stay equal to the number of entries in dLapok; change the two together.
ImportFejlec fejlec2558(const std::string& nev, const std::string& info1, int dlapok) {
    ImportFejlec f;
    f.nyomtatvany = AnykNyomtatvany::N2558;
    f.nyAzon = "2558";
    f.dLapokSzama = 3;
    // A relationship without dynamic pages still announces one: dlapok 0 gives 1, while 3 stays 3.
    f.dLapok = {{1, "2558-01-01", 1}, {1, "2558-01-02", 1}, {2, "2558-02", std::max(1, dlapok)}};
    // nev is already in code page 1250 and is joined as it is; only the literal and info1 go
    // through allando. Passing nev through it as well would convert its accents twice.
    f.info = allando("2558 ") + nev + " " + allando(info1);
    return f;
}

// Shares the numbering of the form's month list. The whole year (13), 0 and anything above 17 fall
// through to the empty text.
std::string idoszakSzo2558(int honap) {
    if (honap >= 1 && honap <= 12) return honapSzo(honap);
    static constexpr const char* NEGYEDEVEK[] = {"I_név", "II_név", "III_név", "IV_név"};
    // Quarters start at 14, so 15 gives index 1, "II_név".
    if (honap >= 14 && honap <= 17) return NEGYEDEVEK[honap - 14];
    return {};
}

std::string szemelyResz2558(std::string_view nev) {
    std::string out(nev);
    for (char& c : out) {
        // Accented letters are bytes above 0x7F, negative where char is signed. Without the cast
        // they would count as below 0x20 and turn into "_".
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || std::string_view("/\\:*?<>|\"").find(c) != std::string::npos)
            c = '_';
    }
    return out;
}

// The name is trimmed before the replacement, so trailing blanks do not end up before the
// extension. For honap 14 and "Kis A/B " the result is "IMP2558_I_név_Kis A_B.IMP".
std::string nev2558(int honap, std::string_view nev) {
    return "IMP2558_" + idoszakSzo2558(honap) + "_" + szemelyResz2558(Levag(nev)) + ".IMP";
}

}  // namespace lbx
