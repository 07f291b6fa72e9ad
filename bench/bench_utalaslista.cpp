// The monthly transfer list. Goal: MitHovaUtaljak over a month of 10 000
// relationships (every look-up file read once and indexed) at least 50 times
// faster per relationship than the record-at-a-time look-ups on 1 000: every
// relationship, employee, work data, share, pay-item row, fund membership,
// split, obligation and bank account searched by reading its file record by
// record from the first record, once per source record. Both leave the same
// print file, bankexpf.txt, excelexp.txt, dolgozoutalas.dta and work copy
// TARKMUNKA.TMP (checked on the 1 000 before the timing; the run stops
// otherwise). The month's state rows, health and pension funds, deductions
// split among beneficiaries and net pay on one or two accounts are all there.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/Meres.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Kotelezettseg.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"
#include "transfers/list/MitHovaUtaljak.h"
#include "transfers/list/UtalasFeed.h"
#include "transfers/list/UtalasListaForras.h"
#include "transfers/table/UtalasTabla.h"

namespace {

using namespace lbx;
using namespace lbx::test;

// The two years differ in size, so times are comparable only per relationship; both counts go to
// aranyKiiras together with their times.
constexpr int DB = 10000;
constexpr int LASSU_DB = 1000;
// The month also stands as "05" in the file names that the Ev constructor passes to FileHelyire; a
// change here has to be made there too.
constexpr int HO = 5;
const char* const KODOK[8] = {"2151", "6102", "3151", "2122", "2016", "4104", "4301", "1101"};

// setUi is given the address of this object, so it sits at namespace scope and outlives every
// benchmark year.
AllandoValaszUi csendes(true);

// Clears every byte after construction, so fields a caller doesn't set are zero instead of
// indeterminate. T must be a plain record whose bytes may be overwritten this way.
template <class T>
T nullas() {
    T r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    return r;
}

NYPtype tagsag(Integer ssz, const std::string& kod, Integer jelleg) {
    NYPtype t = nullas<NYPtype>();
    t.ssz = ssz;
    t.jelleg = jelleg;
    t.kod.set(kod);
    t.nysz.set("NY-" + std::to_string(ssz));
    t.kezd.setRaw(URES_DATUM);
    t.vege.setRaw(URES_DATUM);
    t.djarft = 1;
    return t;
}

// One beneficiary's part of a deduction. Employee number, jvssz 1, year and month repeat the
// values given to levonasRekord, and hatsz "H-1" is the same as on the obligation record, so the
// three kinds of record carry matching keys.
TKBtype bontas(Integer ssz, const std::string& kedvn, const std::string& banksz, double levont) {
    TKBtype b = nullas<TKBtype>();
    b.ssz = ssz;
    b.jvssz = 1;
    b.hanyadik = 1;
    b.ev = 2025;
    b.honap = HO;
    b.hatsz.set("H-1");
    b.kedvn.set(kedvn);
    b.kirsz.set("1234");
    b.kcim.set("Fő utca 1.");
    b.banksz.set(banksz);
    b.levont = levont;
    return b;
}

// A company year of n relationships in its own folders, the read copies made
// as the monthly command makes them.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        // Comes first because the file paths used further down are built from the folders and
        // names set here.
        beallit();
        RiportEv ev;
        std::vector<NYPtype> egp, nyp;
        std::vector<TKBtype> bontasok;
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            ev.dolgozok.push_back(dolgozoRekord(ssz));
            JVtype jv = jogviszonyRekord(ssz, 1, 0, "2024.01.01");
            // Every 50th relationship is barred: 20 of 1 000, 200 of 10 000.
            jv.banktilt = ssz % 50 == 0;
            ev.jogviszonyok.push_back(jv);
            JVMtype m = munkaadatRekord(ssz, 1, 1, "2024.01.01");
            m.mhirsz.set(ssz % 3 ? "1111" : "2222");
            m.MKor.set("Munkatárs");
            ev.munkaadatok.push_back(m);
            // The gross differs for each relationship, and the shares of it are mostly not whole
            // numbers: ssz 20 has 300020, so egbiztd is 21001.4.
            BJtype& b = ev.eredmeny(HO, ssz, 300000 + ssz);
            b.egbiztd = 0.07 * b.brutto;
            b.nyugdd = 0.1 * b.brutto;
            b.szjam = 0.15 * b.brutto;
            b.TBjarUj = 0.185 * b.brutto;
            // Each amount depends on both the code and the employee, so a mixed-up row changes the
            // figures: ssz 20 gets 1020 for "2151" and 8020 for "1101".
            for (int k = 0; k < 8; ++k) ev.sor(HO, ssz, KODOK[k], 1000 * (k + 1) + ssz);
            // The remainders 0, 1 and 2 exclude one another, so an employee has at most one of
            // these three extra rows. A year of 1 000 thus has 8 × 1000 + 300 = 8300 pay-item
            // rows.
            if (ssz % 10 == 0) {
                ev.sor(HO, ssz, "3202", 6000);
                egp.push_back(tagsag(ssz, "EP01", 0));
            }
            if (ssz % 10 == 1) {
                ev.sor(HO, ssz, "2202", 5000);
                nyp.push_back(tagsag(ssz, "NY02", 1));
            }
            if (ssz % 10 == 2) ev.sor(HO, ssz, "1803", 12000);
            // Employees divisible by 3 get two accounts, the first with 50000 and 0, the second
            // with 0 and 70; the others get one with 0 and 100. For 1 000 employees that makes
            // 1333 accounts.
            ev.bankszamlak.push_back(
                bankszamlaRekord(ssz, ssz % 3 == 0 ? 50000 : 0, ssz % 3 == 0 ? 0 : 100));
            if (ssz % 3 == 0) ev.bankszamlak.push_back(bankszamlaRekord(ssz, 0, 70));
            // Every 20th employee has two identical deductions of 30000, one obligation and two
            // splits; 20000 + 10000 add up to one of those deductions. Remainder 7 gives a
            // deduction with neither obligation nor split. The cases overlap: ssz 300 is barred,
            // is a health fund member, has two accounts and has split deductions.
            if (ssz % 20 == 0) {
                ev.levonasok.push_back(levonasRekord(ssz, 1, 2025, HO, 30000));
                ev.levonasok.push_back(levonasRekord(ssz, 1, 2025, HO, 30000));
                TKtype k = nullas<TKtype>();
                k.ssz = ssz;
                k.hatsz.set("H-1");
                k.kedvn.set("Gyámhivatal");
                k.banksz.set("12345678-12345678-12345678");
                ev.kotelezettsegek.push_back(k);
                bontasok.push_back(bontas(ssz, "Első", "11111111-22222222", 20000));
                bontasok.push_back(bontas(ssz, "Második", "33333333-44444444", 10000));
            } else if (ssz % 20 == 7) {
                ev.levonasok.push_back(levonasRekord(ssz, 1, 2025, HO, 15000));
            }
        }
        ev.iras();
        const std::string y = adatEvKonyvtar(EvSzam);
        // Memberships and splits are collected outside RiportEv, so ev.iras() doesn't receive them
        // and they are written here, before the copies are made.
        rekordokIrasa(pathJoin({y, "DOLGEGP.DTA"}), egp);
        rekordokIrasa(pathJoin({y, "DOLGNYP.DTA"}), nyp);
        rekordokIrasa(szintUtvonal(Szint::C, "TKBA2025.DTA"), bontasok);
        for (const std::string nev : {"JOGVISZ.DTA", "DOLGADAT.DTA", "DOLGEGP.DTA", "DOLGNYP.DTA",
                                      "BERD05.DTA", "MSZH05.DTA", "BERJ05.DTA"})
            FileHelyire(pathJoin({y, nev}), false);
        std::printf("%d relationships, %zu pay-item rows, %zu bank accounts, %zu deductions\n", n,
                    ev.berd[HO].size(), ev.bankszamlak.size(), ev.levonasok.size());
    }
    void beallit() {
        benchEvMappak(dir.path());
        MaiDatum = "2025.06.10";
        szabvanyosFajlnevek();
        UTALfile.assign(pathJoin({adatEvKonyvtar(EvSzam), "UTAL2025.DTA"}));
        setUi(&csendes);
    }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

