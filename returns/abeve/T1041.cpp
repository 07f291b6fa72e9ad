// The 25T1041 sheet and the shared pieces of the registration sheets.
#include "returns/abeve/T1041.h"

#include "returns/abeve/JVlista.h"

#include <set>
#include <utility>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/legal/Kodszovegek.h"
#include "core/people/Nevek.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Dolgozonkent.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "masterdata/employees/Orszagok.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "returns/anyk/Masolatok.h"
#include "returns/bejelentes/T1011.h"
#include "returns/taxpayer/ABEVtorzs.h"
#include "shell/ceg/ZorqY.h"

namespace lbx::abeve {

namespace {

// Builds the 25T1041 sheet as a single import file and supplies the text, citizenship and
// file-writing helpers that other registration sheets use too. Lap25T1041 pairs the ticked lines
// with their employees, turns down a run with several multiple-employment relationships, then
// gathers the employer block and the pages in one MezoSorok, which bejelentoLezaras writes out.
// The page number p ties the parts together: it rises only for a line that gets a page, and its
// last value is the page count in the header. ABEVCONFrek has to be loaded before the employer
// block is made.
std::string bejelentoMunkaFajl(const std::string& nev) { return pathJoin({ProgramKonyvtar, nev}); }

bool uresBajtok(const std::string& s) { return levagBajtok(s).empty(); }

// The field ids of the other employers: row r (0-3) serves the r-th employer
// of a sheet index, column c its value c.
constexpr int MASIK_MEZOK[4][16] = {
    {3464, 3465, 3466, 3633, 3467, 3468, 3469, 3470, 3471, 3472, 3473, 3474, 3475, 3476, 3478,
     3479},
    {3495, 3494, 3480, 3635, 3481, 3482, 3483, 3484, 3485, 3486, 3487, 3488, 3489, 3490, 3492,
     3493},
    {3510, 3511, 3496, 3637, 3497, 3498, 3499, 3500, 3501, 3502, 3503, 3504, 3505, 3506, 3508,
     3509},
    {3527, 3526, 3512, 3638, 3513, 3514, 3515, 3516, 3517, 3518, 3519, 3520, 3521, 3522, 3524,
     3525},
};

void munkaltatoBlokk1041(const ABEVeVezerlok& v, MezoSorok& s) {
    const ABEVCONFtype& a = ABEVCONFrek;
    if (vanAdoszam(a.adoszam.raw())) s.mezo(3066, adoszamErtek(a.adoszam));
    if (!uresBajtok(a.adoazon.raw())) s.mezo(1901, szoveg(a.adoazon));
    s.mezo(3434, "1");
    const std::string ceg = levag(a.cegnev);
    const std::string vez = levagBajtok(a.vez_nev1.raw()), ker = levagBajtok(a.ker_nev1.raw());
    // The company name is preferred. Without one, the person's surname and given name are used,
    // but only when both are present; otherwise field 1904 is left out.
    if (!ceg.empty())
        s.mezo(1904, ceg);
    else if (!vez.empty() && !ker.empty())
        s.mezo(1904, vez + " " + ker);
    s.mezo(3319, levag(a.all_irsz));
    s.mezo(3320, levag(a.all_varos));
    s.mezo(3321, levag(a.all_utca));
    // Index 0 means that nothing was chosen, so the field is left out instead of being added with
    // an empty value.
    if (a.all_jell > 0) s.mezo(3322, levagBajtok(kozteruletJelleg(a.all_jell)));
    s.mezo(3323, levag(a.all_hazsz));
    s.mezo(3324, levag(a.all_epul));
    s.mezo(3325, levag(a.all_lh));
    s.mezo(3326, levag(a.all_em));
    s.mezo(3445, levag(a.all_ajto));
    s.mezo(3394, levag(a.asz_nev));
    s.mezo(3454, levag(a.uinev));
    s.mezo(1913, levag(a.telefon));
    // The place comes from the chosen company's record and the date from the form, unlike the rest
    // of the block, which is taken from ABEVCONFrek.
    s.mezo(3068, levag(ZorqYrek.varos));
    s.mezo(3069, datumErtek(v.EKelt));
}

// Surname, given names and the split of a given name on page p.
void nevMezok(MezoSorok& s, int p, int vezId, int elsoId, int masodikId, const std::string& vez,
              const std::string& ker) {
    // The given name is split at its first blank: "Anna Mária" puts "Anna" in elsoId and "Mária"
    // in masodikId. Blanks after a single name do not count as a second one, so masodikId is then
    // left out.
    s.mezo(vezId, p, vez);
    s.mezo(elsoId, p, elsoUtonev(ker));
    if (vanMasodikUtonev(ker)) s.mezo(masodikId, p, masodikUtonev(ker));
}

void szemelyMezok(const DRtype& dr, int p, MezoSorok& s) {
    // Each page carries its own number as a value too, so p must be the same in all calls that
    // fill one page.
    s.mezo(3154, p, std::to_string(p));
    s.mezo(3155, p, szoveg(dr.adoazon));
    s.mezo(3257, p, szoveg(dr.tajszam));
    nevMezok(s, p, 3170, 3258, 3261, dr.vez_nev1.raw(), dr.ker_nev1.raw());
    nevMezok(s, p, 3262, 3263, 3264, dr.vez_nev3.raw(), dr.ker_nev3.raw());
    nevMezok(s, p, 3268, 3269, 3270, dr.avez_nev.raw(), dr.aker_nev.raw());
    s.mezo(3171, p, szoveg(dr.szulhely));
    // A stored country of birth wins. When it is blank, a citizenship code beginning with "HU"
    // stands in for it and gives Hungary; with another code the field is left out.
    const std::string orszag = levag(dr.Szulorszag);
    if (!orszag.empty())
        s.mezo(3158, p, orszag);
    else if (dr.allamp.raw().rfind("HU", 0) == 0)
        s.mezo(3158, p, allando("Magyarország"));
    s.mezo(3157, p, datumErtek(dr.szulido));
    std::string kod, nev;
    // An unknown code does not drop the page: it is written without fields 3271 and 3172, and the
    // user is told which employee to correct.
    if (allampolgarsag(dr, kod, nev)) {
        s.mezo(3271, p, kod);
        s.mezo(3172, p, nev);
    } else {
        allampolgarsagUzenet(dr);
    }
}

// A relationship without an exit date is a new notice, and so is one that ends on the day it
// begins. With a different exit date it is a change. The page fields and the text in nevlista both
// depend on this one test.
bool ujBejelentes(const JVtype& jv) {
    return uresDatum(jv.kilep.raw()) || jv.kilep.raw() == jv.belep.raw();
}

void kezdesMezok(const JVtype& jv, const JVMtype& jvm, int p, MezoSorok& s) {
    const std::string kod = T1041JogviszonyKod(jv.jelleg, jv.tobbesJV);
    const std::string feor = levag(jvm.FEOR);
    // Weekly hours are left out when they are zero and for relationships of kind 4, whatever their
    // hours.
    const bool ora = jvm.Hora != 0 && jv.jelleg != 4;
    if (ujBejelentes(jv)) {
        s.mezo(3298, p, kod);
        s.mezo(3300, p, feor);
        s.mezo(3202, p, "U");
        s.mezo(3292, p, datumErtek(jv.belep));
        if (ora) s.mezo(3302, p, hetiOraErtek(jvm.Hora));
        // A relationship that begins and ends on the same day stays a "U" notice but must still
        // report its end, so it fills 3296 as the change branch does.
        if (jv.kilep.raw() == jv.belep.raw()) s.mezo(3296, p, datumErtek(jv.kilep));
    } else {
        // A change puts the same values into other fields than a new notice: the code in 3297
        // instead of 3298, the FEOR in 3438 instead of 3300, the entry date in 3291 instead of
        // 3292 and the hours in 3301 instead of 3302. The exit date goes into two fields.
        s.mezo(3297, p, kod);
        s.mezo(3438, p, feor);
        s.mezo(3202, p, "V");
        s.mezo(3291, p, datumErtek(jv.belep));
        s.mezo(3296, p, datumErtek(jv.kilep));
        s.mezo(3312, p, datumErtek(jv.kilep));
        if (ora) s.mezo(3301, p, hetiOraErtek(jvm.Hora));
    }
}

// The caller must keep sor between 0 and 3, as it picks the row of MASIK_MEZOK without a check.
// The positions in id must agree with the columns of that table.
void masikMunkaltato(const TFtype& t, int sor, int index, MezoSorok& s) {
    const int* id = MASIK_MEZOK[sor];
    // An employer is identified by one number only: adoszam goes into the first column when
    // adoazon is blank, otherwise adoazon goes into the second.
    if (uresBajtok(t.adoazon.raw()))
        s.mezo(id[0], index, fromUtf8(BalLevagJobbraTolt(t.adoszam.get(), 13)));
    else
        s.mezo(id[1], index, fromUtf8(BalLevagJobbraTolt(t.adoazon.get(), 13)));
    s.mezo(id[2], index, szoveg(t.nev));
    s.mezo(id[3], index, t.lakohely ? "2" : "1");
    s.mezo(id[4], index, szoveg(t.IRSZ));
    s.mezo(id[5], index, szoveg(t.varos));
    s.mezo(id[6], index, szoveg(t.utca));
    s.mezo(id[7], index, kozteruletJelleg(t.jell));
    s.mezo(id[8], index, szoveg(t.hazsz));
    s.mezo(id[9], index, szoveg(t.epul));
    s.mezo(id[10], index, szoveg(t.LH));
    s.mezo(id[11], index, szoveg(t.em));
    s.mezo(id[12], index, szoveg(t.ajto));
    s.mezo(id[14], index, datumErtek(t.Kezd));
    // An end date that is the empty mask or all blanks means that the employment is still open: it
    // is marked "U" and gets no end date. Otherwise it is marked "V" and the date follows.
    const bool nyitott = uresDatum(t.Vege.raw()) || uresBajtok(t.Vege.raw());
    s.mezo(id[13], index, nyitott ? "U" : "V");
    if (!nyitott) s.mezo(id[15], index, datumErtek(t.Vege));
}

void tobbesMezok(const DRtype& dr, const JVtype& jv, const std::vector<TFtype>& masikok,
                 MezoSorok& s) {
    // The block is tied to index 1, whatever page the employee has. A second relationship would
    // fill the same fields again, which is why Lap25T1041 stops when there is more than one.
    s.mezo(3629, 1, szoveg(dr.adoazon));
    s.mezo(3630, 1, szoveg(dr.tajszam));
    s.mezo(3632, 1, datumErtek(jv.belep));
    s.mezo(3531, 1, JEL_X);
    int k = 0;
    for (const TFtype& t : masikok) {
        // Both the employee and the relationship number must match. k counts only the matches, so
        // the rows fill without gaps.
        if (t.dolgozo != jv.ssz || t.jogviszony != jv.jvssz) continue;
        // Four employers fit under one index. The sixth match has k = 5, which gives row 5 % 4 = 1
        // and index 5 / 4 + 1 = 2.
        masikMunkaltato(t, k % 4, k / 4 + 1, s);
        ++k;
    }
}

}  // namespace

// --- Values -----------------------------------------------------------------------

std::string levagBajtok(std::string_view bajtok) {
    const std::size_t a = bajtok.find_first_not_of(' ');
    // Text made only of blanks has to leave here, because substr would throw when given npos as
    // its start.
    if (a == std::string_view::npos) return {};
    return std::string(bajtok.substr(a, bajtok.find_last_not_of(' ') - a + 1));
}

bool vanAdoszam(const std::string& adoszam) {
    const std::string a = levagBajtok(adoszam);
    // Trimming has already cut the blanks of the empty mask, so the comparison is with the short
    // form that remains.
    return !a.empty() && a != "- -";
}

std::string kozteruletJelleg(Integer index) {
    // The range is tested while the index is still signed; a negative one would turn into a huge
    // position in the cast below.
    if (index < 1 || index >= static_cast<Integer>(KOZTERULET_JELLEGEK.size())) return {};
    return allando(KOZTERULET_JELLEGEK[static_cast<std::size_t>(index)]);
}

// Without a blank, find gives npos and substr returns the whole name.
std::string elsoUtonev(const std::string& utonev) { return utonev.substr(0, utonev.find(' ')); }

std::string masodikUtonev(const std::string& utonev) {
    const std::size_t b = utonev.find(' ');
    return b == std::string::npos ? std::string() : levagBajtok(utonev.substr(b + 1));
}

bool vanMasodikUtonev(const std::string& utonev) { return !uresBajtok(masodikUtonev(utonev)); }

std::string hetiOraErtek(double ora) {
    // A half goes to the even neighbour before the zero is added in front: 8.5 gives "08", 36.5
    // gives "36" and 37.5 gives "38".
    return NullaTolt(std::to_string(static_cast<long long>(parosKerekites(ora))), 2);
}

bool allampolgarsag(const DRtype& dr, std::string& kod, std::string& nev) {
    kod.clear();
    nev.clear();
    const std::string a = dr.allamp.raw();
    // A blank code is no error: it returns true with both texts empty, so the callers show no
    // message.
    if (uresBajtok(a)) return true;
    const std::string eleje = a.substr(0, 2);
    for (const char* tetel : ORSZAG_LISTA) {
        const std::string t = tetel;
        if (t.substr(0, 2) != eleje) continue;
        kod = t.substr(0, 2);
        // The name begins at the fourth character, after the two of the code and one between them.
        // An item of three characters or fewer gives an empty name. The first matching item
        // decides.
        nev = t.size() > 3 ? allando(t.substr(3)) : std::string();
        return true;
    }
    return false;
}

void allampolgarsagUzenet(const DRtype& dr) {
    ui().message("Nincs beállítva az állampolgárság! Lépjen be \"" + DolgozoNeve(dr) +
                 "\" dolgozó adataiba és válassza ki a megfelelőt a legördülő listából!");
}

// --- The checked lines ------------------------------------------------------------

const DRtype* dolgozoKeres(const std::vector<DRtype>& dolgozok, Integer ssz) {
    for (const DRtype& d : dolgozok)
        if (d.ssz == ssz) return &d;
    return nullptr;
}

std::string kihagyottSor(const std::string& prefix, Integer ssz) {
    return prefix + " kihagyva: nem találom a(z) " + std::to_string(ssz) +
           ". számú dolgozó alap adatait.";
}

// --- The frame --------------------------------------------------------------------

ImportFejlec bejelentoFejlec(AnykNyomtatvany ny, const std::string& azon, const std::string& lap,
                             int lapok) {
    // The caller passes the final page count in lapok, so the header can be made only after all
    // pages have been numbered.
    ImportFejlec f;
    f.nyomtatvany = ny;
    f.nyAzon = azon;
    f.dLapokSzama = 1;
    f.dLapok.push_back({1, lap, lapok});
    f.info = allando(azon + " bejelentőlap ") + levag(ZorqYrek.nev);
    return f;
}

void bejelentoLezaras(ABEVeVezerlok& v, const ImportFejlec& fejlec, const MezoSorok& sorok,
                      const std::string& nevlista) {
    szovegFajlIras(bejelentoMunkaFajl("MLISTA.TXT"), sorok.bajtok());
    szovegFajlIras(bejelentoMunkaFajl("nevlista.txt"), nevlista);
    v.Lista1.push_back("Export fájl összeállítás");
    const std::string munka = bejelentoMunkaFajl("EXPORT.TXT");
    // EXPORT.TXT must be complete before KiirasCelhelyre takes it as its source. Its lines come
    // from sorok in memory; MLISTA.TXT and nevlista.txt are not read back here.
    szovegFajlIras(munka, importFajlBajtok(fejlec, sorok));
    const std::string nev = "IMPORT.IMP";
    if (KiirasCelhelyre(v, munka, pathJoin({v.Eutvonal, nev}), nev))
        ui().message(BEJELENTO_SIKER);
    else
        ui().message(exportEredmenySor({nev}));
}

// --- 25T1041 ----------------------------------------------------------------------

void Lap25T1041(ABEVeVezerlok& v) {
    v.Lista1.push_back("ÁNYK konfiguráció beolvasása");
    ABEVCONFbeolvasas();
    const std::vector<JVlistaTetel> tetelek = kijeloltTetelek(v, JOGVISZMbetoltes());
    const Dolgozonkent<DRtype> dolgozok(
        protokollRekordok<DRtype>(masolatEvUtvonal("DOLGADAT.DTA"), IOHiba));

    // The checked lines with their relationship and employee, in list order.
    std::vector<std::pair<const JVtype*, const DRtype*>> lapok;
    // A set of employee and relationship pairs, so the same relationship on two ticked lines
    // counts once. Lines whose employee is missing are not counted, as they get no page.
    std::set<std::pair<Integer, Integer>> tobbesek;
    for (const JVlistaTetel& t : tetelek) {
        const DRtype* dr = dolgozok.elso(t.ssz);
        // Holds a pointer into tetelek, so that vector must stay alive and unchanged until the
        // page loop is over.
        lapok.emplace_back(&t.jv, dr);
        if (dr && t.jv.tobbesJV == 1) tobbesek.insert({t.ssz, t.jvssz});
    }
    // Tested before the sheet is put together, so a run turned down here leaves the work files and
    // the exported file as they were.
    if (tobbesek.size() > 1) {
        ui().message(TOBBES_TOBB);
        return;
    }
    const Dolgozonkent<JVMtype> munkaadatok(masolatEvRekordok<JVMtype>("JOGVMUNK.DTA"));
    const std::vector<TFtype> masikok =
        protokollRekordok<TFtype>(adatEvUtvonal("TOBBESFOGL_DOLG.DTA"), IOHiba);

    MezoSorok s;
    munkaltatoBlokk1041(v, s);
    std::string nevlista;
    int p = 0;
    for (const auto& [jv, dr] : lapok) {
        if (!dr) {
            v.Lista1.push_back(kihagyottSor("25T1041", jv->ssz));
            continue;
        }
        ++p;
        const std::vector<JVMtype>& sajat = munkaadatok[jv->ssz];
        // The work data is asked for as of the last day of the year in EvSzam, not as of the month
        // chosen on the form.
        const JVMtype jvm = JVMdatumra(sajat.data(), sajat.size(), *jv, EvSzam + ".12.31");
        const std::string nev = DolgozoNeve(*dr);
        const std::string azon = szoveg(dr->adoazon);
        nevlista +=
            allando(ujBejelentes(*jv) ? "Új bejelentés 25T1041 " : "Változás bej. 25T1041 ") +
            azon + " " + fromUtf8(nev) + "\r\n";
        szemelyMezok(*dr, p, s);
        kezdesMezok(*jv, jvm, p, s);
        if (jv->tobbesJV == 1) {
            tobbesMezok(*dr, *jv, masikok, s);
            ui().message(nev +
                         " dolgozó esetében ellenőrizze a főoldalon a többes foglalkoztatás "
                         "jelölését a 9-es blokkban! Ne feledje, hogy dolgozónként külön "
                         "1041-et kell beadni!");
        }
        v.Lista1.push_back("25T1041 " + dr->adoazon.get() + " " + nev);
    }
    // The employer block is already in s at this point, so the page count, not s, tells whether
    // there is anything to export. It stays 0 when nothing is ticked or when every ticked line was
    // skipped.
    if (p == 0) {
        ui().message(NINCS_KIJELOLT_EXPORT);
        return;
    }
    bejelentoLezaras(v, bejelentoFejlec(AnykNyomtatvany::T1041, "25T1041", "13Pótlap", p), s,
                     nevlista);
}

}  // namespace lbx::abeve
