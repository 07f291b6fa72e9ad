// The yearly tables over a whole year. Goal: SZJAkedvTablaFeltoltes and
// SzochoTabla over 10 000 relationships x 12 months (one pass over the
// relationships, every month file read once, the rows found through an
// index) at least 10 times faster per relationship than the record-at-a-time
// ways on 2 000: the income tax collection in batches of 50 relationships,
// each batch reading the twelve month files again and every employee and
// family record searched from the start of its file; the social contribution
// tax rows in a work file searched from its start for every result and
// written back in place. Both give the same bytes (szjakedvmunka.dta, the
// print file; checked on the 2 000, the run fails otherwise).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "platform/Paths.h"
#include "returns/anyk/Masolatok.h"
#include "reports/yearly/SZJAkedv.h"
#include "reports/yearly/Szocho.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;
using Fajl = RekordonkentFajl;

// A company year of n relationships with a result in every month.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        bench::jogviszonyok(ev, n, [&](Integer ssz, DRtype&, JVtype& jv, JVMtype& m) {
            jv.jelleg = ssz % 17 ? 0 : 7;
            m.mhirsz.set("1111");
            if (ssz % 3 == 0) {
                SZABtype cs = csaladRekord(ssz);
                cs.eltart[0] = 1;
                cs.mert[0] = 10000;
                ev.csaladok.push_back(cs);
            }
            for (int ho = 1; ho <= 12; ++ho) {
                BJtype& b = ev.eredmeny(ho, ssz, 300000 + ssz);
                b.SzocAlap = b.brutto;
                b.SzocAdo = b.brutto * 0.13;
                b.SzocKedv = ssz % 5 ? 0 : 1234.5;
                b.COVSzocKedv = ssz % 7 ? 0 : 2000;
                b.adoalap = b.brutto;
                b.eredeti_adoalap = b.brutto;
                b.szjam = b.brutto * 0.15;
                b.csalkedv = ssz % 3 ? 0 : 10000;
                b.SZJA25 = ssz % 11 ? 0 : 3333.3;
            }
        });
        ev.mindenHonap();
        ev.iras();
        ev.masolatIras();
    }
    void beallit() { bench::evBeallitas(dir, {.fajlnevek = false, .csendes = false}); }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

void naivSZJA() {
    Fajl jvf(sizeof(JVtype), masolatEvUtvonal("JOGVISZ.DTA"));
    Fajl dolg(sizeof(DRtype), masolatEvUtvonal("DOLGADAT.DTA"));
    Fajl csal(sizeof(SZABtype), masolatEvUtvonal("CSALSZAB.DTA"));
    {
        RecordFile m(sizeof(SZJAKEDVtype));
        m.assign(SZJAkedvUtvonal());
        m.replaceAll(std::vector<SZJAKEDVtype>{});
    }
    Fajl munka(sizeof(SZJAKEDVtype), SZJAkedvUtvonal());
    std::int64_t j = 0;
    JVtype jv;
    while (j < jvf.f.count()) {
        std::vector<SZJAKEDVtype> csomag;
        while (csomag.size() < 50 && jvf.olvas(j++, jv)) {
            DRtype dr;
            bool van = false;
            for (std::int64_t i = 0; !van && dolg.olvas(i, dr); ++i) van = dr.ssz == jv.ssz;
            if (!van || !SZJAkedvListazza(jv)) continue;
            SZABtype cs;
            bool csVan = false;
            for (std::int64_t i = 0; !csVan && csal.olvas(i, cs); ++i) csVan = cs.ssz == jv.ssz;
            csomag.push_back(SZJAkedvSor(jv, dr, csVan ? &cs : nullptr));
        }
        for (int ho = 1; ho <= 12; ++ho) {
            Fajl berj(sizeof(BJtype), haviFajl(masolatEvKonyvtar(EvSzam), "BERJ", ho));
            BJtype bj;
            for (std::int64_t i = 0; berj.olvas(i, bj); ++i)
                for (SZJAKEDVtype& r : csomag)
                    if (r.ssz == bj.ssz && r.jvssz == bj.jvssz) {
                        SZJAkedvHozzaad(r, ho, bj);
                        break;
                    }
        }
        for (SZJAKEDVtype& r : csomag) {
            SZJAkedvEvesSor(r);
            munka.f.append(&r);
        }
    }
}