// --- The record-at-a-time look-ups ------------------------------------------

// The records of one employee.
auto szemely(Integer ssz) {
    // The number is captured by value because the predicate is used after this call has returned.
    // The generic parameter lets it serve every record type that has an ssz field.
    return [ssz](const auto& r) { return r.ssz == ssz; };
}

// Answers each look-up by a scan in file order. The files stay open for the life of the object,
// but no record or position is kept between calls, so every call pays for the whole search again.
class RekordonkentForras : public UtalasListaForras {
  public:
    // The paths are fixed at construction, so the year has to be set up before the object is made.
    RekordonkentForras() : f_(utalasListaFajlok(HO)) {}

    void jogviszonyok(Integer ssz, Integer jvssz, const UtalasLatogato<JVtype>& v) override {
        bejar<JVtype>(jv_, f_.jogviszony, v,
                      [&](const JVtype& r) { return r.ssz == ssz && r.jvssz == jvssz; });
    }
    void dolgozok(Integer ssz, const UtalasLatogato<DRtype>& v) override {
        bejar<DRtype>(dr_, f_.dolgozo, v, szemely(ssz));
    }
    void munkaadatok(Integer ssz, const UtalasLatogato<JVMtype>& v) override {
        bejar<JVMtype>(jvm_, f_.munkaadat, v, szemely(ssz));
    }
    void reszek(Integer ssz, const UtalasLatogato<MHSZtype>& v) override {
        bejar<MHSZtype>(resz_, f_.reszek, v, szemely(ssz));
    }
    void tetelek(Integer ssz, const UtalasLatogato<JRtype>& v) override {
        bejar<JRtype>(jr_, f_.tetelek, v, szemely(ssz));
    }
    void tagsagok(const std::string& fajl, Integer ssz, const UtalasLatogato<NYPtype>& v) override {
        // bejar keeps the file opened by the first call and ignores later paths, so each
        // membership file needs a pointer of its own; a third one must not share nyp_.
        bejar<NYPtype>(fajl == "DOLGEGP.DTA" ? egp_ : nyp_, f_.tagsag(fajl), v, szemely(ssz));
    }
    void bontasok(Integer ssz, const UtalasLatogato<TKBtype>& v) override {
        bejar<TKBtype>(tkb_, f_.bontasok, v, szemely(ssz));
    }
    void kotelezettsegek(Integer ssz, const UtalasLatogato<TKtype>& v) override {
        bejar<TKtype>(tk_, f_.kotelezettsegek, v, szemely(ssz));
    }
    void szamlak(Integer ssz, const UtalasLatogato<DBtype>& v) override {
        bejar<DBtype>(db_, f_.szamlak, v, szemely(ssz));
    }

