// The M30 certificate's field lines and its EKHO sheet.
#include "returns/m30/M30Mezok.h"

#include <algorithm>
#include <initializer_list>

#include "core/files/Globalis.h"
#include "core/legal/Kodszovegek.h"
#include "core/people/Nevek.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Ui.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "shell/ceg/ZorqY.h"

namespace lbx {

namespace {

using m30::A;
using m30::B;
using m30::C;
using m30::D;
using m30::E;

// Turns the collected year into numbered field lines for the import file. EgyM30 runs the
// collection, cleans the display texts and has the certificate's lines written; EgyM30EKHO then
// adds its own sheet from a fresh pass over the months' pay items. Both append to the caller's
// line list and raise the same counter, so further calls for one employee extend one form.
// Employer data come from global records that must be loaded beforehand.
constexpr std::array<std::array<int, 4>, 12> honapMezok() {
    std::array<std::array<int, 4>, 12> t{};
    for (int m = 1; m <= 12; ++m)
        t[m - 1] = {23616 + 3 * (m - 1), 23617 + 3 * (m - 1), 23618 + 3 * (m - 1), 23707 + m};
    return t;
}

// The stored bytes of a record text without blanks at both ends.
std::string levagNyers(const std::string& s) {
    // Only blanks are trimmed. A text of nothing but blanks returns empty here, so the end search
    // below is sure to find a character.
    const std::size_t eleje = s.find_first_not_of(' ');
    if (eleje == std::string::npos) return {};
    return s.substr(eleje, s.find_last_not_of(' ') - eleje + 1);
}
template <std::size_t N>
std::string levag(const Szoveg<N>& s) {
    return levagNyers(s.raw());
}

// The text of a kind of public space; empty below entry 1.
std::string kozterulet(Integer i) {
    // Entry 0 and numbers beyond the table give no text instead of an access outside it.
    if (i < 1 || i >= static_cast<Integer>(KOZTERULET_JELLEGEK.size())) return {};
    return allando(KOZTERULET_JELLEGEK[static_cast<std::size_t>(i)]);
}

// Parts joined by single blanks; an empty part still leaves its blanks.
std::string cimSor(std::initializer_list<std::string> reszek) {
    std::string s;
    bool elso = true;
    for (const std::string& r : reszek) {
        // The blank is put before each part but the first, so "A", "" and "5" become "A", two
        // blanks and "5".
        if (!elso) s += ' ';
        s += r;
        elso = false;
    }
    return s;
}

// The address after the town: street, kind, house number, building,
// staircase, floor and door.
template <class T>
std::string cimVege(const T& r) {
    // Employer and employee records carry the same address field names, which lets one template
    // serve both.
    return cimSor({levag(r.all_utca), kozterulet(r.all_jell), levag(r.all_hazsz), levag(r.all_epul),
                   levag(r.all_lh), levag(r.all_em), levag(r.all_ajto)});
}

// The one place where a line is added, keeping sor in step with ki; ExportM30 makes a file only
// when sor is above 0.
void sorIras(MezoSorok& ki, int& sor, int id, std::string ertek) {
    ki.ujSor(id, std::move(ertek));
    ++sor;
}

// The amount lines: id, row, column; each written when its text is not empty.
struct OsszegMezo {
    // The row is the table index, not the number printed on the certificate; index 17, for
    // instance, is row 65.
    int id, sor, oszlop;
};
// The order here is the order of the lines written. The sum rows 16, 23 and 24 are not listed and
// get no line; the months and rows 47 to 49 have conditions of their own in M30Sorok.
constexpr OsszegMezo OSSZEG_MEZOK[] = {
    {1794, 1, D},   {2181, 2, B},   {2167, 2, C},   {19262, 3, B},  {19263, 3, C},  {1798, 4, D},
    {1799, 5, D},   {2185, 6, B},   {2171, 6, C},   {2187, 7, B},   {2173, 7, C},   {30362, 8, B},
    {30363, 8, C},  {30433, 9, B},  {30434, 9, C},  {30437, 10, B}, {30438, 10, C}, {30441, 11, B},
    {30442, 11, C}, {30445, 12, B}, {30446, 12, C}, {19250, 13, B}, {19251, 13, C}, {2192, 14, B},
    {2178, 14, C},  {2193, 15, B},  {2179, 15, C},  {30403, 17, B}, {2692, 18, B},  {2691, 18, C},
    {2675, 18, E},  {2693, 19, B},  {30372, 19, C}, {19242, 19, D}, {2676, 19, E},  {6866, 20, B},
    {19257, 20, C}, {6864, 20, E},  {2695, 21, B},  {30373, 21, C}, {19241, 21, D}, {6861, 21, E},
    {2697, 22, B},  {19258, 22, C}, {19244, 22, D}, {19142, 22, E}, {30449, 25, B}, {30457, 26, B},
    {30613, 27, B}, {30456, 28, B}, {30374, 29, B}, {30365, 30, B}, {19245, 31, B}, {2666, 32, A},
    {2667, 32, B},  {19123, 33, B},
};

}  // namespace

// The first three columns step by three and the fourth runs in its own series: February has 23619,
// 23620, 23621 and 23709.
const std::array<std::array<int, 4>, 12> M30HonapMezok = honapMezok();

// Each entry joins a group of employment kinds with its four field numbers. No kind occurs in two
// entries, so the search result does not depend on their order.
const std::array<M30EKHOsor, 3> M30EKHOFajtak = {{
    {{20}, 30471, 30472, 30479, 30480},
    {{21, 26, 30, 35, 36, 38, 53}, 30473, 30474, 30481, 30482},
    {{41}, 30475, 30476, 30483, 30484},
}};

// For EvSzam "2023" the result is "23M30".
std::string M30Azonosito() { return EvSzam.substr(2, 2) + "M30"; }

// Strips the padding and digit grouping meant for display, so "1'234" becomes "1234". It has to
// run before M30Sorok, which tests for empty texts: a cell of blanks counts as empty only after
// this.
void M30SzovegTisztitas(M30Tablak& t) {
    for (auto& sor : t.M30Szoveg)
        for (std::string& s : sor)
            s.erase(
                std::remove_if(s.begin(), s.end(), [](char c) { return c == '\'' || c == ' '; }),
                s.end());
}

void M30Sorok(const M30Tablak& t, const DRtype& dr, const std::string& EKelt, MezoSorok& ki,
              int& sor) {
    const ABEVCONFtype& a = ABEVCONFrek;
    const auto& sz = t.M30Szoveg;
    auto iras = [&ki, &sor](int id, std::string ertek) { sorIras(ki, sor, id, std::move(ertek)); };
    // The employer and personal fields down to the opening mark are written even when their text
    // is empty; only the amounts depend on having one.
    iras(1778, levag(a.cegnev));
    iras(1779, levag(a.all_irsz));
    iras(1780, cimSor({levag(a.all_varos), cimVege(a)}));
    iras(1781, adoszamErtek(a.adoszam));
    iras(23601, levag(dr.titulus1));
    iras(1782, levag(dr.vez_nev1));
    iras(23603, levag(dr.ker_nev1));
    iras(1783, levag(dr.vez_nev3));
    iras(19271, levag(dr.ker_nev3));
    iras(1784, levag(dr.avez_nev) + " " + levag(dr.aker_nev));
    iras(1785, dr.adoazon.raw());
    iras(1786, datumErtek(dr.szulido.raw()));
    iras(1787, levag(dr.szulhely));
    iras(1788, levag(dr.all_irsz));
    iras(1789, cimSor({levag(dr.all_varos), cimVege(dr)}));
    iras(1933, t.VanNyito ? JEL_IGEN : JEL_NEM);
    for (const OsszegMezo& m : OSSZEG_MEZOK)
        if (!sz[m.sor][m.oszlop].empty()) iras(m.id, sz[m.sor][m.oszlop]);
    for (int m = 1; m <= 12; ++m) {
        const auto& h = sz[33 + m];
        // Column A decides for the whole month, so its four fields are written together or not at
        // all.
        if (h[A].empty()) continue;
        for (int c = A; c <= D; ++c) iras(M30HonapMezok[m - 1][c], h[c]);
    }
    if (!sz[47][B].empty()) iras(27540, sz[47][B]);
    if (!sz[48][B].empty()) iras(27541, sz[48][B]);
    // Row 49 is also written when row 48 has a text, matching szovegek, which fills these two
    // cells with zeros in that case.
    if (!sz[49][A].empty() || !sz[48][B].empty()) iras(27537, sz[49][A]);
    if (!sz[49][B].empty() || !sz[48][B].empty()) iras(27538, sz[49][B]);
    iras(30394, levag(ZorqYrek.varos));
    iras(30393, datumErtek(EKelt));
}

void EgyM30(const ABEVeVezerlok& v, const JVtype& jv, const DRtype& dr, const M30Forras& forras,
            MezoSorok& ki, int& sor, std::string& info1) {
    // The form's setting is negated: when it is on, the closing simplified-employment warning is
    // withheld.
    M30Tablak t = M30AdatGyujtes(v, jv, dr, !v.CBEFOhibaEllenorzes, forras);
    info1 = M30Azonosito();
    // Has to stand between collecting and writing, as the texts arrive in display form.
    M30SzovegTisztitas(t);
    M30Sorok(t, dr, v.EKelt, ki, sor);
}

void EgyM30EKHO(const ABEVeVezerlok& v, const JVtype& jv, const JVMtype& jvm, const DRtype& dr,
                const M30Forras& forras, MezoSorok& ki, int& sor) {
    const ABEVCONFtype& a = ABEVCONFrek;
    auto iras = [&ki, &sor](int id, std::string ertek) { sorIras(ki, sor, id, std::move(ertek)); };
    const std::string nev = DolgozoNeve(dr);
    iras(30458, levag(a.cegnev));
    iras(30459, cimSor({levag(a.all_irsz), levag(a.all_varos), cimVege(a)}));
    iras(30460, adoszamErtek(a.adoszam));
    iras(30465, cimSor({levag(dr.titulus1), levag(dr.vez_nev1), levag(dr.ker_nev1)}));
    iras(30466, dr.adoazon.raw());
    iras(30467, cimSor({levag(dr.all_irsz) + " " + levag(dr.all_varos), cimVege(dr)}));
    iras(30468, levag(jvm.FEOR) + " " + levag(jvm.MKor));
    // A limit below 1 leaves the field out and asks for it to be filled in by hand; the rest of
    // the sheet is still produced.
    if (jv.EKHOhatar >= 1)
        iras(30469, std::to_string(jv.EKHOhatar));
    else
        ui().message("Nem állította be az EKHO határt " + nev +
                     " dolgozónál! Kérem, pótolja a jogviszony lapon! Az átadást elvégeztem, de "
                     "az igazoláson majd be kell állítania kézzel az értékhatárt!");

    double alap = 0, s2016 = 0, s2017 = 0, s2018 = 0, s2019 = 0;
    for (int ho = 1; ho <= 12; ++ho)
        for (const JRtype& r : forras.berd(ho, jv.ssz)) {
            if (r.ssz != jv.ssz) continue;
            const std::string kod = r.kod.raw();
            // Codes are compared by their beginning, so longer codes under the same four digits
            // are added to the same sum.
            auto kezd = [&kod](const char* e) { return kod.rfind(e, 0) == 0; };
            if (kezd("1141") || kezd("1142") || kezd("1149")) alap += r.sz_ert;
            if (kezd("2016")) s2016 += r.sz_ert;
            if (kezd("2017")) s2017 += r.sz_ert;
            if (kezd("2018")) s2018 += r.sz_ert;
            if (kezd("2019")) s2019 += r.sz_ert;
        }
    // A zero 2016 sum leaves the income unclassified. Otherwise a non-zero 2019 sum selects the
    // first pair of fields and a zero one the second: 2016 = 1500 with 2019 = 0 gives 3.
    const int kategoria = s2016 == 0 ? 0 : (s2019 != 0 ? 1 : 3);
    if (kategoria == 0) {
        ui().message("Nem tudom besorolni az EKHO táblázatba " + nev +
                     " jövedelmeit (15 vagy 9,5%). Kérem ellenőrizze!");
    } else {
        const std::string fkod = jv.fkod.raw();
        long long fajta = 0;
        // The kind is taken from characters four to six of the code. A shorter code or a text that
        // is no number gives 0.
        if (!EgeszSzam(SzamBeolvas(fkod.size() > 3 ? fkod.substr(3, 3) : ""), fajta)) fajta = 0;
        const auto sorAdat =
            std::find_if(M30EKHOFajtak.begin(), M30EKHOFajtak.end(), [fajta](const M30EKHOsor& s) {
                // Zero stands for an unreadable kind and is kept from matching any entry; a kind
                // of 41 finds the third one.
                return fajta != 0 &&
                       std::find(s.fajtak.begin(), s.fajtak.end(), fajta) != s.fajtak.end();
            });
        if (sorAdat == M30EKHOFajtak.end()) {
            ui().message("Nem tudom besorolni az EKHO táblázatba " + nev +
                         " foglalkoztatás módját. Kérem ellenőrizze!");
        } else {
            const bool egyes = kategoria == 1;
            iras(egyes ? sorAdat->alap1 : sorAdat->alap3, osszegErtek(alap));
            // The amount field takes all four sums together, whichever pair was selected.
            iras(egyes ? sorAdat->osszeg1 : sorAdat->osszeg3,
                 osszegErtek(s2016 + s2017 + s2018 + s2019));
        }
        // Written whenever the income could be classified, even if the employment kind was not
        // found and the two fields above are absent.
        iras(30492, osszegErtek(s2016));
    }
    // The closing place and date are written in every case, also after the messages about failed
    // classification.
    iras(30495, a.all_varos.raw());
    iras(30496, datumErtek(v.EKelt));
}

}  // namespace lbx
