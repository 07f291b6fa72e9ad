// The pay-item collection of one month. Goal: JogcimGyujtes over 10 000
// relationships x 10 pay-item rows (every file read once, indexes in memory,
// MUNKA.DTA written once) at least 50 times faster per row than the
// record-at-a-time accumulation (every look-up a scan of its file from the
// first record, every record added by reading MUNKA.DTA from its start and
// writing in place or appending, the quicksort on the file) on 2 000
// relationships; both give MUNKA.DTA byte for byte the same (checked on the
// 2 000, the run fails otherwise). The baseline loads the work data only for
// an employee's own relationships (JVMbetoltesDatumra, itself a whole read of
// the work-data file), not for every relationship record of every employee.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/relations/Ervenyesseg.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/collect/JogcimGyujtes.h"
#include "reports/collect/Munkaszam.h"
#include "reports/collect/SzamlakraBontas.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;
using Fajl = RekordonkentFajl;

// The ten codes become ten rows per relationship, so 10 000 relationships give the 100 000 rows
// counted below. In naivGyujtes the 1101 and 1181 rows can have sick pay taken out of them, while
// 6200 and 4501 are read and then skipped.
const char* const KODOK[10] = {"1101", "1181", "1201", "2101", "3101",
                               "4101", "6200", "4501", "1301", "1401"};
constexpr int HO = 5;

// A company year of n relationships in its own folders.
struct Ev {
    TempDir dir;
    int n;
    // The folders are set before anything is written, because iras and masolatIras are given no
    // path. The records sit in a local RiportEv, so after construction the year exists as files
    // and not in memory. All values follow from ssz, which makes a year of the same size
    // repeatable.
    explicit Ev(int db) : n(db) {
        beallit();
        RiportEv ev;
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            ev.dolgozok.push_back(dolgozoRekord(ssz));
            JVtype jv = jogviszonyRekord(ssz, 1, 0, "2024.01.01");
            jv.aktiv = 1;
            jv.banktilt = ssz % 13 == 0;
            ev.jogviszonyok.push_back(jv);
            JVMtype m = munkaadatRekord(ssz, 1, 1, "2024.01.01");
            m.mhirsz.set(ssz % 3 ? "1111" : "2222");
            m.ktsghely.set("KK" + std::to_string(ssz % 7));
            ev.munkaadatok.push_back(m);
            BJtype& b = ev.eredmeny(HO, ssz, 200000 + ssz);
            b.TBjarUj = b.brutto * 0.185;
            b.szjam = b.brutto * 0.15;
            if (ssz % 5 == 0) b.betegsz = 10000.5;
            if (ssz % 4 == 0) b.BerenKivSZJA = 1500;
            for (int k = 0; k < 10; ++k) ev.sor(HO, ssz, KODOK[k], 1000.333 * (k + 1) + ssz);
            ev.bankszamlak.push_back(ssz % 2 ? bankszamlaRekord(ssz, 0, 100)
                                             : bankszamlaRekord(ssz, 50000));
            if (ssz % 10 == 0) ev.levonasok.push_back(levonasRekord(ssz, 1, 2025, HO, 3333.3));
        }
        // Each code gets an account record of its own, 1101 for example the account 51101, so the
        // look-up in hozzaad finds a match for the pay-item rows.
        for (const char* k : KODOK)
            ev.kont.push_back(kontRekord(k, k, std::string("5").append(k), "47"));
        ev.kont.push_back(kontRekord("BANK", "Bank", "4710", "3840"));
        ev.iras();
        ev.masolatIras();
    }
    // Folders and file names are globals shared by both years, so this must run again whenever the
    // benchmark switches from one Ev to the other; otherwise the run would work in the other
    // year's folders.
    void beallit() {
        benchEvMappak(dir.path());
        JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
    }
};

// Builds a year on first use and keeps it until the program ends. Any size other than 10000 shares
// the second slot, and the size of the first such call stays in it.
Ev& ev(int n) {
    static std::unique_ptr<Ev> tiz, ket;
    std::unique_ptr<Ev>& e = n == 10000 ? tiz : ket;
    if (!e) e = std::make_unique<Ev>(n);
    e->beallit();
    return *e;
}

// --- The record-at-a-time accumulation ------------------------------------

struct Bejegyzes {
    Integer ssz, jvssz;
    std::string irsz, kk, msz;
    // A percentage: hozzaad divides it by 100, so 100 takes the whole amount.
    double arany;
};

struct Naiv {
    std::vector<Bejegyzes> tabla;
    std::string irsz, msz;
    Fajl kont{sizeof(KONTtype), szintUtvonal(Szint::Y, "KONT2025.DTA")};
    // Opened as soon as a Naiv is created, so MUNKA.DTA has to be emptied and closed before that.
    Fajl munka{sizeof(MUNKAtype), MUNKAutvonal()};

