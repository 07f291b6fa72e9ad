// The builder of one person's 2508 M sheets.
#include "returns/m2508/Egy2508M.h"

#include <unordered_map>

#include "core/files/HaviFajlok.h"
#include "core/legal/EvesOsszegek.h"
#include "core/legal/Jogviszonyok.h"
#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "core/files/TaroltRekordok.h"
#include "platform/Ui.h"
#include "returns/anyk/Masolatok.h"
#include "returns/m2508/Szemely2508.h"

namespace lbx {

// Builds one person's M sheets. UjEgy2508M loads the person's payroll records and pay-item rows,
// and Egy2508Mrekordokbol turns them into field lines in two passes. The first pass adds record
// after record to the person-wide M04 and M07 tables and makes a unit in s.M0811rek, which
// egysegOsszevonas stores in s.egysegek. The second pass starts when the records are done and
// writes the pages, putting the units back into s.M0811rek one by one. That member is therefore
// scratch space shared by the collecting rules and the page builders, and the order of the steps
// matters.
struct Export2508Honap::Index {
    std::unordered_map<Integer, std::vector<std::size_t>> jv, jvm;
};

// Builds the lookup at the first call and keeps it. It stores positions in the two vectors and is
// not rebuilt, so both vectors must be complete before the first lookup and stay unchanged
// afterwards.
const Export2508Honap::Index& Export2508Honap::index() const {
    if (!index_) {
        auto i = std::make_shared<Index>();
        for (std::size_t k = 0; k < jogviszonyok.size(); ++k)
            i->jv[jogviszonyok[k].ssz].push_back(k);
        for (std::size_t k = 0; k < munkaadatok.size(); ++k)
            i->jvm[munkaadatok[k].ssz].push_back(k);
        index_ = std::move(i);
    }
    return *index_;
}

namespace {
// Gives keres something to return by reference for an employee without rows, so callers can loop
// over the result without a check.
const std::vector<std::size_t> NINCS;

const std::vector<std::size_t>& keres(
    const std::unordered_map<Integer, std::vector<std::size_t>>& m, Integer ssz) {
    const auto it = m.find(ssz);
    return it == m.end() ? NINCS : it->second;
}

// The kind's item text of the relationship kind list.
std::string jellegSzoveg(Integer j) {
    // A kind outside the list gives an empty text, so callers that cut the result must cope with
    // length 0.
    if (j < 0 || j >= JOGVISZONY_JELLEG_DB) return {};
    return JOGVISZONY_JELLEGEK[j].nev;
}

// The unit's header from the relationship.
void fejlecJogviszonybol(M0811type& u, const JVtype& jv) {
    // The unit is reused from record to record. Starting from a fresh value drops the sums, the
    // benefit code and the M11 mark of the previous record, so this has to stay the first step.
    u = M0811type{};
    u.JarFizASZ = jv.JarFizASZ.raw();
    u.JarFizNev = jv.JarFizNev.raw().substr(0, 60);
    u.jelleg = jv.jelleg;
    u.EKHOs = jv.EKHOs;
    u.jvssz = jv.jvssz;
    u.fkod = jv.fkod.raw();
    // Just the stored 1 stays 1; any other value, 0 included, becomes 2.
    u.csalkedv = jv.csalkedv == 1 ? 1 : 2;
    u.EHtarsazon = jv.EHtarsazon.raw();
    u.EHtarsNev = jv.EHtarsNev.raw().substr(0, 20);
    u.belep = jv.belep.raw();
    u.kilep = jv.kilep.raw();
    u.Hivsportolo = jv.Hivsportolo;
    u.EKHOnemSportolo = jv.EKHOnemSportolo;
    u.EKHOhatar = jv.EKHOhatar;
    u.nemkedvnyugd = jv.nemkedvnyugd;
    u.NincsMinTBJalap = jv.NincsMinTBJalap;
}

// The unit's work data and the checks of the relationship's master data.
void munkaadatbol(Szemely2508& s, const JVtype& jv, const JVMtype& jvm) {
    M0811type& u = s.M0811rek;
    const std::string nev = DolgozoNeve(s.dr);
    const std::string kezd = jvm.ErvKezd.raw();
    // Dates are compared as text, which works because year, month and day stand in that order with
    // fixed width. The message does not stop the export. If the kind's text has no "(", find gives
    // npos and the whole text is shown.
    if (kezd < jv.JVkezd.raw() || kezd < jv.belep.raw()) {
        const std::string j = jellegSzoveg(jv.jelleg);
        ui().message(nev + " dolgozó \n" + j.substr(0, j.find('(')) + " jogviszony\n" +
                     std::to_string(jvm.JVMssz) + " sorszámú jogviszony kiegészítő adat \n" +
                     "érvényesség kezdete/vége hibásan van beírva! Ellenőrizze és exportálja "
                     "újra az adatokat!");
    }
    u.JVMssz = jvm.JVMssz;
    u.M08tiltas = jvm.nemBizt08;
    u.NincsMido08 = jvm.NincsMido08;
    u.NemBiztJelzes = jvm.NemBiztJelzes;
    u.ervkezd = kezd;
    u.ervvege = jvm.ErvVege.raw();
    u.FEOR = jvm.FEOR.raw();
    u.mido = jvm.mido;
    u.hetiora = jvm.Hora;
    u.napiora = jvm.NapiOra;
    u.GYEDkezd = jvm.GYEDkezd.raw();
    u.GYEDvege = jvm.GYEDvege.raw();
    u.GYESkezd = jvm.GYESkezd.raw();
    u.GYESvege = jvm.GYESvege.raw();
    // A payroll record without its own period takes over the validity period of the work data.
    // This happens before the validity end is cut to the leaving date below.
    if (uresDatum(u.idkezd)) u.idkezd = u.ervkezd;
    if (uresDatum(u.idvege)) u.idvege = u.ervvege;
    // An open validity end, or one after the leaving date, becomes the leaving date: an end of
    // 2025.12.31 with leaving on 2025.08.15 gives 2025.08.15. If both are empty the end stays
    // empty.
    if (uresDatum(u.ervvege) || (!uresDatum(u.kilep) && u.kilep < u.ervvege)) u.ervvege = u.kilep;
    // The code must have 17 characters with "-" as the third, because its first two characters are
    // later read as a number that selects pages and rules. A bad code is reported and still used.
    if (u.fkod.size() != 17 || u.fkod[2] != '-')
        ui().message("FIGYELEM Hibás \"" + nev +
                     "\" foglalkoztatás minősége kódja (jogviszony lapon)! Kérem, javítsa!");
    // For kinds 5 and 6 the person's ny_fajta must be filled and equal the first two digits of
    // fkod. The missing value is tested first, so at most one of the two messages appears. Both
    // are warnings and change no data.
    if (jv.jelleg == 5 || jv.jelleg == 6) {
        if (s.dr.ny_fajta == 0)
            ui().message("HIBA!\n" + nev +
                         "\nNyugdíjas bértábla van kiválasztva, de a magánszemélynél nincs "
                         "megadva a nyugdíj jellege! Hibás lesz az átadás! KÉREM JAVÍTSA!");
        else if (szamResz(u.fkod, 0, 2) != s.dr.ny_fajta)
            ui().message("FIGYELEM! \n" + nev +
                         "\nNyugdíjasnak van beállítva a magánszemély, a jogviszony is ezt jelzi, "
                         "de a \"foglalkoztatás minősége kód\" első két karaktere eltér. Biztos "
                         "jó ez így? Ha nem, javíthatja a jogviszony lapon.");
    }
}

// One payroll record of a relationship: the unit it makes with its first
// work data, merged into the person's units.
void jogviszonyRekord(Szemely2508& s, const Export2508Honap& h, const BJtype& bj, const JVtype& jv,
                      std::vector<JRtype>& sajatSorok) {
    M0811type& u = s.M0811rek;
    // The header comes first because it resets the unit; the rules after it add to that unit's
    // rows and read its kind, fkod and dates.
    fejlecJogviszonybol(u, jv);
    if (u.NincsMinTBJalap == 1) {
        ui().message(DolgozoNeve(s.dr) +
                     "\nNincs kiválasztva, hogy miért nem kell a minimum TBJ alapot figyelni! Nem "
                     "tudom átadni! HIBA, JAVÍTSA!");
        u.NincsMinTBJalap = 0;
    }
    u.idkezd = bj.ervkezd.raw();
    u.idvege = bj.ervvege.raw();
    jogviszonySzabalyok(s, bj, jv);
    // Work data belong to the record when both the relationship number and the work data number
    // agree; the first match is used.
    const JVMtype* jvm = nullptr;
    for (std::size_t k : h.dolgozoMunkaadatai(bj.ssz)) {
        const JVMtype& m = h.munkaadatok[k];
        if (m.jvssz == bj.jvssz && m.JVMssz == bj.JVMssz) {
            jvm = &m;
            break;
        }
    }
    // Without matching work data the unit is not stored, so no unit pages follow from this record.
    // What jogviszonySzabalyok added to the person's tables above remains.
    if (!jvm) return;
    munkaadatbol(s, jv, *jvm);
    egysegSzabaly(s, bj, *jvm);
    if (bj.SzocKedvKod != 0) SzochoKedvezmenyAtadas(s, bj, sajatSorok);
    for (JRtype& jr : sajatSorok) jogcimSzabalyok(s, bj, jr);
    // Has to follow the pay-item rules, since it tests and moves the unit rows they filled. The
    // merge comes last because it copies the finished unit.
    rekordVegiSzabalyok(s, bj);
    egysegOsszevonas(s);
}

// Whether a row of the table has a non-zero sum over its first columns.
bool nemNulla(const auto& t, int sorok, int oszlopok) {
    // The test is on the row's sum, so values that cancel out, such as 500 and -500, count as
    // zero. Indexes start at 1.
    for (int r = 1; r <= sorok; ++r) {
        double o = 0;
        for (int c = 1; c <= oszlopok; ++c) o += t(r, c);
        if (o != 0) return true;
    }
    return false;
}

// Step 9: the sheets of one unit.
void egysegLapjai(Szemely2508& s, Egy2508MEredmeny& e) {
    M0811type& u = s.M0811rek;
    // Units of these two kinds get no pages and are left out of the page count.
    if (u.jelleg == 47 || u.jelleg == 48) return;
    // Raised before the pages are written because the M09 and M11 builders below are handed this
    // count.
    ++e.dlap0911;
    double T = 0;
    // Row 77 is left out: it is a holding place that rekordVegiSzabalyok empties. A total of 0
    // leads to the question about the M08 page below.
    for (int r = 1; r <= 76; ++r)
        for (int c = 1; c <= 5; ++c) T += u.sorok(r, c);
    const int p = szamResz(u.fkod, 0, 2);
    const std::string nev = DolgozoNeve(s.dr);
    const std::string j = jellegSzoveg(u.jelleg);
    bool m08 = true;
    if ((p == 3 || p == 7 || p == 8) && u.M08tiltas == 1) {
        ui().message(
            "A jogviszony kiegészítő lapon tiltotta az M08 lap kitöltését így azt "
            "kihagyom.");
        m08 = false;
    } else if (T == 0 && u.jelleg == 4 && u.M08tiltas == 0) {
        // Asked just for kind 4 with an all-zero sum and no ban on the M08 page. The kind's text
        // is shown without its last two characters; the length test keeps the subtraction from
        // wrapping around on a shorter text.
        m08 = ui().ask(nev + "(" + j.substr(0, j.size() >= 2 ? j.size() - 2 : 0) + ")\n" +
                       "Nincs fizetendő járulék vagy más adat az M-08..11 lapokon, de nem "
                       "tiltotta az M-08 lapot a jogviszony beállításainál." +
                       " Ennek ellenére kitöltsem az M-08-as lapot?");
    }
    const Integer jl = u.jelleg;
    bool voltm08lap = false, voltm09lap = false;
    if (m08 && !(u.mido == 3 && u.M08tiltas == 1) &&
        !(jl == 19 || jl == 50 || jl == 51 || jl == 55 || jl == 58 || jl == 59)) {
        // The page number is provisional. It is stored in e.dlap08 when UjM08 reports a written
        // page, so a skipped page leaves no gap in the numbering.
        int lap08 = e.dlap08 + 1;
        UjM08(s, lap08, voltm08lap);
        if (voltm08lap) e.dlap08 = lap08;
    }
    const bool sajatJogu = SajatJoguNyugdijas(u.nemkedvnyugd, u.fkod);
    // No M09 page is written for these units. The flag is set all the same, so that the question
    // about a zero M09-02 page further down is not asked.
    if (jl == 36 || jl == 50 || jl == 51 || jl == 57 || jl == 58 || (jl == 5 && sajatJogu))
        voltm09lap = true;
    else if (jl == 19 && u.belep < "2025.12.31")
        UjM09(s, e.dlap0911, voltm09lap);
    else
        UjM09_2(s, e.dlap0911, voltm09lap);
    // Reached when an M08 page was written without an M09 page. For EKHO units with the form's ban
    // set, the question is always put. Otherwise it is skipped for own-right pensioners, for kind
    // 59, for units with NemBiztJelzes 1, and for kind 4 with mido 3 whose base in row 42 is below
    // 30% of the minimum wage: with a minimum wage of 300 000 a base of 80 000 is not asked about,
    // one of 90 000 is.
    if (voltm08lap && !voltm09lap) {
        bool kerdes;
        if (u.EKHOs == 1 && s.v.CBnemBiztTiltas)
            kerdes = true;
        else
            kerdes = !sajatJogu &&
                     !(jl == 4 && u.mido == 3 && u.sorok(42, 3) < 0.3 * Minimalber(s.honap)) &&
                     jl != 59 && u.NemBiztJelzes != 1;
        if (kerdes &&
            ui().ask(nev + "\n" + "dolgozó esetében volt M-08 lap átadás, de nem volt M-09 lap. " +
                     "Szeretné, hogy átadjak egy nullás M-09-02 lapot?"))
            UresM09_2(s, e.dlap0911, voltm09lap);
    }
    // M11 gets the same page number as the unit's M09 page, so the two stay paired.
    if (u.M11van == 1) UjM11(s, e.dlap0911);
    if (u.EKHOs == 1) {
        const std::string k = s.honapKulcs();
        // Text comparison makes ".31" a valid upper bound for shorter months too. In month 2025.02
        // a period from 2025.02.01 to 2025.02.28 goes to UjM10, while one starting on 2025.01.15
        // goes to the multi-month page.
        if (u.idkezd < k + ".01" || u.idvege > k + ".31")
            UjM10TobbHavi(s, e.dlap10);
        else
            UjM10(s, e.dlap10);
    }
    const std::string asz = Levag(u.JarFizASZ), fnev = Levag(u.JarFizNev);
    // A name brings both fields out for any unit; a tax number without a name is written for the
    // first counted unit alone.
    if ((e.dlap0911 == 1 && !asz.empty()) || !fnev.empty()) {
        s.sorok.mezo(20513, asz);
        s.sorok.mezo(20516, fnev);
    }
    // The amount in M04 row 21 belongs to the person, while the partner's data come from the unit.
    // Both are needed before these fields are written.
    if (s.M04tabla(21, 2) != 0 && !Levag(u.EHtarsazon).empty()) {
        s.sorok.mezo(24257, u.EHtarsazon);
        s.sorok.mezo(24256, u.EHtarsNev);
    }
}

}  // namespace

const std::vector<std::size_t>& Export2508Honap::dolgozoJogviszonyai(Integer ssz) const {
    return keres(index().jv, ssz);
}
const std::vector<std::size_t>& Export2508Honap::dolgozoMunkaadatai(Integer ssz) const {
    return keres(index().jvm, ssz);
}

// Does the reading and leaves the work to Egy2508Mrekordokbol, which can also be given records
// already in memory. For month 8 it reads BERJ08.DTA and BERDMUNKA08.DTA from the copy folder, so
// the driver must have made and sorted those copies first.
void UjEgy2508M(ABEVeVezerlok& v, const Export2508Honap& honap, const DRtype& dr,
                const SZABtype& szab, Egy2508MEredmeny& e, bool& CegbenCsakEFOvolt) {
    const std::string hh = ketJegy(honap.honap);
    IOEredmeny er{};
    const std::vector<BJtype> berj =
        dolgozoRekordjai<BJtype>(masolatEvUtvonal("BERJ" + hh + ".DTA"), dr.ssz, er);
    const std::vector<JRtype> berd =
        dolgozoRekordjai<JRtype>(masolatEvUtvonal("BERDMUNKA" + hh + ".DTA"), dr.ssz, er);
    Egy2508Mrekordokbol(v, honap, dr, szab, berj, berd, e, CegbenCsakEFOvolt);
}

void Egy2508Mrekordokbol(ABEVeVezerlok& v, const Export2508Honap& honap, const DRtype& dr,
                         const SZABtype& szab, const std::vector<BJtype>& berj,
                         const std::vector<JRtype>& berd, Egy2508MEredmeny& e,
                         bool& CegbenCsakEFOvolt) {
    // The done flag turns true at the very end. The field lines are cleared here but the page
    // counts are not, so the caller has to pass a fresh result for each person.
    e.vegzett = false;
    e.sorok.torles();
    SZABtype csalad = szab;
    // A family record of somebody else must not be used: it is replaced by an empty one carrying
    // this person's number. csaladVan keeps whether a real record was found.
    if (csalad.ssz != dr.ssz) {
        SZABtype ures{};
        csalad = ures;
        csalad.ssz = dr.ssz;
    }
    Szemely2508 s(v, honap.honap, dr, csalad, e.sorok);
    s.csaladVan = szab.ssz == dr.ssz;
    csaladiKedvezmenyek(s);
    UjMelolap(s);

    for (const BJtype& bj : berj) {
        // A simplified-employment record adds nothing to the M04, M07 or unit sums. It sets the
        // flag, and M12februar later gets the complete record list to pick its data from.
        if (bj.efjell != 0) {
            s.efoVolt = true;
            s.M0811rek = M0811type{};
            continue;
        }
        s.M04van = 1.0;
        s.adoalap += bj.adoalap;
        s.csalkedv += bj.csalkedv;
        s.EHkedv += bj.EHkedv;
        s.szemkedva += bj.szemkedva;
        s.anya4a += bj.anya4a;
        s.SZJA25 += bj.SZJA25;
        szemelyiSzabalyok(s, bj);
        std::vector<JRtype> sajat;
        // A pay-item row belongs to this payroll record when relationship number, work data number
        // and hanyadik all agree. Leaving out hanyadik would count the rows of several records of
        // one relationship in each of them.
        for (const JRtype& jr : berd)
            if (jr.jvssz == bj.jvssz && jr.JVMssz == bj.JVMssz && jr.hanyadik == bj.hanyadik)
                sajat.push_back(jr);
        for (std::size_t k : honap.dolgozoJogviszonyai(dr.ssz)) {
            const JVtype& jv = honap.jogviszonyok[k];
            if (jv.jvssz != bj.jvssz) continue;
            std::vector<JRtype> sorok = sajat;  // cost changes stay with this pass
            jogviszonyRekord(s, honap, bj, jv, sorok);
        }
    }
    if (s.efoVolt) {
        M12februar(s, honap, berj, e.dlap12);
        ++e.dlapfajta;
    }
    // The tables can hold values without an ordinary payroll record: a family allowance put into
    // M04 row 22 by csaladiKedvezmenyek is enough to set M04van for a person with nothing but
    // simplified employment.
    if (nemNulla(s.M04tabla, 30, 6) || nemNulla(s.M07tabla, 27, 5) ||
        nemNulla(s.M0811rek.sorok, 77, 5))
        s.M04van = 1.0;
    // The flag spans the whole run. It is only ever cleared here, so one person with M04 data
    // settles it for the company.
    if (s.M04van != 0) CegbenCsakEFOvolt = false;

    UjM04(s);
    if (csalad.anya4kedv == 1 || s.M04tabla(17, 2) != 0 || s.M04tabla(22, 1) != 0) {
        UjM06(s, e.dlap06);
        ++e.dlapfajta;
    }
    UjM07(s);
    for (const M0811type& u : s.egysegek) {
        // The page builders read the unit from s.M0811rek, so it is copied there first. Changes
        // made while writing stay in that copy.
        s.M0811rek = u;
        egysegLapjai(s, e);
    }
    M04ellenorzes(s);
    // Set whenever the builder gets this far, even if all sums are zero. The driver writes a file
    // for the person on the strength of this flag.
    e.voltadat = true;
    e.vegzett = true;
}

}  // namespace lbx
