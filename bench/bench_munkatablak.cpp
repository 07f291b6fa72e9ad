// The labour table and the detailed labour list over a year of 10 000
// relationships x 12 months. Goals: TablaGyujtes with NormalFekvo, and
// ReszletezoNyomt, each at least 50 times faster per relationship than the
// record-at-a-time way on 1 000 (every month file read once and the records
// found through indexes, against the walks that search the files from their
// start). The labour table's baseline searches each result's key in
// rjvtmunka.dta from its start and reads the master files and every month
// file through for each batch of 100 records; the labour list's reads the
// working-time file of every month through for every listed relationship, and
// for each of its records the payroll and pay-item files. Both ways give the
// same work files and print file (checked on the 1 000, the run fails
// otherwise).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchEv.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Paths.h"
#include "returns/anyk/Masolatok.h"
#include "reports/labour/MunkaTabla.h"
#include "reports/labour/MunkaugyiLista.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;
using namespace lbx::munkatabla;
using namespace lbx::munkaugyi;
using Fajl = RekordonkentFajl;

// n relationships of every category, each with a payroll result, working
// time and two pay items in every month; every 13th of simplified employment.
struct Ev {
    // Temporary folder that evBeallitas sets the year up in. It belongs to Ev, so an Ev must
    // outlive each run that reads its files.
    TempDir dir;
    explicit Ev(int n) {
        // The folders and the date are set before any of the year is built or written.
        beallit();
        RiportEv ev;
        bench::jogviszonyok(ev, n, [&](Integer ssz, DRtype& d, JVtype& jv, JVMtype& m) {
            d = nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz));
            const bool efo = ssz % 13 == 0;
            // 13 is tested before 17, so ssz 221, divisible by both, gets 48 and not 7.
            jv.jelleg = efo ? 48 : (ssz % 17 == 0 ? 7 : 0);
            bench::munkaugyiKeverek(m, ssz);
            m.bermod = ssz % 3 ? 0 : 1;
            for (int ho = 1; ho <= 12; ++ho) {
                BJtype& b = ev.eredmeny(ho, ssz, 300000 + ssz);
                b.tavoldij = 12000;
                b.anyugdd = 300000 + ssz;
                // The same every 7th relationship also gets the 10 to 12 range in its working time
                // below.
                b.betegsz = ssz % 7 ? 0 : 12000;
                b.modszer = ssz % 19 == 0 ? 1 : 0;
                if (efo) {
                    b.efjell = 1;
                    b.efkezd.set("03");
                    b.efvege.set("07");
                    b.kifizj = 40000;
                }
                ev.sor(ho, ssz, "1191", 8000).szorzo = 2;
                // Multiples of three, the ones with bermod 1, get "8501" and the others "1153".
                ev.sor(ho, ssz, ssz % 3 ? "1153" : "8501", 10000).sz_ert = 10000;
                HMItype h = hmiHonap(ssz, 1, 1, 1, ho);
                // The plain 8 hours go in first, so that whatever napKod sets afterwards stays. An
                // ssz divisible by 77 gets both ranges, 10 to 12 and 14 to 16, which do not
                // overlap.
                for (HMIora& o : h.ora) o.ora = 8;
                if (ssz % 7 == 0) napKod(h, 10, 12, 2);
                if (ssz % 11 == 0) napKod(h, 14, 16, 6);
                ev.hmid[ho].push_back(h);
            }
        });
        ev.mindenHonap();
        ev.iras();
    }
    void beallit() {
        bench::evBeallitas(dir, {.egyMappa = true, .maiDatum = "2025.12.20", .csendes = false});
    }
};

Ev& ev(int n) { return bench::evMeret<Ev>(n); }

// These outlive the benchmark functions: each benchmark hands one to idozitve, and main compares
// them in pairs.
bench::Legjobb tablaGyors, tablaAlap, listaGyors, listaAlap;

// --- The labour table ---

