// The month build of the transfer table. Goal: TablaFeltoltes of a month of
// 10 000 relationships (80 000 pay-item rows; every source read once, the
// look-ups through indexes, the table written once) at least 50 times faster
// per relationship than the record-at-a-time build on 1 000: for every line
// of the table the month's results and pay-item rows read one by one, every
// relationship and work data looked up by a scan from the first record, the
// line written back in place. Both leave the same table bytes (checked on
// the 1 000 before the timing, the run stops otherwise).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/legal/Jogviszonyok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"
#include "transfers/table/TablaFeltoltes.h"
#include "transfers/table/UtalasTabla.h"

namespace {

using namespace lbx;
using namespace lbx::test;
using Fajl = RekordonkentFajl;

const char* const KODOK[8] = {"2151", "6102", "3151", "2122", "2016", "2011", "4104", "4301"};
constexpr int HO = 5;

// A company year of n relationships in its own folders.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        bench::jogviszonyok(ev, n, [&](Integer ssz, DRtype& d, JVtype& jv, JVMtype& m) {
            d = dolgozoRekord(ssz);
            jv.jelleg = ssz % 10 == 0 ? 7 : 0;
            jv.aktiv = 1;
            if (ssz % 4 == 0) jv.fkod.set("20");
            m.mhirsz.set(ssz % 3 ? "1111" : "2222");
            BJtype& b = ev.eredmeny(HO, ssz, 300000 + ssz);
            b.egbiztd = 0.07 * b.brutto;
            b.nyugdd = 0.1 * b.brutto;
            b.szjam = 0.15 * b.brutto + 0.3;
            b.SzocAdo = 0.13 * b.brutto;
            b.TBjarUj = 0.185 * b.brutto;
            b.kozteher = ssz % 7 ? 0 : 1234.5;
            for (int k = 0; k < 8; ++k) ev.sor(HO, ssz, KODOK[k], 1000.337 * (k + 1) + ssz);
        });
        ev.iras();
    }
    void beallit() {
        bench::evBeallitas(dir, {.fajlnevek = false, .csendes = false});
        UTALfile.assign(pathJoin({adatEvKonyvtar(EvSzam), "UTAL2025.DTA"}));
    }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

// --- The record-at-a-time build --------------------------------------------

struct Naiv {
    const std::string y = adatEvKonyvtar(EvSzam);
    Fajl berj{sizeof(BJtype), haviFajl(y, "BERJ", HO)};
    Fajl berd{sizeof(JRtype), haviFajl(y, "BERD", HO)};
    Fajl jvFajl{sizeof(JVtype), pathJoin({y, "JOGVISZ.DTA"})};
    Fajl jvmFajl{sizeof(JVMtype), pathJoin({y, "JOGVMUNK.DTA"})};
    // The look-ups scan the mapped files from the first record (a read call
    // per record would only make the baseline slower).
    RecordView jvk = jvFajl.f.view(), jvmk = jvmFajl.f.view();

    bool jogviszony(Integer ssz, Integer jvssz, JVtype& jv) {
        for (std::size_t i = 0; i < jvk.count(); ++i) {
            const JVtype& j = jvk.as<JVtype>(i);
            if (j.ssz == ssz && j.jvssz == jvssz) return jv = j, true;
        }
        return false;
    }
    void munkaadat(Integer ssz, Integer jvssz, Integer jvmssz, JVMtype& m) {
        for (std::size_t i = 0; i < jvmk.count(); ++i) {
            const JVMtype& j = jvmk.as<JVMtype>(i);
            if (j.ssz == ssz && j.jvssz == jvssz && j.JVMssz == jvmssz) {
                m = j;
                return;
            }
        }
        JVMnullazas(m);
    }

    void sor(HTUtype& r) {
        const int n = sorSzama(r);
        double havi = 0;
        BJtype b;
        JVtype jv;
        JVMtype m;
        for (std::int64_t i = 0; berj.olvas(i, b); ++i) {
            jogviszony(b.ssz, b.jvssz, jv);
            munkaadat(b.ssz, b.jvssz, b.JVMssz, m);
            double x = 0;
            if (UtalasEredmenyOsszeg(n, b, EgyeniVallalkozo(jv.jelleg), x)) havi += 1 * x;
        }
        JRtype t;
        for (std::int64_t i = 0; berd.olvas(i, t); ++i) {
            jogviszony(t.ssz, t.jvssz, jv);
            munkaadat(t.ssz, t.jvssz, t.JVMssz, m);
            const double ertek = Kerekit(2, 1 * t.sz_ert);
            const int e = UtalasTetelElojel(n, t.kod.raw(), EgyeniVallalkozo(jv.jelleg),
                                            UtalasMinosegSzam(jv));
            if (e) havi += e * ertek;
        }
        UtalasSorSzamitas(r, HO, havi);
    }
};

void naivFeltoltes() {
    Naiv n;
    UTALnyitas();
    HTUtype r;
    for (std::int64_t i = 0; i < UTALfile.count(); ++i) {
        UTALfile.seek(i);
        UTALfile.read(&r);
        n.sor(r);
        UTALfile.seek(i);
        UTALfile.write(&r);
    }
    UTALfile.close();
}

bench::Legjobb gyors, alap;
const TablaFeltoltesErtekek HONAP_ERTEKEK{
    .honap = HO, .alapra = false, .munkaszam = "", .iranyitoszam = ""};

void BM_TablaFeltoltes_10000_Goal50xFasterPerRelationship(benchmark::State& st) {
    ev(10000);
    bench::idozitve(st, gyors, 10000, [] {
        if (!TablaFeltoltes(HONAP_ERTEKEK)) bench::elteres("TablaFeltoltes failed");
    });
}
BENCHMARK(BM_TablaFeltoltes_10000_Goal50xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

void BM_RekordonkentBaseline_1000(benchmark::State& st) {
    ev(1000);
    // Both ways over the same year, checked before anything is timed.
    std::remove(UTALfile.path().c_str());
    if (!TablaFeltoltes(HONAP_ERTEKEK)) bench::elteres("TablaFeltoltes failed");
    const std::string tabla = readFile(UTALfile.path());
    naivFeltoltes();
    if (readFile(UTALfile.path()) != tabla)
        bench::elteres("the record-at-a-time build leaves other table bytes than TablaFeltoltes");
    bench::idozitve(st, alap, 1000, naivFeltoltes);
}
BENCHMARK(BM_RekordonkentBaseline_1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("TablaFeltoltes", "relationship", gyors, 10000, alap, 1000, 50);
    });
}
