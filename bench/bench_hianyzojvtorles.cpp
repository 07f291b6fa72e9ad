// The year-wide clean-up of the stored payroll records without a
// relationship. Goal: HianyzoJVtorles over 12 months of 10 000 results and
// 100 000 item rows each (every month file read once, the keys and the
// master files in hash sets) at least 50 times faster per result than the
// record-at-a-time way on 1 000 results a month: for every key of the item
// rows the month's results searched from the start of their file and, for
// each result checked, the work data, relationship and employee searched
// from the start of theirs; for every working-time record the remaining
// results searched again. Both leave the same files (checked on the 1 000,
// the run fails otherwise).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/files/Atsorolas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "platform/Paths.h"
#include "reports/labour/TaroltJavitas.h"
#include "tests/reports/TaroltFajlok.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;
namespace fs = std::filesystem;
using Fajl = RekordonkentFajl;

constexpr int SOROK = 10;  // item rows of a result

// A company year of n employees with one relationship and work data each; in
// every month a result of each with ten rows and its working time. Every
// 40th employee lost the relationship (result, rows and working time go);
// the rows of every 55th carry a serial without result (the rows go, the
// result without rows stays); every 30th has the working time of a month not
// computed yet (serial 0, kept while the relationship exists), every 45th
// working time of a serial without result.
struct Ev {
    TempDir dir;
    std::string minta;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz),
                                               std::to_string(8400000000LL + ssz), "1980.01.01"));
            if (ssz % 40) ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, 0, "2024.01.01"));
            ev.munkaadatok.push_back(munkaadatRekord(ssz, 1, 1, "2024.01.01"));
        }
        ev.iras();
        ev.masolatIras();
        const std::string y = adatEvKonyvtar(EvSzam);
        for (int m = 1; m <= 12; ++m) {
            std::vector<BJtype> berj;
            std::vector<JRtype> berd;
            std::vector<HMItype> hmid;
            for (Integer ssz = 1; ssz <= n; ++ssz) {
                BJtype b = berjRekord(ssz, 1, 1, 1);
                b.brutto = 300000 + ssz;
                berj.push_back(b);
                const Integer sorHanyadik = ssz % 55 ? 1 : 2;
                for (int k = 0; k < SOROK; ++k)
                    berd.push_back(
                        berdSor(ssz, 1, 1, sorHanyadik, k ? "4101" : "1101", 1000 * k + ssz));
                hmid.push_back(hmiHonap(ssz, 1, 1, 1, m));
                if (ssz % 30 == 0) hmid.push_back(hmiHonap(ssz, 1, 1, 0, m));
                if (ssz % 45 == 0) hmid.push_back(hmiHonap(ssz, 1, 1, 2, m));
            }
            hozzafuz(haviFajl(y, "BERJ", m), berj);
            hozzafuz(haviFajl(y, "BERD", m), berd);
            hozzafuz(haviFajl(y, "HMID", m), hmid);
        }
        minta = dir / "minta";
        fs::copy(y, minta);
    }
    void beallit() {
        benchEvMappak(dir.path());
        szabvanyosFajlnevek();
    }
    // The year's folder as it was made.
    void visszaallit() {
        const std::string y = adatEvKonyvtar(EvSzam);
        fs::remove_all(y);
        fs::copy(minta, y);
    }
};

Ev& ev(int n) {
    static std::map<int, std::unique_ptr<Ev>> evek;
    std::unique_ptr<Ev>& e = evek[n];
    if (!e) e = std::make_unique<Ev>(n);
    e->beallit();
    e->visszaallit();
    return *e;
}

template <class A, class B>
bool kulcsEgyezik(const A& a, const B& b) {
    return a.ssz == b.ssz && a.jvssz == b.jvssz && a.JVMssz == b.JVMssz && a.hanyadik == b.hanyadik;
}

// The master files' read copies, searched from their start for each check.
class Torzsek {
  public:
    Torzsek()
        : dolg_(sizeof(DRtype), masolat("DOLGADAT.DTA")),
          jv_(sizeof(JVtype), masolat("JOGVISZ.DTA")),
          jvm_(sizeof(JVMtype), masolat("JOGVMUNK.DTA")) {}
    bool megvan(Integer ssz, Integer jvssz, Integer JVMssz) {
        bool van = false;
        for (std::int64_t i = 0; !van && jvm_.olvas(i, m_); ++i)
            van = m_.ssz == ssz && m_.jvssz == jvssz && m_.JVMssz == JVMssz;
        if (!van) return false;
        van = false;
        for (std::int64_t i = 0; !van && jv_.olvas(i, j_); ++i)
            van = j_.ssz == ssz && j_.jvssz == jvssz;
        if (!van) return false;
        van = false;
        for (std::int64_t i = 0; !van && dolg_.olvas(i, d_); ++i) van = d_.ssz == ssz;
        return van;
    }

  private:
    static std::string masolat(const char* nev) {
        const std::string adat = pathJoin({adatEvKonyvtar(EvSzam), nev});
        FileHelyire(adat, false);
        return pathJoin({masolatEvKonyvtar(EvSzam), nev});
    }
    Fajl dolg_, jv_, jvm_;
    DRtype d_{};
    JVtype j_{};
    JVMtype m_{};
};

