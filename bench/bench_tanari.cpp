// The teacher payroll workbook. Goal: TanariMunkafuzet over a whole year of
// 2 000 employees (a result each month, 8 pay-item rows per result; every
// month file read once and indexed) at least 20 times faster per employee
// and month than the record-at-a-time scans on 200 employees of the same
// shape: for every employee of every month the work copy of the results read
// record by record from its first record, and for every result the work data,
// the working-time records and the pay-item rows the same way. Both give the
// same workbook cells (values, formulas, formats, column widths, sheet
// names; checked on the 200 before the timing, the run stops otherwise). The
// whole export with the saving of the workbook is timed as well.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/FuzetEgyezes.h"
#include "bench/Meres.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Dolgozo.h"
#include "exchange/XLSexportErtekek.h"
#include "exchange/tanari/TanariXLSX.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Workbook.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;

constexpr int DB = 2000;
constexpr int LASSU_DB = 200;
const char* const KODOK[8] = {"1706", "12204", "11049", "1153", "11041", "110431", "11043", "1101"};

AllandoValaszUi csendes(true);

template <class T>
T nullas() {
    T r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    return r;
}

// A year of n employees, each with one relationship: a result every month
// (every tenth employee's work data begins in July, so its first half-year
// counts in F-J only), its working time and 8 pay-item rows.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        const std::string y = adatEvKonyvtar(EvSzam);
        std::vector<DRtype> dolgozok;
        std::vector<JVMtype> munkaadatok;
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            DRtype d = nullas<DRtype>();
            d.ssz = ssz;
            d.vez_nev1.set("Tanár");
            d.ker_nev1.set(std::to_string(ssz));
            d.okt_azon.set("x#" + std::to_string(1000 + ssz) + ";T;FT");
            dolgozok.push_back(d);
            munkaadatok.push_back(
                munkaadatRekord(ssz, 1, 1, ssz % 10 == 0 ? "2025.07.01" : "2024.01.01"));
        }
        rekordokIrasa(pathJoin({y, "DOLGADAT.DTA"}), dolgozok);
        rekordokIrasa(pathJoin({y, "JOGVMUNK.DTA"}), munkaadatok);
        for (int m = 1; m <= 12; ++m) {
            std::vector<BJtype> berj;
            std::vector<JRtype> berd;
            std::vector<HMItype> hmid;
            for (Integer ssz = n; ssz >= 1; --ssz) {  // the results in another order
                BJtype b = nullas<BJtype>();
                b.ssz = ssz;
                b.jvssz = 1;
                b.JVMssz = 1;
                b.hanyadik = 1;
                b.brutto = 400000 + ssz + m;
                b.szjam = 0.15 * b.brutto;
                b.TBjarUj = 0.185 * b.brutto;
                b.SzocAdo = 0.13 * b.brutto;
                b.tavoldij = 2000.25 + m;
                berj.push_back(b);
                HMItype h = nullas<HMItype>();
                h.ssz = ssz;
                h.jvssz = 1;
                h.JVMssz = 1;
                h.hanyadik = 1;
                h.munkanap = 21;
                for (int k = 0; k < 11; ++k) h.szamlalo[k] = k + m;
                hmid.push_back(h);
                for (int k = 0; k < 8; ++k) {
                    JRtype r = nullas<JRtype>();
                    r.ssz = ssz;
                    r.jvssz = 1;
                    r.JVMssz = 1;
                    r.hanyadik = 1;
                    r.kod.set(KODOK[k]);
                    r.sz_ert = 1000.5 * (k + 1) + ssz % 97;
                    berd.push_back(r);
                }
            }
            rekordokIrasa(haviFajl(y, "BERJ", m), berj);
            rekordokIrasa(haviFajl(y, "BERD", m), berd);
            rekordokIrasa(haviFajl(y, "HMID", m), hmid);
        }
        std::printf("%d employees x 12 months, %d pay-item rows a month\n", n, 8 * n);
    }
    void beallit() {
        benchEvMappak(dir.path());
        MaiDatum = "2025.12.20";
        setUi(&csendes);
        makeFolders(pathJoin({dir.path(), "ki"}));
    }
    XLSexportErtekek ertekek() const {
        return {
            .EUtvonal = pathJoin({dir.path(), "ki"}), .Efilenev = "Tanari.xlsx", .CBidoszak = 13};
    }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

// --- The record-at-a-time scans ---------------------------------------------