  private:
    // The file opened on first use, read from its first record on every call.
    template <class T, class P>
    void bejar(std::unique_ptr<RekordonkentFajl>& fajl, const std::string& ut,
               const UtalasLatogato<T>& v, P illik) {
        if (!fajl) fajl = std::make_unique<RekordonkentFajl>(sizeof(T), ut);
        T r;
        // The scan ends when olvas finds no further record. The visitor sees matching records only
        // and stops the scan by returning true; otherwise the file is read to its end, even after
        // the last match.
        for (std::int64_t i = 0; fajl->olvas(i, r); ++i)
            if (illik(r) && v(r)) return;
    }

    UtalasListaFajlok f_;
    std::unique_ptr<RekordonkentFajl> jv_, dr_, jvm_, resz_, jr_, egp_, nyp_, tkb_, tk_, db_;
};

// --- The runs -------------------------------------------------------------

MHVUertekek ertekek() {
    MHVUertekek e;
    e.CBHonap = HO;
    e.CBezerft = true;
    e.CBkilepettis = true;
    return e;
}

// One list as the monthly command runs it, without the preview.
void futas(UtalasListaForras* forras) {
    RiportFutas f;
    utalasFeedNyitas();
    int lap = 1;
    // A null source picks the overload without a source argument, which is the indexed way being
    // measured.
    const bool ok = forras ? MitHovaUtaljak(ertekek(), "", "", HO, lap, *forras)
                           : MitHovaUtaljak(ertekek(), "", "", HO, lap);
    // The feed is closed before the result is looked at, so this happens on failure too, and
    // eredmeny() reads the files only after it.
    utalasFeedZaras();
    if (!ok) bench::elteres("MitHovaUtaljak failed");
}

