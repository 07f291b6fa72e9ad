// The monthly labour report over one month. Goal: HaviStat over 10 000
// relationships (every month file read once, the records found through
// indexes) at least 50 times faster per relationship than the record-at-a-
// time look-ups on 1 000: for every working-time record the work data, the
// relationship and the employee searched from the start of their files, the
// payroll file read through for the record's results and the pay-item file
// for each result's rows. Both give the same print file and tfmunka.txt
// (checked on the 1 000, the run fails otherwise).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/HaviStat.h"
#include "reports/labour/HaviStatKozos.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;
using Fajl = RekordonkentFajl;

constexpr int HONAP = 4;

// A company year of n relationships with working time, a payroll and pay
// items in April, of every category.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        bench::jogviszonyok(ev, n, [&](Integer ssz, DRtype& d, JVtype& jv, JVMtype& m) {
            d = bench::dolgozo(ssz, ssz % 4 ? "1980.01.01" : "2003.01.01");
            if (ssz % 9 == 0) d.allamp.set("DE");
            jv.jelleg = ssz % 13 == 0 ? 48 : (ssz % 29 == 0 ? 16 : 0);
            bench::munkaugyiKeverek(m, ssz);
            BJtype& b = ev.eredmeny(HONAP, ssz, 300000 + ssz);
            b.betegsz = ssz % 7 ? 0 : 12000;
            ev.sor(HONAP, ssz, "1101", 300000 + ssz).sz_ert = 300000 + ssz;
            ev.sor(HONAP, ssz, ssz % 3 ? "1153" : "8501", 10000).sz_ert = 10000;
            HMItype h = hmiHonap(ssz, 1, 1, 1, HONAP);
            if (ssz % 17 == 0) napKod(h, 1, 30, 7);
            ev.hmid[HONAP].push_back(h);
        });
        ev.mindenHonap();
        ev.iras();
        ev.masolatIras();
    }
    void beallit() { bench::evBeallitas(dir, {.maiDatum = "2025.05.10", .csendes = false}); }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

HStatErtekek parameter() {
    HStatErtekek p;
    p.CBhonap = HONAP;
    p.EDatum = "2025.05.10";
    p.CBreszletes = true;
    return p;
}

// The look-ups of a record at a time, each from the start of its file.
class Rekordonkent : public HaviStatForras {
  public:
    Rekordonkent()
        : hmid_(sizeof(HMItype), haviFajl(adatEvKonyvtar(EvSzam), "HMID", HONAP)),
          berj_(sizeof(BJtype), haviFajl(adatEvKonyvtar(EvSzam), "BERJ", HONAP)),
          berd_(sizeof(JRtype), haviFajl(masolatEvKonyvtar(EvSzam), "BERD", HONAP)),
          dolg_(sizeof(DRtype), pathJoin({masolatEvKonyvtar(EvSzam), "DOLGADAT.DTA"})),
          jv_(sizeof(JVtype), pathJoin({masolatEvKonyvtar(EvSzam), "JOGVISZ.DTA"})),
          jvm_(sizeof(JVMtype), pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"})) {}
    std::int64_t munkaidoSzama() override { return hmid_.f.count(); }
    const HMItype& munkaido(std::int64_t i) override {
        hmid_.olvas(i, h_);
        return h_;
    }
    const DRtype* dolgozoja(Integer ssz) override {
        for (std::int64_t i = 0; dolg_.olvas(i, dr_); ++i)
            if (dr_.ssz == ssz) return &dr_;
        return nullptr;
    }
    const JVtype* jogviszonya(Integer ssz, Integer jvssz) override {
        for (std::int64_t i = 0; jv_.olvas(i, jv_r_); ++i)
            if (jv_r_.ssz == ssz && jv_r_.jvssz == jvssz) return &jv_r_;
        return nullptr;
    }
    const JVMtype* munkaadata(Integer ssz, Integer jvssz, Integer JVMssz) override {
        for (std::int64_t i = 0; jvm_.olvas(i, jvm_r_); ++i)
            if (jvm_r_.ssz == ssz && jvm_r_.jvssz == jvssz && jvm_r_.JVMssz == JVMssz)
                return &jvm_r_;
        return nullptr;
    }
    void eredmenyei(const HMItype& h, std::vector<BJtype>& ki) override {
        ki.clear();
        BJtype b;
        for (std::int64_t i = 0; berj_.olvas(i, b); ++i)
            if (b.ssz == h.ssz && b.jvssz == h.jvssz && b.hanyadik == h.hanyadik) ki.push_back(b);
    }
    void tetelei(const BJtype& b, std::vector<JRtype>& ki) override {
        ki.clear();
        JRtype r;
        for (std::int64_t i = 0; berd_.olvas(i, r); ++i)
            if (r.ssz == b.ssz && r.jvssz == b.jvssz && r.hanyadik == b.hanyadik) ki.push_back(r);
    }

  private:
    Fajl hmid_, berj_, berd_, dolg_, jv_, jvm_;
    HMItype h_{};
    DRtype dr_{};
    JVtype jv_r_{};
    JVMtype jvm_r_{};
};

void rekordonkentHaviStat() {
    const HStatErtekek p = parameter();
    RiportFutas futas;
    haviStatElokeszites(futas, HONAP, false);
    HaviStatEredmeny e;
    {
        Rekordonkent forras;
        e = haviStatGyujtes(p, forras, futas);
    }
    tfmunkaIras(e.munkafajl);
    HaviStatNyomtatas(p, e);
    futas.vege();
}

bench::Legjobb gyors, alap;

void BM_HaviStat_10000_Goal50xFasterPerRelationship(benchmark::State& st) {
    ev(10000);
    bench::idozitve(st, gyors, 10000, [] { HaviStat(parameter()); });
}
BENCHMARK(BM_HaviStat_10000_Goal50xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_HaviStatRecordAtATimeBaseline_1000(benchmark::State& st) {
    ev(1000);
    HaviStat(parameter());
    const std::string nyomtat = readFile(NyomtatFile.path());
    const std::string munka = readFile(tfmunkaUtvonal());
    bench::idozitve(st, alap, 1000, rekordonkentHaviStat);
    bench::egyezoFajl(NyomtatFile.path(), nyomtat, "the print file");
    bench::egyezoFajl(tfmunkaUtvonal(), munka, "tfmunka.txt");
}
BENCHMARK(BM_HaviStatRecordAtATimeBaseline_1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("HaviStat", "relationship", gyors, 10000, alap, 1000, 50);
    });
}
