// The regular and non-regular income table over a year. Goal: RSZjovedelmek
// for 10 000 checked relationships with 12 months of 10 pay-item rows each
// (every month file read once, the rows summed by relationship in memory) at
// least 20 times faster per relationship than the record-at-a-time way,
// which reads the twelve BERD copies again, record by record, for every page
// of thirty relationships and finds each name by a scan of DOLGADAT.DTA. The
// record-at-a-time way runs on 2 000 relationships (on 10 000 it takes many
// minutes; its cost per relationship only grows with the size, so the
// comparison favours it); both ways run on the 2 000 first and must write the
// same print file (the run stops otherwise).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchEv.h"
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
        beallit();
        RiportEv ev;
        const char* kodok[] = {"1101", "1102", "1171", "1181", "1191",
                               "1201", "1301", "1401", "8501", "9101"};
        bench::jogviszonyok(ev, DB, [&](Integer ssz, DRtype& d, JVtype&, JVMtype&) {
            d = nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz));
            for (int h = 1; h <= 12; ++h)
                for (int k = 0; k < 10; ++k) {
                    JRtype r = berdSor(ssz, 1, 1, 1, kodok[k], 1000.0 * k + ssz % 100 + h);
                    r.jovtip = k == 2 || k == 7 ? 1 : 0;
                    r.noveli = k != 9;
                    ev.berd[h].push_back(r);
                }
        });
        ev.mindenHonap();
        ev.iras();
        ev.masolatIras();
        b.mit = MIT_RSZJOVEDELMEK;
        b.sorok.reserve(static_cast<std::size_t>(DB));
        for (Integer ssz = 1; ssz <= DB; ++ssz) {
            TobbJVsor s;
            s.ssz = ssz;
            s.jvssz = 1;
            s.rekord = ssz - 1;
            s.jelolt = true;
            b.sorok.push_back(s);
        }
    }
    void beallit() { bench::evBeallitas(dir, {.fajlnevek = false}); }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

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

bench::Legjobb gyors, alap;

void BM_RSZjovedelmek_10000_Goal20xFasterPerRelationship(benchmark::State& st) {
    Ev& e = ev(10000);
    bench::idozitve(st, gyors, 10000, [&] { RSZjovedelmek(e.b); });
}
BENCHMARK(BM_RSZjovedelmek_10000_Goal20xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_RekordonkentBaseline_2000(benchmark::State& st) {
    Ev& e = ev(2000);
    // Both ways over the same year, checked before anything is timed.
    RSZjovedelmek(e.b);
    const std::string tabla = readFile(NyomtatFile.path());
    naivRSZjovedelmek(e.b);
    if (readFile(NyomtatFile.path()) != tabla)
        bench::elteres("the record-at-a-time table differs from RSZjovedelmek's print file");
    bench::idozitve(st, alap, 2000, [&] { naivRSZjovedelmek(e.b); });
}
BENCHMARK(BM_RekordonkentBaseline_2000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("RSZjovedelmek", "relationship", gyors, 10000, alap, 2000, 20);
    });
}