class RekordonkentForras : public TanariForras {
  public:
    RekordonkentForras() : jvm_(sizeof(JVMtype), tanariJogvmunk()) {}
    void honap(int m) override {
        berj_ = std::make_unique<RekordonkentFajl>(sizeof(BJtype), tanariBerjMunka(m));
        berd_ = std::make_unique<RekordonkentFajl>(sizeof(JRtype), tanariMasolat("BERD", m));
        hmid_ = std::make_unique<RekordonkentFajl>(sizeof(HMItype), tanariMasolat("HMID", m));
    }
    void eredmenyek(Integer ssz, const std::function<void(const BJtype&)>& f) override {
        BJtype b;
        for (std::int64_t i = 0; berj_->olvas(i, b); ++i)
            if (b.ssz == ssz) f(b);
    }
    const JVMtype* munkaadat(Integer ssz, Integer jvssz, Integer JVMssz) override {
        for (std::int64_t i = 0; jvm_.olvas(i, m_); ++i)
            if (m_.ssz == ssz && m_.jvssz == jvssz && m_.JVMssz == JVMssz) return &m_;
        return nullptr;
    }
    const HMItype* munkaido(const BJtype& b) override {
        for (std::int64_t i = 0; hmid_->olvas(i, h_); ++i)
            if (azonos(h_, b)) return &h_;
        return nullptr;
    }
    std::array<double, 8> csoportok(const BJtype& b) override {
        std::array<double, 8> s{};
        JRtype r;
        for (std::int64_t i = 0; berd_->olvas(i, r); ++i) {
            if (!azonos(r, b)) continue;
            const int cs = TanariCsoport(r.kod.get());
            if (cs >= 0) s[cs] += r.sz_ert;
        }
        return s;
    }

  private:
    template <class R>
    static bool azonos(const R& r, const BJtype& b) {
        return r.ssz == b.ssz && r.jvssz == b.jvssz && r.JVMssz == b.JVMssz &&
               r.hanyadik == b.hanyadik;
    }
    RekordonkentFajl jvm_;
    std::unique_ptr<RekordonkentFajl> berj_, berd_, hmid_;
    JVMtype m_{};
    HMItype h_{};
};

// --- The runs -------------------------------------------------------------

bench::Legjobb gyorsIdo, alapIdo;

void gyors(Workbook& wb, const Ev& e) {
    TanariMunkafuzet(wb, e.ertekek(), *indexeltTanariForras());
}

void rekordonkent(Workbook& wb, const Ev& e) {
    RekordonkentForras forras;
    TanariMunkafuzet(wb, e.ertekek(), forras);
}

void BM_TanariMunkafuzet_2000x12_Goal20xFasterPerEmployeeMonth(benchmark::State& st) {
    Ev& e = ev(DB);
    for (auto _ : st) {
        Workbook wb;
        const bench::Ido i = bench::meres([&] { gyors(wb, e); });
        gyorsIdo.be(i);
        st.SetIterationTime(i.fal);
    }
    st.counters["rows_per_s"] = benchmark::Counter(12.0 * DB * static_cast<double>(st.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TanariMunkafuzet_2000x12_Goal20xFasterPerEmployeeMonth)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_TanariXLSXbe_2000x12_WithSaving(benchmark::State& st) {
    Ev& e = ev(DB);
    for (auto _ : st)
        if (!TanariXLSXbe(e.ertekek())) bench::elteres("TanariXLSXbe failed");
}
BENCHMARK(BM_TanariXLSXbe_2000x12_WithSaving)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RekordonkentBaseline_200x12(benchmark::State& st) {
    Ev& e = ev(LASSU_DB);
    {
        // Both ways over the same year, checked before anything is timed.
        Workbook a, b;
        gyors(a, e);
        rekordonkent(b, e);
        bench::egyezoFuzetek(a, b, 12 * LASSU_DB + 5, 35);
        a.selectSheet(1);
        const Workbook::Cell* t = a.cell(2 + 12 * LASSU_DB + 2, 5);  // F of the total row
        if (!t || t->kind != Workbook::Kind::Formula)
            bench::elteres("the workbook of the benchmark year has no total row");
    }
    for (auto _ : st) {
        Workbook wb;
        const bench::Ido i = bench::meres([&] { rekordonkent(wb, e); });
        alapIdo.be(i);
        st.SetIterationTime(i.fal);
    }
    st.counters["rows_per_s"] = benchmark::Counter(
        12.0 * LASSU_DB * static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RekordonkentBaseline_200x12)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("TanariMunkafuzet", "employee and month", gyorsIdo, 12.0 * DB, alapIdo,
                           12.0 * LASSU_DB, 20);
    });
}
