// The regular and non-regular income table over a year. Goal: RSZjovedelmek
// for 10 000 checked relationships with 12 months of 10 pay-item rows each
// (every month file read once, the rows summed by relationship in memory) at
// least 20 times faster per relationship than the record-at-a-time way,
// which reads the twelve BERD copies again, record by record, for every page
// of thirty relationships and finds each name by a scan of DOLGADAT.DTA. The
// record-at-a-time way runs on 2 000 relationships (on 10 000 it takes many
// minutes; its cost per relationship only grows with the size, so the
// comparison favours it); both ways run on the 2 000 and must write the same
// print file (the run fails otherwise), and their direct ratio is shown too.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "certificates/multi/RSZjovedelmek.h"
#include "certificates/multi/TobbJV.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;

// A company year of DB relationships, every one checked: ten rows a month,
// regular and non-regular, one that does not increase and one "85" code.
struct Ev {
    TempDir dir;
    TobbJVbeallitasok b;
    int DB;
    explicit Ev(int db) : DB(db) {
        benchEvMappak(dir.path());
        RiportEv ev;
        const char* kodok[] = {"1101", "1102", "1171", "1181", "1191",
                               "1201", "1301", "1401", "8501", "9101"};
        for (Integer ssz = 1; ssz <= DB; ++ssz) {
            ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz)));
            ev.jogviszonyok.push_back(jogviszonyRekord(ssz, 1, 0, "2024.01.01"));
            ev.munkaadatok.push_back(munkaadatRekord(ssz, 1, 1, "2024.01.01"));
            for (int h = 1; h <= 12; ++h)
                for (int k = 0; k < 10; ++k) {
                    JRtype r = berdSor(ssz, 1, 1, 1, kodok[k], 1000.0 * k + ssz % 100 + h);
                    r.jovtip = k == 2 || k == 7 ? 1 : 0;
                    r.noveli = k != 9;
                    ev.berd[h].push_back(r);
                }
        }
        ev.mindenHonap();
        ev.iras();
        ev.masolatIras();
        b.mit = MIT_RSZJOVEDELMEK;
        for (Integer ssz = 1; ssz <= DB; ++ssz) {
            TobbJVsor s;
            s.ssz = ssz;
            s.jvssz = 1;
            s.rekord = ssz - 1;
            s.jelolt = true;
            b.sorok.push_back(s);
        }
    }
};

AllandoValaszUi csendes(true);

Ev& ev(int db) {
    static std::unique_ptr<Ev> tiz, ket;
    std::unique_ptr<Ev>& e = db == 10000 ? tiz : ket;
    setUi(&csendes);
    if (!e) e = std::make_unique<Ev>(db);
    benchEvMappak(e->dir.path());
    return *e;
}

// --- The record-at-a-time way -----------------------------------------------

bool jelolt(const TobbJVbeallitasok& b, const JVtype& jv) {
    for (const TobbJVsor& s : b.sorok)
        if (s.jelolt && s.ssz == jv.ssz && s.jvssz == jv.jvssz) return true;
    return false;
}

void naivRSZjovedelmek(const TobbJVbeallitasok& b) {
    RSZelokeszites();
    RiportFutas futas(true);
    const std::string p = masolatEvKonyvtar(EvSzam);
    RecordFile jvf(sizeof(JVtype)), drf(sizeof(DRtype));
    jvf.assign(pathJoin({p, "JOGVISZ.DTA"}));
    nyitasProtokoll(jvf, IOHiba);
    futas.fajl(jvf);
    drf.assign(pathJoin({p, "DOLGADAT.DTA"}));
    nyitasProtokoll(drf, IOHiba);
    futas.fajl(drf);
    int oldal = 1;
    const std::int64_t n = jvf.count();
    std::int64_t i = 0;
    do {
        std::vector<RSZtetel> koteg;
        while (i < n && static_cast<int>(koteg.size()) < RSZ_OLDAL_TETELEK) {
            JVtype jv;
            jvf.seek(i++);
            jvf.read(&jv);
            if (!jelolt(b, jv)) continue;
            RSZtetel t;
            t.ssz = jv.ssz;
            t.jvssz = jv.jvssz;
            bool van = false;
            for (std::int64_t d = 0; d < drf.count() && !van; ++d) {
                drf.seek(d);
                drf.read(&DRrek);
                van = DRrek.ssz == jv.ssz;
            }
            t.nev = BalLevagJobbraTolt(van ? DolgozoNeve() : std::string(), 28);
            koteg.push_back(std::move(t));
        }
        for (int m = 1; m <= 12; ++m) {
            BERDfile.assign(haviFajl(p, "BERD", m));
            BERDnyitas();
            JRtype jr;
            while (!BERDfile.eof()) {
                BERDfile.read(&jr);
                if (!RSZszamit(jr)) continue;
                for (RSZtetel& t : koteg)
                    if (t.ssz == jr.ssz && t.jvssz == jr.jvssz) RSZhozzaad(t, m, jr);
            }
            BERDfile.close();
        }
        if (!koteg.empty() || oldal == 1) RSZoldal(koteg.data(), koteg.size(), oldal++);
    } while (i < n);
    futas.vege();
}

double masodperc(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double gyors10000 = 0;

void BM_RSZjovedelmek_10000_Goal20xFasterPerRelationship(benchmark::State& st) {
    Ev& e = ev(10000);
    for (auto _ : st) gyors10000 = masodperc([&] { RSZjovedelmek(e.b); });
    st.counters["relationships_per_s"] =
        benchmark::Counter(10000.0 * st.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RSZjovedelmek_10000_Goal20xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_RekordonkentBaseline_2000(benchmark::State& st) {
    Ev& e = ev(2000);
    const double gyors = masodperc([&] { RSZjovedelmek(e.b); });
    const std::string gyorsFajl = readFile(NyomtatFile.path());
    double naiv = 0;
    for (auto _ : st) naiv = masodperc([&] { naivRSZjovedelmek(e.b); });
    if (readFile(NyomtatFile.path()) != gyorsFajl) st.SkipWithError("the print files differ");
    st.counters["relationships_per_s"] =
        benchmark::Counter(2000.0 * st.iterations(), benchmark::Counter::kIsRate);
    st.counters["ratio_on_2000"] = naiv / gyors;
    if (gyors10000 > 0) {
        const double arany = (naiv / 2000) / (gyors10000 / 10000);
        st.counters["ratio_per_relationship_vs_10000"] = arany;
        if (arany < 20) std::fprintf(stderr, "goal missed: ratio %.1f < 20\n", arany);
    }
}
BENCHMARK(BM_RekordonkentBaseline_2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