// Compacts a month file by the decisions taken, one per record in file order.
template <class T>
void tomorites(int honap, const char* fo, const char* naplo, const std::vector<char>& torol) {
    std::size_t i = 0;
    const std::string y = adatEvKonyvtar(EvSzam);
    atsorolas<T>(haviFajl(y, fo, honap), haviFajl(y, naplo, honap),
                 [&](const T&) { return torol[i++] ? Sors::Archiv : Sors::Marad; });
}

void rekordonkentHonap(int honap, Torzsek& t, HianyzoJVtorlesEredmeny& e) {
    const std::string y = adatEvKonyvtar(EvSzam);
    for (const char* tove : {"BERJ", "BERD", "HMID"}) letrehozHaNincs(haviFajl(y, tove, honap));
    std::vector<char> bjTorol, jrTorol;
    {
        Fajl berj(sizeof(BJtype), haviFajl(y, "BERJ", honap));
        Fajl berd(sizeof(JRtype), haviFajl(y, "BERD", honap));
        bjTorol.assign(static_cast<std::size_t>(berj.f.count()), 0);
        JRtype r{}, elozo{};
        BJtype b{};
        bool vanElozo = false, elozoAtment = false;
        for (std::int64_t i = 0; berd.olvas(i, r); ++i) {
            if (r.ssz <= 0) {
                jrTorol.push_back(1);
                continue;
            }
            if (!vanElozo || !kulcsEgyezik(r, elozo)) {
                elozoAtment = false;
                for (std::int64_t j = 0; !elozoAtment && berj.olvas(j, b); ++j) {
                    if (bjTorol[j] || b.ssz <= 0 || !kulcsEgyezik(b, r)) continue;
                    if (t.megvan(b.ssz, b.jvssz, b.JVMssz)) {
                        elozoAtment = true;
                    } else {
                        bjTorol[j] = 1;
                        ++e.osszesito;
                    }
                }
            }
            elozo = r;
            vanElozo = true;
            jrTorol.push_back(!elozoAtment);
            e.reszletezo += !elozoAtment;
        }
        for (std::int64_t j = 0; berj.olvas(j, b); ++j)
            if (b.ssz <= 0) bjTorol[j] = 1;
    }
    tomorites<BJtype>(honap, "BERJ", "TBRJ", bjTorol);
    tomorites<JRtype>(honap, "BERD", "TBRD", jrTorol);

    std::vector<char> hmiTorol;
    {
        Fajl berj(sizeof(BJtype), haviFajl(y, "BERJ", honap));
        Fajl hmid(sizeof(HMItype), haviFajl(y, "HMID", honap));
        HMItype h{};
        BJtype b{};
        for (std::int64_t i = 0; hmid.olvas(i, h); ++i) {
            bool marad = false;
            for (std::int64_t j = 0; h.ssz > 0 && !marad && berj.olvas(j, b); ++j)
                marad = kulcsEgyezik(b, h);
            if (!marad && h.ssz > 0 && h.hanyadik == 0) marad = t.megvan(h.ssz, h.jvssz, h.JVMssz);
            hmiTorol.push_back(!marad);
            e.munkaido += !marad;
        }
    }
    tomorites<HMItype>(honap, "HMID", "THMI", hmiTorol);
}

HianyzoJVtorlesEredmeny rekordonkentTorles() {
    Torzsek t;
    HianyzoJVtorlesEredmeny e;
    for (int m = 1; m <= 12; ++m) rekordonkentHonap(m, t, e);
    return e;
}

void resultsPerSecond(benchmark::State& st, int n) {
    st.counters["results_per_s"] = benchmark::Counter(static_cast<double>(n) * 12 * st.iterations(),
                                                      benchmark::Counter::kIsRate);
}

void BM_HianyzoJVtorles_10000_Goal50xFasterPerResult(benchmark::State& st) {
    ev(10000);
    HianyzoJVtorlesEredmeny e;
    for (auto _ : st) e = HianyzoJVtorlesFuttatas();
    st.SetLabel(HianyzoJVtorlesUzenet(e));
    resultsPerSecond(st, 10000);
}
BENCHMARK(BM_HianyzoJVtorles_10000_Goal50xFasterPerResult)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_HianyzoJVtorlesRecordAtATimeBaseline_1000(benchmark::State& st) {
    Ev& e1000 = ev(1000);
    const std::string gyors = HianyzoJVtorlesUzenet(HianyzoJVtorlesFuttatas());
    const auto fajlok = mappaKep();
    e1000.visszaallit();
    HianyzoJVtorlesEredmeny e;
    for (auto _ : st) e = rekordonkentTorles();
    if (HianyzoJVtorlesUzenet(e) != gyors) st.SkipWithError("the counters differ");
    if (mappaKep() != fajlok) st.SkipWithError("the files differ");
    st.SetLabel(HianyzoJVtorlesUzenet(e));
    resultsPerSecond(st, 1000);
}
BENCHMARK(BM_HianyzoJVtorlesRecordAtATimeBaseline_1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
