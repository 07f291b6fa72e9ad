// The payroll register of a month. Goal: Berjegyzek2025 over 10 000 results
// (two bank accounts and 8 pay-item rows each; every file read once and
// indexed) at least 20 times faster per result than the record-at-a-time way
// on 2 000: the relationship, the employee, the pay-item rows, the deduction
// movements and the working-time record searched from the start of their
// files for every result, the work data loaded by JVMbetoltesDatumra and the
// bank-account file opened and read for every result. Both give the same
// print file (checked on the 2 000; the run fails otherwise).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/relations/JogviszonyAdatok.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/register/Berjegyzek.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;

// A March of n results in its own folders.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        // Every fifth relationship is created with 7 instead of 0, and every fiftieth has a
        // deduction movement of 5000 for March 2025, so a year of 2 000 has 40 of them. The other
        // results exercise the case where no deduction is found.
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz)));
            ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, ssz % 5 == 0 ? 7 : 0, "2024.01.01"));
            JVMtype m = munkaadatRekord(ssz, 1, 1, "2024.01.01");
            m.mhirsz.set("1111");
            ev.munkaadatok.push_back(m);
            BJtype& bj = ev.eredmeny(3, ssz, 300000 + ssz);
            bj.TBjarUj = 55500;
            bj.szjam = 45000;
            bj.SzocAlap = 300000;
            bj.SzocAdo = 39000;
            bj.KIVAa = 300000;
            for (const char* kod :
                 {"1101", "1181", "11011", "1220411", "1254", "1401", "4101", "1803"})
                ev.sor(3, ssz, kod, 1000 + ssz % 7);
            ev.bankszamlak.push_back(bankszamlaRekord(ssz, 0, 60));
            ev.bankszamlak.push_back(bankszamlaRekord(ssz, 10000));
            if (ssz % 50 == 0) ev.levonasok.push_back(levonasRekord(ssz, 1, 2025, 3, 5000));
        }
        ev.mindenHonap();
        ev.iras();
        ev.masolatIras();
    }
    // These settings are global to the process, so they are applied before the files are built and
    // again whenever ev() hands out a year, because the other year may have been set up in
    // between.
    void beallit() {
        benchEvMappak(dir.path());
        CONFIGrek.adomod = 1;
        CONFIGrek.kivakezd.setRaw("2025.01.01");
        CONFIGrek.kivavege.setRaw(URES_DATUM);
    }
};

// Global so that the address given to setUi stays valid for the whole run.
AllandoValaszUi csendes(true);

// Each year is built on first use and kept. Only 10000 selects the first slot; any other n shares
// the second, whose size is fixed by the first call, so a further size needs a slot of its own.
Ev& ev(int n) {
    static std::unique_ptr<Ev> tiz, ket;
    std::unique_ptr<Ev>& e = n == 10000 ? tiz : ket;
    setUi(&csendes);
    if (!e) e = std::make_unique<Ev>(n);
    e->beallit();
    return *e;
}

// The month is tied to the rest of the file: the fixture puts its results in month 3, and
// RekordonkentForras names BERD03.DTA, the HMID file of month 3 and the 2025/3 deductions
// directly. Change them together.
szerzodes::BJertekek marcius() {
    szerzodes::BJertekek p;
    p.CBHonap = 3;
    p.ENyomtDatum = "2025.04.10";
    return p;
}

// --- The record-at-a-time way -----------------------------------------------

class RekordonkentForras : public BerjegyzekForras {
  public:
    // The copying and opening happen here, and the benchmark creates the source inside its loop,
    // so they count in the measured time. masol() uses p_, which therefore has to stay declared
    // before the readers, as members are initialised in the order of declaration.
    RekordonkentForras()
        : p_(masolatEvKonyvtar(EvSzam)),
          jv_(sizeof(JVtype), masol("JOGVISZ.DTA")),
          dr_(sizeof(DRtype), masol("DOLGADAT.DTA")),
          jr_(sizeof(JRtype), masol("BERD03.DTA")),
          tkm_(sizeof(TKMtype), cegMasolat()),
          hmi_(sizeof(HMItype), haviFajl(adatEvKonyvtar(EvSzam), "HMID", 3)) {
        masol("JOGVMUNK.DTA");
        // The work data goes through the global JOGVMUNKfile instead of a reader of this class,
        // and stays open until the destructor closes it.
        JOGVMUNKfile.assign(pathJoin({p_, "JOGVMUNK.DTA"}));
        JOGVMUNKnyitas();
    }
    ~RekordonkentForras() override { JOGVMUNKfile.close(); }