void naivSzocho() {
    std::vector<SZOCHOMUNKAtype> sorok;
    SzochoJogviszonyok("", sorok);
    const std::string ut = szintUtvonal(Szint::P, "munka.dta");
    {
        RecordFile m(sizeof(SZOCHOMUNKAtype));
        m.assign(ut);
        m.replaceAll(sorok);
    }
    Fajl munka(sizeof(SZOCHOMUNKAtype), ut);
    for (int ho = 1; ho <= 12; ++ho) {
        Fajl berj(sizeof(BJtype), haviFajl(masolatEvKonyvtar(EvSzam), "BERJ", ho));
        BJtype bj;
        for (std::int64_t i = 0; berj.olvas(i, bj); ++i) {
            SZOCHOMUNKAtype r;
            for (std::int64_t k = 0; munka.olvas(k, r); ++k)
                if (r.ssz == bj.ssz && r.jvssz == bj.jvssz && SzochoSorVesz(r)) {
                    SzochoHozzaad(r, ho - 1, bj);
                    munka.f.seek(k);
                    munka.f.write(&r);
                    break;
                }
        }
    }
    SZOCHOMUNKAtype r;
    for (std::int64_t k = 0; munka.olvas(k, r); ++k) {
        for (auto& tomb : r.ertek) tomb[12] = honapokOsszege(tomb);
        munka.f.seek(k);
        munka.f.write(&r);
    }
    SzochoNyomtatas(munka.f.readAll<SZOCHOMUNKAtype>());
}

bench::Legjobb szjaGyors, szjaAlap, szochoGyors, szochoAlap;

void BM_SZJAkedvTablaFeltoltes_10000x12_Goal10xFasterPerRelationship(benchmark::State& st) {
    ev(10000);
    bench::idozitve(st, szjaGyors, 10000, SZJAkedvTablaFeltoltes);
}
BENCHMARK(BM_SZJAkedvTablaFeltoltes_10000x12_Goal10xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_SZJAkedvBatchesOf50Baseline_2000x12(benchmark::State& st) {
    ev(2000);
    SZJAkedvTablaFeltoltes();
    const std::string vart = readFile(SZJAkedvUtvonal());
    bench::idozitve(st, szjaAlap, 2000, naivSZJA);
    bench::egyezoFajl(SZJAkedvUtvonal(), vart, "szjakedvmunka.dta");
}
BENCHMARK(BM_SZJAkedvBatchesOf50Baseline_2000x12)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

void BM_SzochoTabla_10000x12_Goal10xFasterPerRelationship(benchmark::State& st) {
    ev(10000);
    bench::idozitve(st, szochoGyors, 10000, [] { SzochoTabla(""); });
}
BENCHMARK(BM_SzochoTabla_10000x12_Goal10xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_SzochoWorkFileScanBaseline_2000x12(benchmark::State& st) {
    ev(2000);
    SzochoTabla("");
    const std::string vart = readFile(NyomtatFile.path());
    bench::idozitve(st, szochoAlap, 2000, naivSzocho);
    bench::egyezoFajl(NyomtatFile.path(), vart, "the print file");
}
BENCHMARK(BM_SzochoWorkFileScanBaseline_2000x12)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("SZJAkedvTablaFeltoltes", "relationship", szjaGyors, 10000, szjaAlap,
                           2000, 10);
        bench::aranyKiiras("SzochoTabla", "relationship", szochoGyors, 10000, szochoAlap, 2000, 10);
    });
}