    // Gives the multiplier 1 for a relationship that passes the irsz filter and 0 for one that
    // does not. The filter is a prefix: "11" accepts "1111" and rejects "2222". An empty filter
    // accepts everything without looking at the table.
    double f(Integer ssz, Integer jvssz) const {
        if (irsz.empty()) return 1;
        for (const Bejegyzes& b : tabla)
            if (b.ssz == ssz && b.jvssz == jvssz && b.irsz.starts_with(irsz)) return 1;
        return 0;
    }
    // The share in percent for the filter msz: 100 without a filter, otherwise arany of the first
    // matching entry, and 0 when there is none, which makes hozzaad drop the amount.
    double s(Integer ssz, Integer jvssz) const {
        if (msz.empty()) return 100;
        for (const Bejegyzes& b : tabla)
            if (b.ssz == ssz && b.jvssz == jvssz && MunkaszamEgyezik(b.msz, msz)) return b.arany;
        return 0;
    }
    // The first non-empty cost centre in table order. With jvIs false the relationship number is
    // ignored, so an entry of another relationship of the same employee can supply it.
    std::string kk(Integer ssz, Integer jvssz, bool jvIs) const {
        for (const Bejegyzes& b : tabla)
            if (b.ssz == ssz && (!jvIs || b.jvssz == jvssz) && !b.kk.empty()) return b.kk;
        return {};
    }
    void hozzaad(const std::string& kod, const std::string& nev, double osszeg,
                 const std::string& kkh, double sz, double ff) {
        MUNKAtype r{};
        r.kod.set(kod);
        r.nev.set(nev);
        r.msz.set(msz);
        r.kkhely.set(kkh);
        // For example 5000 at 50 percent and multiplier 1 adds 2500. A zero result returns before
        // both files are scanned and creates no record.
        r.osszeg = osszeg * sz / 100 * ff;
        if (r.osszeg == 0) return;
        KONTtype k;
        // The first matching record in file order wins. One with an empty FigyMSZ fits any work
        // number, so if it stands before a more specific record for the same code, the specific
        // one is not reached.
        for (std::int64_t i = 0; kont.olvas(i, k); ++i) {
            const std::string figy = Levag(k.FigyMSZ.get());
            if (JobbLevag(k.Jogcim.get()) == JobbLevag(kod) &&
                (figy.empty() || MunkaszamEgyezik(figy, msz))) {
                r.tar.setRaw(k.tar.raw().substr(0, 8));
                r.kov.setRaw(k.Kov.raw().substr(0, 8));
                break;
            }
        }
        MUNKAtype m;
        // Code, work number and cost centre together form the key, compared on the raw fields. A
        // hit adds to the stored amount and overwrites record i; without a hit the record is
        // appended. The file therefore holds one record per key, with the name and accounts of the
        // first addition.
        for (std::int64_t i = 0; munka.olvas(i, m); ++i) {
            if (m.kod.raw() == r.kod.raw() && m.msz.raw() == r.msz.raw() &&
                m.kkhely.raw() == r.kkhely.raw()) {
                m.osszeg += r.osszeg;
                munka.f.seek(i);
                munka.f.write(&m);
                return;
            }
        }
        munka.f.append(&r);
    }
    // The cost centre is not part of the sort key, so records that differ only in it compare
    // equal. Their final order comes from the swaps in rendez, and changing the pivot or the
    // comparisons there can break the byte-for-byte check.
    std::string kulcs(std::int64_t i) {
        MUNKAtype m;
        munka.olvas(i, m);
        return m.kod.get() + JobbraTolt(m.msz.get(), 10);
    }
    void csere(std::int64_t i, std::int64_t j) {
        MUNKAtype a, b;
        munka.olvas(i, a);
        munka.olvas(j, b);
        munka.f.seek(j);
        munka.f.write(&a);
        munka.f.seek(i);
        munka.f.write(&b);
    }
    // Needs at least one record between L and R. The pivot is a copied key, for L = 0 and R = 6
    // that of record 3, so swaps cannot change it. Equal keys stop both scans and are swapped too,
    // which keeps i and j inside the range.
    void rendez(std::int64_t L, std::int64_t R) {
        const std::string pivot = kulcs((L + R) / 2);
        std::int64_t i = L, j = R;
        do {
            while (kulcs(i) < pivot) ++i;
            while (kulcs(j) > pivot) --j;
            if (i <= j) {
                csere(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (L < j) rendez(L, j);
        if (i < R) rendez(i, R);
    }
};

bool kezd(const Szoveg<8>& k, const char* p) { return k.raw().starts_with(p); }

void naivGyujtes(int honap, bool jvTabla) {
    const std::string y = masolatEvKonyvtar(EvSzam), mm = ketJegy(honap);
    // Year and month as fixed-width text, "2025.05" for month 5, so comparing strings compares
    // dates: "2024.01" is smaller.
    const std::string ho = EvSzam + "." + mm;
    {
        RecordFile m(sizeof(MUNKAtype));
        m.assign(MUNKAutvonal());
        // hozzaad adds to whatever the file holds, so without this a repeated run would double the
        // amounts.
        m.replaceAll(std::vector<MUNKAtype>{});
        m.close();
    }
    Naiv n;
    Fajl berd(sizeof(JRtype), pathJoin({y, "BERD" + mm + ".DTA"}));
    Fajl berj(sizeof(BJtype), pathJoin({y, "BERJ" + mm + ".DTA"}));
    Fajl dolg(sizeof(DRtype), pathJoin({y, "DOLGADAT.DTA"}));
    Fajl jvf(sizeof(JVtype), pathJoin({y, "JOGVISZ.DTA"}));
    Fajl bank(sizeof(DBtype), pathJoin({y, "DOLGBANK.DTA"}));
    Fajl tkm(sizeof(TKMtype), pathJoin({ProgramKonyvtar, CegKonyvtar, "TARTKOTMOZG.DTA"}));
    JOGVMUNKnyitas();
    if (jvTabla) {
        DRtype dr;
        JVtype jv;
        for (std::int64_t d = 0; dolg.olvas(d, dr); ++d)
            for (std::int64_t j = 0; jvf.olvas(j, jv); ++j) {
                // Keeps active relationships that overlap the month: started in it or earlier, and
                // either without an end or ended in it or later.
                if (jv.ssz != dr.ssz || !jv.aktiv || evHonap(jv.belep.raw()) > ho) continue;
                if (!uresDatum(jv.kilep.raw()) && evHonap(jv.kilep.raw()) < ho) continue;
                // The load below gets just a date, so the relationship has to be in the global
                // JVrek first; the result is then read from JVMrek.
                JVrek = jv;
                JVMbetoltesDatumra(ho + ".31");
                std::string kk = Levag(JVMrek.ktsghely.get());
                // A cost centre field holding the empty-date text counts as empty, so kk passes
                // over it.
                if (kk == Levag(URES_DATUM)) kk.clear();
                n.tabla.push_back({dr.ssz, jv.jvssz, Levag(JVMrek.mhirsz.get()), kk, "", 100});
            }
    }
    JOGVMUNKfile.close();
    // Positions of the results whose sick pay has been handled. It comes off the first 1101, 1181
    // or 1182 row of a result, and later rows keep their full value. A row of 1005.333 with sick
    // pay of 10000.5 becomes -8995.17 after rounding.
    std::set<std::int64_t> levonva;
    JRtype jr;
    for (std::int64_t i = 0; berd.olvas(i, jr); ++i) {
        double ertek = jr.sz_ert;
        if (kezd(jr.kod, "1101") || kezd(jr.kod, "1181") || kezd(jr.kod, "1182")) {
            BJtype bj;
            for (std::int64_t k = 0; berj.olvas(k, bj); ++k)
                if (bj.ssz == jr.ssz && bj.jvssz == jr.jvssz && bj.hanyadik == jr.hanyadik) {
                    if (levonva.insert(k).second && bj.betegsz != 0) ertek -= bj.betegsz;
                    break;
                }
        }
        ertek = Kerekit(2, ertek);
        if (ertek == 0 || kezd(jr.kod, "6200") || kezd(jr.kod, "45")) continue;
        n.hozzaad(toUtf8(jr.kod.raw().substr(0, 8)), toUtf8(jr.nev.raw().substr(0, 50)), ertek,
                  n.kk(jr.ssz, jr.jvssz, true), n.s(jr.ssz, jr.jvssz), n.f(jr.ssz, jr.jvssz));
    }
    const std::string vege = ho + "." + ketJegy(HonapNapjai(2025, honap));
    BJtype bj;
    for (std::int64_t i = 0; berj.olvas(i, bj); ++i) {
        const double f = n.f(bj.ssz, bj.jvssz), s = n.s(bj.ssz, bj.jvssz);
        if (bj.efjell == 0) {
            // Payments minus deductions; the items with a minus sign inside the second bracket are
            // added back. With brutto 200005, TBjarUj 37000.925, szjam 30000.75 and the rest zero,
            // N is 133003.325.
            const double N = (bj.nettohoz + bj.brutto + bj.kifizj) -
                             (bj.TBjarUj + bj.nyugdd + bj.egbiztd + bj.MNYP - bj.csalkedvjar_t +
                              bj.szjam + bj.szjak - bj.szjakem - bj.szjakek + bj.MEPJD +
                              bj.EKHOdolg + bj.egyeble + bj.LevSzocho);
            bool tilt = false;
            JVtype jv;
            for (std::int64_t k = 0; jvf.olvas(k, jv); ++k)
                if (jv.ssz == bj.ssz && jv.jvssz == bj.jvssz) {
                    tilt = jv.banktilt;
                    break;
                }
            std::vector<DBtype> sz;
            DBtype db;
            // Accounts are matched by employee alone, so all relationships of one person use the
            // same ones. Validity is tested on the real last day of the month.
            for (std::int64_t k = 0; bank.olvas(k, db); ++k)
                if (db.ssz == bj.ssz && BankszamlaErvenyes(db, vege)) sz.push_back(db);
            if (!tilt && !sz.empty()) {
                double t = 0;
                // f is applied here and again in hozzaad; as it is 0 or 1, the second
                // multiplication changes nothing.
                for (double x : SzamlakraBontas(N, sz)) t += x * f;
                if (t != 0)
                    n.hozzaad(MUNKA_BANK, "Utalás bankszámlára", t, n.kk(bj.ssz, bj.jvssz, true), s,
                              f);
            }
        }
        const std::string kk = n.kk(bj.ssz, 0, false);
        // Each part is rounded before it is summed, and the order matters: 0.004 + 0.004 gives 0
        // this way, but 0.01 if the sum were rounded.
        auto r2 = [f](double x) { return Kerekit(2, x * f); };
        const double betegsz = r2(bj.betegsz), kifizj = r2(bj.kifizj);
        const double efo = kifizj + r2(bj.EFOejsz) + r2(bj.EFOdu) + r2(bj.EFOtulm) + r2(bj.EFOvas) +
                           r2(bj.EFOfizun);
        auto tetel = [&](const char* kod, const char* nev, double x) {
            if (x != 0) n.hozzaad(kod, nev, x, kk, s, f);
        };
        tetel(MUNKA_BETS, "Betegszabadság", betegsz);
        if (bj.efjell != 0) {
            if (kifizj != 0) tetel(MUNKA_EFKI, "Egyszerűsített foglalkoztatás kifizetés", efo);
            tetel(MUNKA_EFKT, "Egyszerűsített foglalkoztatás közteher", r2(bj.kozteher));
        }
        tetel(MUNKA_CAFSZJA, "Cafeteria SZJA", r2(bj.BerenKivSZJA) + r2(bj.EgyesMeghatSZJA));
        tetel(MUNKA_CAFSZOC, "Cafeteria szochó adó",
              r2(bj.BerenKivSzocho) + r2(bj.EgyesMeghatSzocho));
    }
    TKMtype t;
    for (std::int64_t i = 0; tkm.olvas(i, t); ++i) {
        if (t.honap != honap || t.ev != 2025 || !(t.osszeg > 0)) continue;
        const double f = n.f(t.ssz, t.jvssz);
        // Rounded to whole units, unlike the two decimals above, and booked with a fixed share of
        // 100 instead of s.
        const double x = Kerekit(0, t.osszeg * 100 / 100 * f);
        if (x != 0)
            n.hozzaad(MUNKA_TKOT, "Tartási kötelezettség / letiltás", x, n.kk(t.ssz, t.jvssz, true),
                      100, f);
    }
    if (n.munka.f.count() > 1) n.rendez(0, n.munka.f.count() - 1);
}

void BM_JogcimGyujtes_10000x10_Goal50xFasterPerRow(benchmark::State& st) {
    ev(10000);
    for (auto _ : st) JogcimGyujtes(HO, "", "", true, true);
    st.counters["rows_per_s"] =
        benchmark::Counter(100000.0 * st.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_JogcimGyujtes_10000x10_Goal50xFasterPerRow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_RekordonkentBaseline_2000x10(benchmark::State& st) {
    ev(2000);
    // The fast result has to be read into memory before the loop, because the baseline writes to
    // the same path. This run is outside the timed loop.
    JogcimGyujtes(HO, "", "", true, true);
    const std::string gyors = readFile(MUNKAutvonal());
    for (auto _ : st) naivGyujtes(HO, true);
    if (readFile(MUNKAutvonal()) != gyors) st.SkipWithError("MUNKA.DTA differs");
    st.counters["rows_per_s"] =
        benchmark::Counter(20000.0 * st.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RekordonkentBaseline_2000x10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