// The collection a record at a time.
void rekordonkentGyujtes() {
    munkaTablaMasolatok();
    RecordFile kulcsFajl(sizeof(RJVTMUNKAtype));
    kulcsFajl.assign(rjvtmunkaUtvonal());
    // Emptied first, because the search below would take keys left by an earlier run as already
    // present and keep them.
    kulcsFajl.replaceAll(std::vector<RJVTMUNKAtype>{});
    for (int m = 1; m <= 12; ++m) {
        Fajl berj(sizeof(BJtype), haviFajl(masolatEvKonyvtar(EvSzam), "BERJ", m));
        BJtype b;
        for (std::int64_t i = 0; berj.olvas(i, b); ++i) {
            // Results with ssz below 1 make no key.
            if (b.ssz < 1) continue;
            RJVTMUNKAtype k;
            bool van = false;
            // Searches the keys written so far from the start of the file and stops at the first
            // match. With 1 000 new keys in the first month this takes 0 + 1 + ... + 999 = 499 500
            // reads.
            for (std::int64_t j = 0; !van && j < kulcsFajl.count(); ++j) {
                kulcsFajl.seek(j);
                kulcsFajl.read(&k);
                van = k.ssz == b.ssz && k.jvssz == b.jvssz && k.JVMssz == b.JVMssz;
            }
            if (!van) {
                k = {b.ssz, b.jvssz, b.JVMssz};
                // Appended at once, so that later rows with the same key find it. A relationship
                // paid in twelve months therefore leaves one key.
                kulcsFajl.append(&k);
            }
        }
    }
    std::vector<RJVTMUNKAtype> kulcsok = kulcsFajl.readAll<RJVTMUNKAtype>();
    // Until here the keys stand in order of first appearance. The sorted order is written back
    // because the file is compared with that of the fast way, and it also sets the order of the
    // batches and so of jvtmunka.dta.
    MunkaTablaRendezes(kulcsok);
    kulcsFajl.replaceAll(kulcsok);
    kulcsFajl.close();

    std::vector<JVTMUNKAtype> ki;
    // Batches of up to 100 keys, the last one possibly shorter: 250 keys give 100, 100 and 50.
    for (std::size_t eleje = 0; eleje < kulcsok.size(); eleje += 100) {
        std::vector<JVTMUNKAtype> adag;
        for (std::size_t i = eleje; i < kulcsok.size() && i < eleje + 100; ++i)
            adag.push_back(munkaTablaRekord(kulcsok[i]));
        {
            // The master files are read before the month files because elso tests r.jelleg. Each
            // row is tried against the whole batch without stopping at a match, since one employee
            // may have several relationships in it.
            Fajl dolg(sizeof(DRtype), masolatEvUtvonal("DOLGADAT.DTA"));
            DRtype d;
            for (std::int64_t i = 0; dolg.olvas(i, d); ++i)
                for (JVTMUNKAtype& r : adag)
                    if (r.ssz == d.ssz) munkaTablaDolgozo(r, d);
            Fajl jv(sizeof(JVtype), masolatEvUtvonal("JOGVISZ.DTA"));
            JVtype j;
            for (std::int64_t i = 0; jv.olvas(i, j); ++i)
                for (JVTMUNKAtype& r : adag)
                    if (r.ssz == j.ssz && r.jvssz == j.jvssz) munkaTablaJogviszony(r, j);
            Fajl jvm(sizeof(JVMtype), masolatEvUtvonal("JOGVMUNK.DTA"));
            JVMtype w;
            for (std::int64_t i = 0; jvm.olvas(i, w); ++i)
                for (JVTMUNKAtype& r : adag)
                    if (r.ssz == w.ssz && r.jvssz == w.jvssz && r.JVMssz == w.JVMssz)
                        munkaTablaMunkaadat(r, w);
        }
        // Finds the first record of the batch with the row's three-part key, or null when the row
        // belongs to another batch. With efoNelkul set, records whose jelleg is MT_EFO_JELLEG are
        // passed over. The pointer goes into adag, which must not grow while it is in use.
        auto elso = [&adag](const auto& x, bool efoNelkul) -> JVTMUNKAtype* {
            for (JVTMUNKAtype& r : adag)
                if (r.ssz == x.ssz && r.jvssz == x.jvssz && r.JVMssz == x.JVMssz &&
                    !(efoNelkul && r.jelleg == MT_EFO_JELLEG))
                    return &r;
            return nullptr;
        };
        // Three files in each of twelve months are read through for every batch, so 1 000 keys in
        // 10 batches cost 360 full file reads.
        for (int m = 1; m <= 12; ++m) {
            const std::string p = masolatEvKonyvtar(EvSzam);
            Fajl berj(sizeof(BJtype), haviFajl(p, "BERJ", m));
            BJtype b;
            for (std::int64_t i = 0; berj.olvas(i, b); ++i)
                if (JVTMUNKAtype* r = elso(b, false)) munkaTablaEredmeny(*r, b, m);
            Fajl hmid(sizeof(HMItype), haviFajl(p, "HMID", m));
            HMItype h;
            // Working time is the one source that leaves out the MT_EFO_JELLEG records; results
            // and pay items pass false.
            for (std::int64_t i = 0; hmid.olvas(i, h); ++i)
                if (JVTMUNKAtype* r = elso(h, true)) munkaTablaMunkaido(*r, h, m);
            Fajl berd(sizeof(JRtype), haviFajl(p, "BERD", m));
            JRtype t;
            for (std::int64_t i = 0; berd.olvas(i, t); ++i)
                if (JVTMUNKAtype* r = elso(t, false)) munkaTablaTetel(*r, t, m);
        }
        // Totals are made once all twelve months are in the records. Batches are added in key
        // order, so ki follows the sorted keys.
        for (JVTMUNKAtype& r : adag) {
            munkaTablaOsszesen(r);
            ki.push_back(r);
        }
    }
    RecordFile munka(sizeof(JVTMUNKAtype));
    munka.assign(jvtmunkaUtvonal());
    munka.replaceAll(ki);
    munka.close();
}

