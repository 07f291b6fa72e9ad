// "Egy jogcím dolgozókra" over a year. Goal: JogcimDolgozokra over 10 000
// relationships (every month file read once, the rows summed by relationship
// in memory, the work data and employees indexed) at least 10 times faster
// per relationship than the record-at-a-time way on 2 000: each block of 50
// rows reads every month file again record by record and matches each row
// against the block's rows one by one, the work data loaded by
// JVMbetoltesDatumra and the employee found by a scan. Both give the same
// print file (checked on the 2 000; the run fails otherwise).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/relations/JogviszonyAdatok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/documents/JogcimDolgozokra.h"
#include "reports/host/RiportFutas.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/RiportEv.h"

namespace {

using namespace lbx;
using namespace lbx::test;

// A company year of n relationships in its own folders: each has an 1101
// row every month, an 11011 row in the odd months and an 1181 row in March.
struct Ev {
    TempDir dir;
    explicit Ev(int n) {
        beallit();
        RiportEv ev;
        for (Integer ssz = 1; ssz <= n; ++ssz) {
            ev.dolgozok.push_back(nevesDolgozo(ssz, "Dolgozó", std::to_string(ssz)));
            JVtype jv = jogviszonyRekord(ssz, 1, ssz % 97 == 0 ? 48 : 0, "2024.01.01");
            ev.jogviszonyok.push_back(jv);
            JVMtype m = munkaadatRekord(ssz, 1, 1, "2024.01.01");
            m.mhirsz.set(ssz % 3 ? "1111" : "2222");
            ev.munkaadatok.push_back(m);
            for (int h = 1; h <= 12; ++h) {
                ev.sor(h, ssz, "1101", 200000 + ssz + h);
                if (h % 2) ev.sor(h, ssz, "11011", 1000.5);
            }
            ev.sor(3, ssz, "1181", 777);
        }
        ev.hordozoEredmenyek();
        ev.mindenHonap();
        ev.iras();
        ev.masolatIras();
    }
    void beallit() {
        benchEvMappak(dir.path());
        JOGVMUNKfile.assign(pathJoin({masolatEvKonyvtar(EvSzam), "JOGVMUNK.DTA"}));
    }
};

AllandoValaszUi csendes(true);

Ev& ev(int n) {
    static std::unique_ptr<Ev> tiz, ket;
    std::unique_ptr<Ev>& e = n == 10000 ? tiz : ket;
    setUi(&csendes);
    if (!e) e = std::make_unique<Ev>(n);
    e->beallit();
    return *e;
}

// --- The record-at-a-time way -----------------------------------------------

void naivJogcimDolgozokra(const std::string& jogcim, const std::string& irszam) {
    const JDjogcim jc = JDjogcimKeres(jogcim);
    const std::string y = adatEvKonyvtar(EvSzam), p = masolatEvKonyvtar(EvSzam);
    for (int m = 1; m <= 12; ++m) FileHelyire(haviFajl(y, "BERD", m), true);
    for (const char* nev : {"JOGVISZ.DTA", "JOGVMUNK.DTA", "DOLGADAT.DTA"})
        FileHelyire(pathJoin({y, nev}), true);
    RiportFutas futas(true);
    RecordFile jvf(sizeof(JVtype));
    jvf.assign(pathJoin({p, "JOGVISZ.DTA"}));
    nyitasProtokoll(jvf, IOHiba);
    futas.fajl(jvf);
    RecordFile drf(sizeof(DRtype));
    drf.assign(pathJoin({p, "DOLGADAT.DTA"}));
    nyitasProtokoll(drf, IOHiba);
    futas.fajl(drf);
    JOGVMUNKfile.assign(pathJoin({p, "JOGVMUNK.DTA"}));
    JOGVMUNKnyitas();
    futas.fajl(JOGVMUNKfile);

    std::array<double, 13> osszesen{};
    const std::int64_t n = jvf.count();
    std::int64_t i = 0;
    while (i < n) {
        std::vector<JDsor> sorok;
        while (i < n && static_cast<int>(sorok.size()) < JD_BLOKK_SOROK) {
            jvf.seek(i++);
            jvf.read(&JVrek);
            JVMbetoltesDatumra(EvSzam + ".12.31");
            if (!JDlistazando(JVrek, JVMrek, irszam)) continue;
            JDsor s;
            s.ssz = JVrek.ssz;
            s.jvssz = JVrek.jvssz;
            bool van = false;
            for (std::int64_t d = 0; d < drf.count() && !van; ++d) {
                drf.seek(d);
                drf.read(&DRrek);
                van = DRrek.ssz == JVrek.ssz;
            }
            s.nev = BalLevagJobbraTolt(van ? Levag(DolgozoNeve()) : std::string(), 20);
            sorok.push_back(std::move(s));
        }
        for (int m = 1; m <= 12; ++m) {
            BERDfile.assign(haviFajl(p, "BERD", m));
            BERDnyitas();
            JRtype jr;
            while (!BERDfile.eof()) {
                BERDfile.read(&jr);
                if (jr.kod.get().rfind(jc.kod, 0) != 0) continue;
                for (JDsor& s : sorok)
                    if (s.ssz == jr.ssz && s.jvssz == jr.jvssz) s.hozzaad(m, jr.sz_ert);
            }
            BERDfile.close();
        }
        JDblokkNyomtatas(jc, irszam, sorok, osszesen);
    }
    futas.vege();
}

void BM_JogcimDolgozokra_10000_Goal10xFasterPerRelationship(benchmark::State& st) {
    ev(10000);
    for (auto _ : st) JogcimDolgozokra("1101", "");
    st.counters["relationships_per_s"] =
        benchmark::Counter(10000.0 * st.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_JogcimDolgozokra_10000_Goal10xFasterPerRelationship)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_RekordonkentBaseline_2000(benchmark::State& st) {
    ev(2000);
    JogcimDolgozokra("1101", "");
    const std::string gyors = readFile(NyomtatFile.path());
    for (auto _ : st) naivJogcimDolgozokra("1101", "");
    if (readFile(NyomtatFile.path()) != gyors) st.SkipWithError("the print files differ");
    st.counters["relationships_per_s"] =
        benchmark::Counter(2000.0 * st.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RekordonkentBaseline_2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
