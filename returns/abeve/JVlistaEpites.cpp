// The build of the relationship list, its keys, filter and lines, and its fill.
#include "returns/abeve/JVlistaEpites.h"

#include <unordered_map>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/gates/Kapuk.h"
#include "core/legal/Jogviszonyok.h"
#include "core/lists/ListaSor.h"
#include "core/people/Nevek.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Dolgozonkent.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "returns/abeve/ABEVeAllapot.h"
#include "returns/anyk/Masolatok.h"

namespace lbx::abeve {

namespace {

// Builds the relationship list in two passes joined by the work file. JVlistaOsszerak refreshes
// the read copies, then selects, merges or splits the relationships as the form requires, sorts
// them and writes the file; JVlistaBetoltes reads it back and makes the filtered, ticked lines.
// The number closing a line is the record's position in that file, so the fill must follow the
// build. Both passes use the period in v.Ekezd and v.Evege, which the fill for the 58 form can
// narrow.
bool alkalmi(Integer jelleg) { return jelleg == 47 || jelleg == 48; }
// Text comparison with both ends included; it is right only while all three dates are in
// yyyy.mm.dd form.
bool kozotte(const std::string& d, const std::string& tol, const std::string& ig) {
    return d >= tol && d <= ig;
}

// The payroll results of the month's copy (none for a month code outside 1-12).
std::vector<BJtype> honapEredmenyei(const std::string& mm) {
    const int m = szamResz(mm, 0, 2);
    if (m < 1 || m > 12) return {};
    return protokollRekordok<BJtype>(masolatEvUtvonal("BERJ" + mm + ".DTA"), IOHiba);
}

// The relationship's first payroll result of the month, or nullptr.
const BJtype* eredmenye(const std::vector<BJtype>& berj, const Jogviszonyonkent<BJtype>& hol,
                        const JOGVISZMtype& jv) {
    // The result points into berj, so that vector must stay alive and unchanged while the pointer
    // is in use.
    const std::vector<std::size_t>& h = hol(jv.ssz, jv.jvssz);
    return h.empty() ? nullptr : &berj[h.front()];
}

// The read copies of the build; the month's payroll files are created empty
// in the data folder first. The pay-item copy goes on to BERDMUNKA<mm>.DTA.
bool masolatokFrissitese(const std::string& mm) {
    bool ok = true;
    for (const char* nev :
         {"DOLGNYP.DTA", "DOLGEGP.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA", "DOLGADAT.DTA"})
        FileHelyire(adatEvUtvonal(nev), false);
    const int m = szamResz(mm, 0, 2);
    // Code "00" and the whole-year and quarter codes 13-17 have no payroll file of their own, so
    // nothing monthly is created or copied.
    if (m < 1 || m > 12) return ok;
    const std::string berj = adatEvUtvonal("BERJ" + mm + ".DTA");
    const std::string berd = adatEvUtvonal("BERD" + mm + ".DTA");
    for (const auto& [ut, meret] : {std::pair{berj, sizeof(BJtype)}, {berd, sizeof(JRtype)}}) {
        RecordFile f(meret);
        f.assign(ut);
        nyitasProtokoll(f, IOHiba);
        f.close();
        FileHelyire(ut, false);
    }
    // The read copy, or the data file itself when both folders are one.
    ok = FileMasolas(findPath(masolatEvUtvonal("BERD" + mm + ".DTA")), false,
                     masolatEvUtvonal("BERDMUNKA" + mm + ".DTA"));
    return ok;
}

std::string datumSzoveg(const Datum& d) { return d.raw(); }

}  // namespace

// An unknown number gives an empty name, which the sort keys pad to forty blanks.
std::string NevTabla::nev(Integer ssz) const {
    const auto it = hely.find(ssz);
    return it == hely.end() ? std::string() : bejegyzesek[it->second].nev;
}

NevTabla NevTablaEpites(const std::vector<DRtype>& dolgozok) {
    NevTabla t;
    t.bejegyzesek.reserve(dolgozok.size());
    for (const DRtype& d : dolgozok) {
        // The index is the size before the push, so this line must come ahead of push_back.
        t.hely.emplace(d.ssz, t.bejegyzesek.size());  // the first of a number stays
        t.bejegyzesek.push_back(
            {d.ssz, JobbLevag(BalLevagJobbraTolt(
                        Levag(d.vez_nev1.get()) + " " + Levag(d.ker_nev1.get()), 40))});
    }
    return t;
}

// Fixed widths let one text comparison order by name, employee number, entry date, exit date and
// serial in turn. Without the zero padding, number 10 would sort before number 2.
std::string NevKulcs(const NevTabla& t, const JOGVISZMtype& jv) {
    return JobbraTolt(t.nev(jv.ssz), 40) + NullaTolt(std::to_string(jv.ssz), 4) +
           datumSzoveg(jv.belep) + datumSzoveg(jv.kilep) + NullaTolt(std::to_string(jv.jvssz), 3);
}

// The employee number is not part of this key, so the relationships of two people with the same
// name can mix; the M30 merge therefore finds an employee's lines by number, not by neighbourhood.
std::string JellegKulcs(const NevTabla& t, const JOGVISZMtype& jv) {
    return JobbraTolt(t.nev(jv.ssz), 40) + NullaTolt(std::to_string(jv.jelleg), 2) +
           NullaTolt(std::to_string(jv.jvssz), 3);
}

// The T1041 and T1042 tests are exact opposites, and so are the 2508 and 2558 ones, so a
// relationship belongs to one form of each pair. A name matching no prefix keeps every
// relationship.
bool Megfelelo(const std::string& nyomtatvany, Integer jelleg) {
    if (nyKezdodik(nyomtatvany, "25T1041 be")) return !alkalmi(jelleg);
    if (nyKezdodik(nyomtatvany, "25T1042")) return alkalmi(jelleg);
    if (nyKezdodik(nyomtatvany, "2508")) return !EgyeniVallalkozo(jelleg);
    if (nyKezdodik(nyomtatvany, "2558")) return EgyeniVallalkozo(jelleg);
    return true;
}

// The name is cut at its first "(", and a space before the bracket stays. A kind outside the table
// gives an empty text.
std::string JellegRovidNev(Integer jelleg) {
    if (jelleg < 0 || jelleg >= JOGVISZONY_JELLEG_DB) return {};
    std::string n = JOGVISZONY_JELLEGEK[jelleg].nev;
    const std::size_t z = n.find('(');
    return z == std::string::npos ? n : n.substr(0, z);
}

// The columns have fixed widths. The bracketed record number must stay at the end, because
// kijeloltTetelek finds the record of a ticked line through it.
std::string JVlistaSorSzoveg(const JOGVISZMtype& jv, const std::string& nev,
                             const std::string& feor, const std::string& munkakor, int rekord) {
    return BalraTolt(std::to_string(jv.ssz), 4) + " " + BalraTolt(std::to_string(jv.jvssz), 4) +
           " " + BalLevagJobbraTolt(nev, 25) + " " + BalLevagJobbraTolt(feor, 8) + " " +
           BalLevagJobbraTolt(munkakor, 20) + " " + BalLevagJobbraTolt(jv.belep.get(), 10) + " " +
           BalLevagJobbraTolt(jv.kilep.get(), 10) + " " + BalLevagJobbraTolt(jv.JVkezd.get(), 10) +
           " " + BalLevagJobbraTolt(jv.JVvege.get(), 10) + " " +
           BalLevagJobbraTolt(JellegRovidNev(jv.jelleg), 20) + " [" + std::to_string(rekord) + "]";
}

// Month 3 gives "03". A disabled or unset choice gives "00", for which no payroll results are
// read.
std::string HonapKod(const ABEVeAllapot& a) {
    if (!a.CBhonapEnabled || a.v.CBhonap < 0) return "00";
    return ketJegy(a.v.CBhonap);
}

void JVlistaOsszerak(ABEVeAllapot& a) {
    const ABEVeVezerlok& v = a.v;
    const std::string& ny = v.nyomtatvany;
    const std::string ev = EvSzam;
    const std::string yy = evKod();
    const std::string mm = HonapKod(a);
    a.v.ok = masolatokFrissitese(mm);

    std::vector<JVtype> jogviszonyok =
        protokollRekordok<JVtype>(masolatEvUtvonal("JOGVISZ.DTA"), IOHiba);
    const NevTabla nevek =
        NevTablaEpites(protokollRekordok<DRtype>(masolatEvUtvonal("DOLGADAT.DTA"), IOHiba));
    const bool m30 = nyTartalmaz(ny, "M30");
    // The M30 merge below keeps the first relationship it meets and drops later ones into it, so
    // this order decides whose dates and kind the merged line shows.
    if (m30)
        quicksortRendezes(jogviszonyok, [&](const JVtype& jv) { return JellegKulcs(nevek, jv); });
    const std::vector<BJtype> berj = honapEredmenyei(mm);
    const Jogviszonyonkent<BJtype> berjHol(berj);
    const bool t1041 = nyKezdodik(ny, yy + "T1041");
    const bool t104x = t1041 || nyKezdodik(ny, yy + "T1042");

    std::vector<JOGVISZMtype> m;
    // M30: the lines of each employee so far, in their order in m.
    std::unordered_map<Integer, std::vector<std::size_t>> dolgozoSorai;
    for (JVtype jv : jogviszonyok) {
        // In open year 2025 a relationship with JVvege "2024.12.31" is left out, while
        // "2025.01.01" or a blank end stays. T1041 takes older ones too, since its own period test
        // follows.
        if (!(uresDatum(jv.JVvege.raw()) || jv.JVvege.raw() >= ev + ".01.01" ||
              nyTartalmaz(ny, "T1041")))
            continue;
        if (m30) {
            // Serial 0 stands for every relationship of the employee; jv is a copy, so the change
            // reaches only the work file.
            if (v.CBjvOsszevon || alkalmi(jv.jelleg)) jv.jvssz = 0;
            bool eldobva = false;
            std::vector<std::size_t>& sorai = dolgozoSorai[jv.ssz];
            for (const std::size_t i : sorai) {
                JOGVISZMtype& t = m[i];
                // Two different non-zero serials stay separate lines. A relationship with serial 0
                // is dropped when the employee already has a line, and a line with serial 0 takes
                // over the first non-zero serial that arrives. Serials 0, 2, 3 in this order give
                // two lines, 2 and 3; with CBjvOsszevon all are 0 and one line is left.
                if (t.jvssz != 0 && jv.jvssz != 0) continue;
                if (jv.jvssz == 0) {
                    eldobva = true;
                    break;
                }
                t.jvssz = jv.jvssz;
                eldobva = true;
                break;
            }
            if (!eldobva) {
                sorai.push_back(m.size());
                m.push_back(jv);
            }
        } else if (alkalmi(jv.jelleg) && !nyKezdodik(ny, yy + "08")) {
            // A casual relationship becomes one line for each of its payroll results in the month,
            // and none without a result. The record's days replace the dates: month "03" with
            // efkezd "05" gives "2025.03.05" in open year 2025.
            for (const std::size_t i : berjHol(jv.ssz, jv.jvssz)) {
                const BJtype& b = berj[i];
                JOGVISZMtype uj = jv;
                uj.belep.set(ev + "." + mm + "." + b.efkezd.get());
                uj.kilep.set(ev + "." + mm + "." + b.efvege.get());
                // For T1041 and T1042 a line stays when either its first or its last day falls in
                // the period.
                if (t104x && !kozotte(uj.belep.raw(), v.Ekezd, v.Evege) &&
                    !kozotte(uj.kilep.raw(), v.Ekezd, v.Evege))
                    continue;
                m.push_back(uj);
            }
        } else if (t1041) {
            // An entry or an exit inside the period is enough; a relationship that merely runs
            // through it has nothing to list here.
            if (kozotte(jv.belep.raw(), v.Ekezd, v.Evege) ||
                (!uresDatum(jv.kilep.raw()) && kozotte(jv.kilep.raw(), v.Ekezd, v.Evege)))
                m.push_back(jv);
        } else {
            m.push_back(jv);
        }
    }
    // This order becomes the record numbering, so it has to be final before the file is written.
    quicksortRendezes(m, [&](const JOGVISZMtype& jv) { return NevKulcs(nevek, jv); });
    JOGVISZMiras(m);
}

void JVlistaBetoltes(ABEVeAllapot& a) {
    ABEVeVezerlok& v = a.v;
    const std::string& ny = v.nyomtatvany;
    const std::string yy = evKod();
    v.JVlista.clear();
    const std::vector<JOGVISZMtype> m = JOGVISZMbetoltes();
    // Looked up by number: the employee, his work data and the month's result.
    const Dolgozonkent<DRtype> dolgozok(
        protokollRekordok<DRtype>(masolatEvUtvonal("DOLGADAT.DTA"), IOHiba));
    const Dolgozonkent<JVMtype> munkaadatok(
        protokollRekordok<JVMtype>(masolatEvUtvonal("JOGVMUNK.DTA"), IOHiba));
    const std::vector<BJtype> berj = honapEredmenyei(HonapKod(a));
    const Jogviszonyonkent<BJtype> berjHol(berj);
    // The day for which the work data are chosen: month 3 gives "03.31" of the open year, no month
    // gives "12.31".
    const std::string datum =
        EvSzam + "." + (v.CBhonap > 0 ? ketJegy(v.CBhonap) + ".31" : std::string("12.31"));
    const bool havi08 = nyKezdodik(ny, yy + "08");
    const bool ev58 = nyKezdodik(ny, yy + "58");
    const bool t1042 = nyKezdodik(ny, "25T1042");

    for (std::size_t r = 0; r < m.size(); ++r) {
        const JOGVISZMtype& jv = m[r];
        // Skipped records still advance r, so the numbers keep matching the file: with record 1
        // filtered out, the lines end in [0] and [2].
        if (!Megfelelo(ny, jv.jelleg)) continue;
        const DRtype* dr = dolgozok.elso(jv.ssz);
        // After the message the line is still added, with an empty name.
        if (!dr)
            ui().message(
                "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
        const std::vector<JVMtype>& sajat = munkaadatok[jv.ssz];
        const JVMtype jvm = JVMdatumra(sajat.data(), sajat.size(), jv, datum);
        std::string feor = jvm.FEOR.get();
        std::string munkakor = jvm.MKor.get();
        const BJtype* b = eredmenye(berj, berjHol, jv);
        // On the T1042 list the job column shows the text of efjell instead, empty when the code
        // is outside efjellLista; eight blanks keep the FEOR column's width.
        if (t1042 && b) {
            feor = std::string(8, ' ');
            munkakor = b->efjell >= 0 && static_cast<std::size_t>(b->efjell) < efjellLista.size()
                           ? efjellLista[static_cast<std::size_t>(b->efjell)]
                           : "";
        }
        JVlistaSor sor{JVlistaSorSzoveg(jv, dr ? DolgozoNeve(*dr) : std::string(), feor, munkakor,
                                        static_cast<int>(r)),
                       false};
        // The monthly 08 list opens with those ticked who have a payroll result in the chosen
        // month.
        if (havi08) sor.kijelolt = b != nullptr;
        if (ev58) {
            const std::string e = jv.belep.raw();
            const std::string x = jv.kilep.raw();
            const bool eUres = uresDatum(e);
            const bool xUres = uresDatum(x);
            // The period shrinks to the relationship: with 2025.01.01-2025.03.31, an entry on
            // 2025.02.10 and an exit on 2025.03.15 give 2025.02.10-2025.03.15. The start is moved
            // first, and the next two tests already use the new value. Later lines are measured
            // against the narrowed period.
            if (e > v.Ekezd && x < v.Evege && !eUres) v.Ekezd = e;
            if (e >= v.Ekezd && x < v.Evege && !xUres) v.Evege = x;
            if (e <= v.Evege && (x >= v.Ekezd || xUres) && !eUres) sor.kijelolt = true;
        }
        v.JVlista.push_back(std::move(sor));
    }
    const int n = static_cast<int>(v.JVlista.size());
    // The rebuilt list can be shorter than the one jvpozi was remembered in, so the position is
    // worked out against the new count.
    v.JVlistaAktualis = KijelolendoSor(a.jvpozi, n);

    // Compared after the loop, because the 58 lines may have moved the dates away from the period
    // of the month choice. T1041 is exempt, as its dates are typed freely.
    if (!FejlesztoiKornyezet() && !nyKezdodik(ny, yy + "T1041")) {
        const Idoszak p = IdoszakSzabaly(v.CBhonap, a.CBhonapEnabled);
        if (v.Ekezd != p.kezd || v.Evege != p.vege)
            ui().message("Az időszak kezdete/vége változott. Kérem ellenőrizze!");
    }
}

}  // namespace lbx::abeve
