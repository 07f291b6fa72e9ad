// The detailed labour list over a year. Goal: ReszletezoNyomt over 10 000
// relationships x 12 months (every month file read once, the figures of
// every relationship gathered through indexes) at least 50 times faster per
// relationship than the record-at-a-time way on 1 000: for every listed
// relationship the working-time file of every month read through for its
// records, and for each of them the payroll and pay-item files. Both give the
// same print file (checked on the 1 000, the run fails otherwise).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "reports/labour/MunkaugyiLista.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;
using namespace lbx::munkaugyi;
using Fajl = RekordonkentFajl;

// n relationships of every category, each with a payroll result, working
// time and two pay items in every month.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz)));
            const Integer jelleg = ssz % 13 == 0 ? 48 : (ssz % 17 == 0 ? 7 : 0);
            ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, jelleg, "2024.01.01"));
            JVMtype m = munkaadatRekord(ssz, 1, 1, "2024.01.01");
            m.mhirsz.set("1111");
            m.mido = ssz % 5 ? 1 : 2;
            m.fmod = ssz % 2;
            m.Hora = ssz % 10 == 0 ? 10 : 40;
            ev.munkaadatok.push_back(m);
            for (int ho = 1; ho <= 12; ++ho) {
                BJtype& b = ev.eredmeny(ho, ssz, 300000 + ssz);
                b.betegsz = ssz % 7 ? 0 : 12000;
                b.modszer = ssz % 19 == 0 ? 1 : 0;
                ev.sor(ho, ssz, "1191", 8000).szorzo = 2;
                ev.sor(ho, ssz, ssz % 3 ? "1153" : "8501", 10000).sz_ert = 10000;
                HMItype h = hmiHonap(ssz, 1, 1, 1, ho);
                for (HMIora& o : h.ora) o.ora = 8;
                ev.hmid[ho].push_back(h);
            }
        }
        ev.mindenHonap();
        ev.iras();
    }
    void beallit() {
        benchEvMappak(dir.path(), true);
        MaiDatum = "2025.12.20";
        szabvanyosFajlnevek();
    }
};

Ev& ev(int n) {
    static std::map<int, std::unique_ptr<Ev>> evek;
    std::unique_ptr<Ev>& e = evek[n];
    if (!e) e = std::make_unique<Ev>(n);
    e->beallit();
    return *e;
}

MunkaugyiErtekek parameter() {
    MunkaugyiErtekek e;
    e.CBkezdHo = 1;
    e.CBvegeHo = 12;
    e.EDatum = "2025.12.20";
    return e;
}

// The figures of one relationship, the month files read through for it.
ReszletezoOsszegek rekordonkent(const JVtype& jv) {
    ReszletezoOsszegek o;
    const std::string p = masolatEvKonyvtar(EvSzam);
    for (int m = 1; m <= 12; ++m) {
        Fajl hmid(sizeof(HMItype), haviFajl(p, "HMID", m));
        Fajl berj(sizeof(BJtype), haviFajl(p, "BERJ", m));
        Fajl berd(sizeof(JRtype), haviFajl(p, "BERD", m));
        HMItype h;
        for (std::int64_t i = 0; hmid.olvas(i, h); ++i) {
            if (h.ssz != jv.ssz || h.jvssz != jv.jvssz) continue;
            BJtype b;
            for (std::int64_t j = 0; berj.olvas(j, b); ++j) {
                if (b.ssz != h.ssz || b.jvssz != h.jvssz || b.hanyadik != h.hanyadik) continue;
                reszletezoEredmeny(o, b);
                JRtype t;
                for (std::int64_t k = 0; berd.olvas(k, t); ++k)
                    if (t.ssz == h.ssz && t.jvssz == h.jvssz && t.hanyadik == h.hanyadik)
                        reszletezoTetel(o, b, t);
                reszletezoOrak(o, h);
            }
        }
    }
    return o;
}

void relationshipsPerSecond(benchmark::State& st, int n) {
    st.counters["relationships_per_s"] =
        benchmark::Counter(static_cast<double>(n) * st.iterations(), benchmark::Counter::kIsRate);
}

void BM_ReszletezoNyomt_10000x12_Goal50xFasterPerRelationship(benchmark::State& st) {
    ev(10000);
    for (auto _ : st) ReszletezoNyomt(parameter());
    relationshipsPerSecond(st, 10000);
}
BENCHMARK(BM_ReszletezoNyomt_10000x12_Goal50xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_ReszletezoNyomtRecordAtATimeBaseline_1000x12(benchmark::State& st) {
    ev(1000);
    ReszletezoNyomt(parameter());
    const std::string nyomtat = readFile(NyomtatFile.path());
    for (auto _ : st) {
        reszletezoMasolatok(parameter());
        reszletezoNyomtatas(parameter(), rekordonkent);
    }
    if (readFile(NyomtatFile.path()) != nyomtat) st.SkipWithError("the print file differs");
    relationshipsPerSecond(st, 1000);
}
BENCHMARK(BM_ReszletezoNyomtRecordAtATimeBaseline_1000x12)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
