// The lost-time table of a whole year. Goal: KiesoIdoTabla over 10 000
// relationships x 12 months (each month's working-time and pay-item copies
// read once, indexed by relationship) at least 20 times faster per
// relationship than the record-at-a-time way (for every relationship the
// work data loaded by a whole read of JOGVMUNK.DTA, the employee looked up
// from the first record of DOLGADAT.DTA, and every month's HMID and BERD
// scanned from their first record) on 2 000; both write the same print file
// (checked on the 2 000, the run fails otherwise). The baseline scans the
// files through mappings, so it pays for the scans and not for system calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "reports/host/RiportFutas.h"
#include "reports/labour/KiesoIdoReszek.h"
#include "reports/labour/MunkaidoTablak.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;

// A company year of n relationships with twelve months of working time and
// two supplement items a month; one folder for data and program, so that
// the read copies cost nothing.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz)));
            JVtype jv = jogviszonyRekord(ssz, 1, ssz % 11 == 0 ? 7 : 0, "2024.01.01");
            jv.aktiv = 1;
            ev.jogviszonyok.push_back(jv);
            JVMtype m = munkaadatRekord(ssz, 1, 1, "2024.01.01");
            m.mhirsz.set(ssz % 3 ? "1111" : "2222");
            m.bermod = ssz % 4 == 0 ? 1 : 0;
            ev.munkaadatok.push_back(m);
            for (int ho = 1; ho <= 12; ++ho) {
                HMItype h = hmiHonap(ssz, 1, 1, 1, ho);
                if (ssz % 5 == 0) napKod(h, 10, 12, 7);
                ev.hmid[ho].push_back(h);
                ev.sor(ho, ssz, "1101", 0).szorzo = 160.5;
                ev.sor(ho, ssz, "1102", 0).szorzo = ssz % 7;
            }
        }
        ev.hordozoEredmenyek();
        ev.mindenHonap();
        ev.iras();
    }
    void beallit() {
        benchEvMappak(dir.path(), true);
        MaiDatum = "2025.12.31";
        szabvanyosFajlnevek();
        setNyomtMegmutato([] {});
    }
};

Ev& ev(int n) {
    static std::unique_ptr<Ev> tiz, ket;
    std::unique_ptr<Ev>& e = n == 10000 ? tiz : ket;
    if (!e) e = std::make_unique<Ev>(n);
    e->beallit();
    return *e;
}

// --- The record-at-a-time way ---------------------------------------------

struct Nezet {
    RecordFile f;
    RecordView v;
    Nezet(std::size_t meret, const std::string& ut) : f(meret) {
        f.assign(ut);
        f.tryOpen();
        v = f.view();
        f.close();
    }
};

void naivKiesoIdo(int tol, int ig, const FTertekek& szuro) {
    RiportFutas futas;
    // The same preparation (copies and month files); its whole reads go unused.
    tablaElokeszites(futas, tol, ig);
    const std::string y = masolatEvKonyvtar(EvSzam);
    Nezet jvf(sizeof(JVtype), pathJoin({y, "JOGVISZ.DTA"}));
    const std::string datum = EvSzam + "." + ketJegy(ig) + ".31";
    KiesoAllas osszes;
    int sorok = 0, oldal = 1;
    const std::size_t n = jvf.v.count();
    for (std::size_t i = 0; i < n; ++i) {
        futas.csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(n));
        if (sorok == 0) {
            kiesoFejlec(oldal, tol, ig, szuro);
            sorok = 10;
        }
        JVrek = jvf.v.as<JVtype>(i);
        JVMbetoltesDatumra(datum);
        if (tablaSzures(JVMrek, JVrek.jelleg, szuro)) {
            Nezet dolg(sizeof(DRtype), pathJoin({y, "DOLGADAT.DTA"}));
            std::string nev;
            DRnullazas();
            for (std::size_t d = 0; d < dolg.v.count(); ++d)
                if (dolg.v.as<DRtype>(d).ssz == JVrek.ssz) {
                    DRrek = dolg.v.as<DRtype>(d);
                    nev = DolgozoNeve(DRrek);
                    break;
                }
            KiesoAllas a;
            const std::uint64_t kulcs = tablaKulcs(JVrek.ssz, JVrek.jvssz);
            for (int m = tol; m <= ig; ++m) {
                Nezet hmid(sizeof(HMItype), haviFajl(y, "HMID", m));
                Nezet berd(sizeof(JRtype), haviFajl(y, "BERD", m));
                bool elso = true;
                for (std::size_t r = 0; r < hmid.v.count(); ++r) {
                    const HMItype& h = hmid.v.as<HMItype>(r);
                    if (h.ssz != JVrek.ssz || h.jvssz != JVrek.jvssz) continue;
                    kiesoNapok(h, a);
                    if (!elso) continue;
                    elso = false;
                    HaviTetelek t;
                    for (std::size_t k = 0; k < berd.v.count(); ++k) {
                        const JRtype& jr = berd.v.as<JRtype>(k);
                        if (jr.ssz != JVrek.ssz || jr.jvssz != JVrek.jvssz) continue;
                        t.jogviszony[kulcs].push_back(t.rekordok.size());
                        t.rekordok.push_back(jr);
                    }
                    tetelekHozzaadasa(t, kulcs, a.potlek,
                                      JVMrek.bermod == 1 ? &a.ora1101 : nullptr);
                }
            }
            sorok += kiesoSorok(JVrek, nev, JVMrek, a, osszes);
        }
        kiesoLapVege(i, n, sorok, oldal, osszes);
    }
    futas.vege();
}

FTertekek szuro() {
    FTertekek sz;
    sz.CBfMod = 1;
    return sz;
}

void BM_KiesoIdoTabla_10000x12_Goal20xFasterPerRelationship(benchmark::State& st) {
    ev(10000);
    for (auto _ : st) KiesoIdoTabla(1, 12, szuro());
    st.counters["relationships_per_s"] =
        benchmark::Counter(10000.0 * st.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KiesoIdoTabla_10000x12_Goal20xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_RekordonkentBaseline_2000x12(benchmark::State& st) {
    ev(2000);
    KiesoIdoTabla(1, 12, szuro());
    const std::string gyors = readFile(NyomtatFile.path());
    for (auto _ : st) naivKiesoIdo(1, 12, szuro());
    if (readFile(NyomtatFile.path()) != gyors) st.SkipWithError("the print files differ");
    st.counters["relationships_per_s"] =
        benchmark::Counter(2000.0 * st.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RekordonkentBaseline_2000x12)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
