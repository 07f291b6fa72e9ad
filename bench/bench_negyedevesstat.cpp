// The headcount and earnings statistics over the year. Goal: NegyedevesStat
// for the year over 10 000 relationships x 12 months (every month file read
// once, the records found through indexes) at least 50 times faster per
// relationship than the record-at-a-time search on 1 000: every pay-item row
// looking up its relationship, work data and working time from the start of
// their files, every relationship its employee, and its payroll results and
// working time from the start of the month's files. Both give the same print
// file (checked on the 1 000, the run fails otherwise).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/relations/JogviszonyAdatok.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/NegyedevesStat.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;
using Fajl = RekordonkentFajl;

// A company year of n relationships of every category, each with a payroll,
// two pay-item rows and its working time in every month.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        bench::jogviszonyok(ev, n, [](Integer ssz, DRtype& d, JVtype& jv, JVMtype& m) {
            d = nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz));
            if (ssz % 9 == 0) d.allamp.set("DE");
            if (ssz % 2 == 0) d.neme = 2;
            jv.jelleg = ssz % 13 == 0 ? 48 : (ssz % 29 == 0 ? 16 : 0);
            bench::munkaugyiKeverek(m, ssz);
        });
        for (int h = 1; h <= 12; ++h) {
            HMItype minta = hmiHonap(0, 1, 1, 1, h);
            for (HMIora& o : minta.ora) o.ora = 8;
            HMItype beteg = minta;
            napKod(beteg, 1, 30, 7);
            auto& berj = ev.berj[h];
            auto& berd = ev.berd[h];
            auto& hmid = ev.hmid[h];
            berj.reserve(static_cast<std::size_t>(n));
            berd.reserve(static_cast<std::size_t>(2 * n));
            hmid.reserve(static_cast<std::size_t>(n));
            for (Integer ssz = 1; ssz <= n; ++ssz) {
                BJtype b = berjRekord(ssz, 1, 1, 1);
                b.brutto = 300000 + ssz;
                b.modszer = ssz % 23 == 0 ? 1 : 0;
                berj.push_back(b);
                berd.push_back(berdSor(ssz, 1, 1, 1, "1101", 300000 + ssz));
                JRtype r = berdSor(ssz, 1, 1, 1, ssz % 3 ? "1153" : "1221", 10000);
                if (ssz % 7 == 0) {
                    r.kod.set("1191    ");
                    r.szorzo = 2;
                }
                berd.push_back(r);
                HMItype m = ssz % 17 == 0 ? beteg : minta;
                m.ssz = ssz;
                hmid.push_back(m);
            }
        }
        ev.mindenHonap();
        ev.iras();
    }
    void beallit() {
        bench::evBeallitas(dir, {.egyMappa = true, .maiDatum = "2025.05.10", .csendes = false});
    }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

// The look-ups of a record at a time, each from the start of its file; the
// year-end work data from the whole work-data file for every relationship.
class Rekordonkent : public NegyedevesAdatok {
  public:
    Rekordonkent()
        : dolg_(sizeof(DRtype), pathJoin({masolatEvKonyvtar(EvSzam), "DOLGADAT.DTA"})),
          jv_(sizeof(JVtype), pathJoin({masolatEvKonyvtar(EvSzam), "JOGVISZ.DTA"})),
          jvm_(sizeof(JVMtype), pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"})) {}
    const DRtype* dolgozoja(Integer ssz) override {
        for (std::int64_t i = 0; dolg_.olvas(i, dr_); ++i)
            if (dr_.ssz == ssz) return &dr_;
        return nullptr;
    }
    JVMtype evVegiMunkaadat(const JVtype& jv) override {
        return JVMdatumra(munkaadatok_.data(), munkaadatok_.size(), jv, EvSzam + ".12.31");
    }
    void honap(int m) override {
        const std::string y = masolatEvKonyvtar(EvSzam);
        berd_ = std::make_unique<Fajl>(sizeof(JRtype), haviFajl(y, "BERD", m));
        berj_ = std::make_unique<Fajl>(sizeof(BJtype), haviFajl(y, "BERJ", m));
        hmid_ = std::make_unique<Fajl>(sizeof(HMItype), haviFajl(y, "HMID", m));
    }
    std::int64_t tetelSzama() override { return berd_->f.count(); }
    const JRtype& tetel(std::int64_t i) override {
        berd_->olvas(i, jr_);
        return jr_;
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
    const HMItype* munkaideje(const LetszamKulcs& k) override {
        for (std::int64_t i = 0; hmid_->olvas(i, h_); ++i)
            if (letszamKulcs(h_) == k) return &h_;
        return nullptr;
    }
    void eredmenyei(Integer ssz, Integer jvssz, std::vector<BJtype>& ki) override {
        ki.clear();
        BJtype b;
        for (std::int64_t i = 0; berj_->olvas(i, b); ++i)
            if (b.ssz == ssz && b.jvssz == jvssz) ki.push_back(b);
    }

  private:
    Fajl dolg_, jv_, jvm_;
    std::unique_ptr<Fajl> berd_, berj_, hmid_;
    DRtype dr_{};
    JVtype jv_r_{};
    JVMtype jvm_r_{};
    JRtype jr_{};
    HMItype h_{};
};

void rekordonkentNegyedevesStat() {
    RiportFutas futas;
    NegyedevesStatEredmeny r;
    {
        Rekordonkent forras;
        for (int m = 1; m <= 12; ++m) negyedevesHonapElokeszites(m);
        r = negyedevesStatGyujtes(1, 12, {}, forras, futas);
    }
    NegyedevesStatNyomtatas(0, false, r);
    futas.vege();
}

bench::Legjobb gyors, alap;

void BM_NegyedevesStatYear_10000_Goal50xFasterPerRelationship(benchmark::State& st) {
    ev(10000);
    bench::idozitve(st, gyors, 10000, [] { NegyedevesStat(0, {}); });
}
BENCHMARK(BM_NegyedevesStatYear_10000_Goal50xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

void BM_NegyedevesStatYearRecordAtATimeBaseline_1000(benchmark::State& st) {
    ev(1000);
    NegyedevesStat(0, {});
    const std::string nyomtat = readFile(NyomtatFile.path());
    bench::idozitve(st, alap, 1000, rekordonkentNegyedevesStat);
    bench::egyezoFajl(NyomtatFile.path(), nyomtat, "the print file");
}
BENCHMARK(BM_NegyedevesStatYearRecordAtATimeBaseline_1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("NegyedevesStat (year)", "relationship", gyors, 10000, alap, 1000, 50);
    });
}