void BM_MunkaTabla_10000x12_Goal50xFasterPerRelationship(benchmark::State& st) {
    // The year is prepared outside the timed function, so building it does not count.
    ev(10000);
    bench::idozitve(st, tablaGyors, 10000, [] { MunkaTablaFuttatas({}); });
}
BENCHMARK(BM_MunkaTabla_10000x12_Goal50xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

void BM_MunkaTablaRecordAtATimeBaseline_1000x12(benchmark::State& st) {
    ev(1000);
    // The fast way runs first, untimed, and its three files are kept in memory because the
    // baseline writes to the same paths.
    MunkaTablaFuttatas({});
    const std::string nyomtat = readFile(NyomtatFile.path());
    const std::string kulcsok = readFile(rjvtmunkaUtvonal());
    const std::string munka = readFile(jvtmunkaUtvonal());
    bench::idozitve(st, tablaAlap, 1000, [] {
        rekordonkentGyujtes();
        NormalFekvo();
    });
    bench::egyezoFajl(NyomtatFile.path(), nyomtat, "the print file");
    bench::egyezoFajl(rjvtmunkaUtvonal(), kulcsok, "rjvtmunka.dta");
    bench::egyezoFajl(jvtmunkaUtvonal(), munka, "jvtmunka.dta");
}
BENCHMARK(BM_MunkaTablaRecordAtATimeBaseline_1000x12)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// --- The detailed labour list ---

MunkaugyiErtekek parameter() {
    // Both ways take their parameters from here, as their print files can agree only for the same
    // months and date.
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
            // Work data number is not compared, so every working-time record of the relationship
            // counts, whichever work data it belongs to.
            if (h.ssz != jv.ssz || h.jvssz != jv.jvssz) continue;
            BJtype b;
            for (std::int64_t j = 0; berj.olvas(j, b); ++j) {
                // The payroll result must also agree in hanyadik. The search goes on after a
                // match, so further matching results are added too.
                if (b.ssz != h.ssz || b.jvssz != h.jvssz || b.hanyadik != h.hanyadik) continue;
                reszletezoEredmeny(o, b);
                JRtype t;
                for (std::int64_t k = 0; berd.olvas(k, t); ++k)
                    if (t.ssz == h.ssz && t.jvssz == h.jvssz && t.hanyadik == h.hanyadik)
                        reszletezoTetel(o, b, t);
                // Hours are added once for each matching result: a working-time record without one
                // adds nothing, and one with two adds its hours twice.
                reszletezoOrak(o, h);
            }
        }
    }
    return o;
}

void BM_ReszletezoNyomt_10000x12_Goal50xFasterPerRelationship(benchmark::State& st) {
    ev(10000);
    bench::idozitve(st, listaGyors, 10000, [] { ReszletezoNyomt(parameter()); });
}
BENCHMARK(BM_ReszletezoNyomt_10000x12_Goal50xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

void BM_ReszletezoNyomtRecordAtATimeBaseline_1000x12(benchmark::State& st) {
    ev(1000);
    // Reference print file from the fast way, read into memory before the baseline overwrites it.
    ReszletezoNyomt(parameter());
    const std::string nyomtat = readFile(NyomtatFile.path());
    bench::idozitve(st, listaAlap, 1000, [] {
        // The copies are made first, since rekordonkent reads the month files from the copy
        // folder. It is passed in as the source of each relationship's figures, while the printing
        // itself is left to reszletezoNyomtatas.
        reszletezoMasolatok(parameter());
        reszletezoNyomtatas(parameter(), rekordonkent);
    });
    bench::egyezoFajl(NyomtatFile.path(), nyomtat, "the print file");
}
BENCHMARK(BM_ReszletezoNyomtRecordAtATimeBaseline_1000x12)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        // The sizes differ, so the times are compared per relationship: 2 s for 10 000 is 0.2 ms
        // each, and a baseline of 10 s for 1 000 is 10 ms each, exactly 50 times as much.
        bench::aranyKiiras("MunkaTablaFuttatas", "relationship", tablaGyors, 10000, tablaAlap, 1000,
                           50);
        bench::aranyKiiras("ReszletezoNyomt", "relationship", listaGyors, 10000, listaAlap, 1000,
                           50);
    });
}