// Joins the five outputs into one string for comparison, with separators marking where each file
// ends. Both ways write to the same paths, so it must be called before the next futas.
std::string eredmeny() {
    return readFile(NyomtatFile.path()) + "\n--\n" + readFile(bankexpfUtvonal()) + "\n--\n" +
           readFile(excelexpUtvonal()) + "\n--\n" + readFile(dolgozoutalasUtvonal()) + "\n--\n" +
           readFile(pathJoin({ProgramKonyvtar, CegKonyvtar, "TARKMUNKA.TMP"}));
}

// At namespace scope because main prints the ratio from them after the benchmark functions have
// returned.
bench::Legjobb gyors, alap;

void BM_MitHovaUtaljak_10000_Goal50xFasterPerRelationship(benchmark::State& st) {
    ev(DB);
    for (auto _ : st) {
        // Only futas is inside the measured call; building the year above stays out of the time.
        const bench::Ido i = bench::meres([] { futas(nullptr); });
        gyors.be(i);
        st.SetIterationTime(i.fal);
    }
    // The counter holds the total over all iterations, 30000 for three, and kIsRate divides it by
    // the measured time.
    st.counters["relationships_per_s"] =
        benchmark::Counter(DB * static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
// UseManualTime makes the library take the value from SetIterationTime instead of its own clock.
BENCHMARK(BM_MitHovaUtaljak_10000_Goal50xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_RekordonkentBaseline_1000(benchmark::State& st) {
    ev(LASSU_DB);
    // Both ways over the same year, checked before anything is timed.
    futas(nullptr);
    const std::string vart = eredmeny();
    {
        // The inner block destroys the source, and with it its open files, before the outputs are
        // read.
        RekordonkentForras forras;
        futas(&forras);
    }
    if (eredmeny() != vart)
        bench::elteres("the record-at-a-time look-ups give other files than the indexed ones");
    // Two equal outputs could both lack the interesting parts, so the text is also searched for a
    // split of 20000, padded to twelve digits, and for the fund heading. fromUtf8 converts the
    // literals to the code page of the files.
    if (vart.find(fromUtf8("Első\t11111111-22222222\t000000020000")) == std::string::npos ||
        vart.find(fromUtf8("Utalások önsegélyező pénztárnak")) == std::string::npos)
        bench::elteres("the list of the benchmark year lacks its deductions or funds");
    for (auto _ : st) {
        // A new source for each run puts opening the files inside the measured time.
        const bench::Ido i = bench::meres([] {
            RekordonkentForras forras;
            futas(&forras);
        });
        alap.be(i);
        st.SetIterationTime(i.fal);
    }
    st.counters["relationships_per_s"] = benchmark::Counter(
        LASSU_DB * static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RekordonkentBaseline_1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        // Gets each best time with its own count, 10 000 against 1 000, and the goal of 50.
        bench::aranyKiiras("MitHovaUtaljak", "relationship", gyors, DB, alap, LASSU_DB, 50);
    });
}