    // The returned reference is to bj_, which the next call refills, so results of two months
    // cannot be held at once.
    const std::vector<BJtype>& eredmenyek(int m) override {
        bj_ = protokollRekordok<BJtype>(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", m), IOHiba);
        return bj_;
    }
    // The pointer leads to a buffer that the next call overwrites. jogviszony, dolgozo and
    // munkaido have separate buffers, so one record of each kind can be held together. After a
    // failed search the buffer holds an unrelated record, and only the null return tells.
    const JVtype* jogviszony(Integer ssz, Integer jvssz) override {
        for (std::int64_t i = 0; jv_.olvas(i, jvRek_); ++i)
            if (jvRek_.ssz == ssz && jvRek_.jvssz == jvssz) return &jvRek_;
        return nullptr;
    }
    const DRtype* dolgozo(Integer ssz) override {
        for (std::int64_t i = 0; dr_.olvas(i, drRek_); ++i)
            if (drRek_.ssz == ssz) return &drRek_;
        return nullptr;
    }
    JVMtype munkaadat(const JVtype& jv, const std::string& datum) override {
        // JVMbetoltesDatumra takes just the date, so the relationship is handed over in the global
        // JVrek first and the answer is taken from JVMrek as a copy.
        JVrek = jv;
        JVMbetoltesDatumra(datum);
        return JVMrek;
    }
    std::vector<JRtype> sorok(const BJtype& bj) override {
        std::vector<JRtype> s;
        JRtype r;
        // The whole file is read for each result, and the rows keep their file order. No month is
        // compared because the file belongs to March.
        for (std::int64_t i = 0; jr_.olvas(i, r); ++i)
            if (r.ssz == bj.ssz && r.jvssz == bj.jvssz && r.hanyadik == bj.hanyadik) s.push_back(r);
        return s;
    }
    std::vector<double> levonasok(const BJtype& bj) override {
        std::vector<double> s;
        TKMtype t;
        // Here the year and month are compared as well, and movements of zero or less are left
        // out. For ssz 50 the list is {5000}, for 51 it is empty.
        for (std::int64_t i = 0; tkm_.olvas(i, t); ++i)
            if (t.ssz == bj.ssz && t.jvssz == bj.jvssz && t.hanyadik == bj.hanyadik &&
                t.ev == 2025 && t.honap == 3 && t.osszeg > 0)
                s.push_back(t.osszeg);
        return s;
    }
    std::vector<DBtype> szamlak(Integer ssz) override {
        // Opened anew for every call, unlike the readers kept as members: this is the per-result
        // opening that the baseline stands for.
        RekordonkentFajl db(sizeof(DBtype), pathJoin({adatEvKonyvtar(EvSzam), "DOLGBANK.DTA"}));
        std::vector<DBtype> s;
        DBtype r;
        for (std::int64_t i = 0; db.olvas(i, r); ++i)
            if (r.ssz == ssz) s.push_back(r);
        return s;
    }
    const HMItype* munkaido(const BJtype& bj) override {
        // All four keys have to agree, so a second result in the month, or one on another work
        // data, does not pick up this record.
        for (std::int64_t i = 0; hmi_.olvas(i, hmiRek_); ++i)
            if (hmiRek_.ssz == bj.ssz && hmiRek_.jvssz == bj.jvssz && hmiRek_.JVMssz == bj.JVMssz &&
                hmiRek_.hanyadik == bj.hanyadik)
                return &hmiRek_;
        return nullptr;
    }

  private:
    std::string masol(const std::string& nev) {
        FileHelyire(pathJoin({adatEvKonyvtar(EvSzam), nev}), true);
        return pathJoin({p_, nev});
    }
    // Static, since it needs no member: the deduction file is copied at company level, outside the
    // year folder p_.
    static std::string cegMasolat() {
        FileHelyire(szintUtvonal(Szint::C, "TARTKOTMOZG.DTA"), true);
        return pathJoin({ProgramKonyvtar, CegKonyvtar, "TARTKOTMOZG.DTA"});
    }
    std::string p_;
    RekordonkentFajl jv_, dr_, jr_, tkm_, hmi_;
    std::vector<BJtype> bj_;
    JVtype jvRek_{};
    DRtype drRek_{};
    HMItype hmiRek_{};
};

void BM_Berjegyzek_10000_Goal20xFasterPerResult(benchmark::State& st) {
    ev(10000);
    for (auto _ : st) Berjegyzek2025(marcius());
    st.counters["results_per_s"] =
        benchmark::Counter(10000.0 * st.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Berjegyzek_10000_Goal20xFasterPerResult)->Unit(benchmark::kMillisecond)->Iterations(3);

// The indexed register is printed once before the timing and its file read into gyors, because the
// slow runs write to the same path. The comparison after the loop sees the last run's file, and a
// difference marks the benchmark as failed.
void BM_RekordonkentBaseline_2000(benchmark::State& st) {
    ev(2000);
    Berjegyzek2025(marcius());
    const std::string gyors = readFile(NyomtatFile.path());
    for (auto _ : st) {
        RekordonkentForras forras;
        Berjegyzek2025(marcius(), forras);
    }
    if (readFile(NyomtatFile.path()) != gyors) st.SkipWithError("the print files differ");
    st.counters["results_per_s"] =
        benchmark::Counter(2000.0 * st.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RekordonkentBaseline_2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// No ratio is printed here; the goal is read by dividing the two results_per_s counters, which
// already allow for the different sizes.
BENCHMARK_MAIN();
