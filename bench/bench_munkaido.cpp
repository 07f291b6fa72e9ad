// The filler of the working-time data table. Goal: MunkaidoOsszerak over
// 10 000 work data x 12 months (every month file read once, the results,
// working-time records and pay-item rows matched through indexes,
// MIDOmunka.dta written once) at least 50 times faster per work data than
// the record-at-a-time way on 1 000 work data: the work file appended record
// by record; every result, read one by one from the month's copy, scans the
// work file record by record from its first record, the month's
// working-time copy and its pay-item copy from their first records, and
// writes its record back in place; the final pass reads and writes every
// record. The look-ups scan the mapped copies (a read call per record would
// only make the baseline slower, and one of 66 million calls would not
// finish). The baseline's work file is byte for byte the filler's (checked
// on the 1 000 before the timing, the run stops otherwise).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/Meres.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "exchange/frame/XLStoltes.h"
#include "exchange/tables/MunkaidoAdatok.h"
#include "exchange/tables/XLSevesSorok.h"
#include "reports/kiva/OlvasoMasolat.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RekordonkentFajl.h"
#include "tests/support/RiportEv.h"
#include "tests/support/TestKornyezet.h"

namespace {

using namespace lbx;
using namespace lbx::test;

// A year of n employees, each with one relationship and one work data of a
// pay mode by turn, a result, its working-time record and two pay-item rows
// in every month (every tenth a simplified-employment result).
struct Ev {
    TempDir dir;
    CegEv ev;
    explicit Ev(int n) {
        benchEvMappak(dir.path());
        for (Integer s = 1; s <= n; ++s) {
            ev.dolgozok.push_back(dolgozoRekord(s));
            ev.jogviszonyok.push_back(jogviszonyRekord(s, 1, s % 10 == 0 ? 48 : 0, "2024.01.01"));
            JVMtype jvm = munkaadatRekord(s, 1, 1, "2024.01.01");
            jvm.bermod = s % 5;
            jvm.NapiOra = 8;
            ev.munkaadatok.push_back(jvm);
            for (int m = 1; m <= 12; ++m) {
                BJtype bj = berjRekord(s, 1, 1, 1);
                bj.ledolgoz = 1000.0 * (s % 400) + m;
                bj.betegsz = 10.0 * m;
                if (s % 10 == 0) {
                    bj.efjell = 1;
                    bj.efkezd.set("03");
                    bj.efvege.set("07");
                    bj.kifizj = 500.0 + m;
                }
                ev.berj[m].push_back(bj);
                HMItype h = hmiHonap(s, 1, 1, 1, m);
                h.szamlalo[hmiSzamlalo::ledolgozott] = 15 + s % 5;
                ev.hmid[m].push_back(h);
                JRtype j = berdSor(s, 1, 1, 1, "1101", 100);
                j.szorzo = 150;
                j.szkeres = s % 2;
                ev.berd[m].push_back(j);
                JRtype t = berdSor(s, 1, 1, 1, "1191", 100);
                t.szorzo = 2;
                t.sz_ert = 3000;
                ev.berd[m].push_back(t);
            }
        }
        ev.mindenHonap();
        ev.iras();
    }
};

// The filler as the record-at-a-time way does it.
void rekordonkent() {
    RecordFile w(sizeof(MIDOtype));
    w.setWorkFile(true);
    w.assign(XLSmunkaUtvonal(MIDO_MUNKA));
    w.replaceAll(nullptr, 0);
    const std::string y = adatEvKonyvtar(EvSzam);
    const std::string p = masolatEvKonyvtar(EvSzam);
    olvasoMasolat(y + "/JOGVISZ.DTA", sizeof(JVtype));
    olvasoMasolat(y + "/JOGVMUNK.DTA", sizeof(JVMtype));
    const NezetFajl jvf(sizeof(JVtype), p + "/JOGVISZ.DTA");
    const NezetFajl jvmf(sizeof(JVMtype), p + "/JOGVMUNK.DTA");
    for (const XLSjogviszony& j : XLSjogviszonyok({})) {
        Integer jelleg = 0;
        for (std::size_t i = 0; i < jvf.count(); ++i) {
            const JVtype& jv = jvf.at<JVtype>(i);
            if (jv.ssz == j.ssz && jv.jvssz == j.jvssz) {
                jelleg = jv.jelleg;
                break;
            }
        }
        for (std::size_t i = 0; i < jvmf.count(); ++i) {
            const JVMtype& jvm = jvmf.at<JVMtype>(i);
            if (jvm.ssz != j.ssz || jvm.jvssz != j.jvssz) continue;
            MIDOtype r;
            std::memset(static_cast<void*>(&r), 0, sizeof r);
            r.ssz = j.ssz;
            r.nev.set(j.nev);
            r.jvssz = j.jvssz;
            r.JVMssz = jvm.JVMssz;
            r.bermod = jelleg == 48 ? 0 : jvm.bermod;
            r.bermodSzoveg.set(MIDObermodSzoveg(jelleg, jvm.bermod));
            r.napiOra = jvm.NapiOra;
            w.append(&r);
        }
    }
    const std::int64_t n = w.count();
    MIDOtype r;
    BJtype bj;
    for (int m = 1; m <= 12; ++m) {
        olvasoMasolat(haviFajl(y, "BERJ", m), sizeof(BJtype));
        olvasoMasolat(haviFajl(y, "BERD", m), sizeof(JRtype));
        olvasoMasolat(haviFajl(y, "HMID", m), sizeof(HMItype));
        RekordonkentFajl berj(sizeof(BJtype), haviFajl(p, "BERJ", m));
        const NezetFajl berd(sizeof(JRtype), haviFajl(p, "BERD", m));
        const NezetFajl hmid(sizeof(HMItype), haviFajl(p, "HMID", m));
        for (std::int64_t b = 0; berj.olvas(b, bj); ++b) {
            for (std::int64_t i = 0; i < n; ++i) {
                w.seek(i);
                w.read(&r);
                if (r.ssz != bj.ssz || r.jvssz != bj.jvssz || r.JVMssz != bj.JVMssz) continue;
                r.honapJelzo[m - 1] = 1;
                const HMItype* talalt = nullptr;
                for (std::size_t k = 0; k < hmid.count(); ++k) {
                    const HMItype& h = hmid.at<HMItype>(k);
                    if (h.ssz == bj.ssz && h.jvssz == bj.jvssz && h.JVMssz == bj.JVMssz &&
                        h.hanyadik == bj.hanyadik) {
                        talalt = &h;
                        break;
                    }
                }
                std::vector<const JRtype*> sorok;
                for (std::size_t k = 0; k < berd.count(); ++k) {
                    const JRtype& jr = berd.at<JRtype>(k);
                    if (jr.ssz == bj.ssz && jr.jvssz == bj.jvssz && jr.JVMssz == bj.JVMssz &&
                        jr.hanyadik == bj.hanyadik)
                        sorok.push_back(&jr);
                }
                MIDOeredmeny(r, m - 1, bj, talalt, sorok);
                w.seek(i);
                w.write(&r);
                break;
            }
        }
    }
    for (std::int64_t i = 0; i < n; ++i) {
        w.seek(i);
        w.read(&r);
        XLSevOsszeg(r.osszeg);
        w.seek(i);
        w.write(&r);
    }
    w.close();
}

bench::Legjobb gyors, alap;

void BM_MunkaidoOsszerak_10000x12_Goal50xFasterPerWorkData(benchmark::State& st) {
    Ev e(10000);
    for (auto _ : st) {
        const bench::Ido i = bench::meres(MunkaidoOsszerak);
        gyors.be(i);
        st.SetIterationTime(i.fal);
    }
    st.counters["work_data_per_s"] =
        benchmark::Counter(10000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MunkaidoOsszerak_10000x12_Goal50xFasterPerWorkData)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BM_RekordonkentBaseline_1000x12(benchmark::State& st) {
    Ev e(1000);
    // Both ways over the same year, checked before anything is timed.
    MunkaidoOsszerak();
    const std::string munka = readFile(XLSmunkaUtvonal(MIDO_MUNKA));
    rekordonkent();
    if (readFile(XLSmunkaUtvonal(MIDO_MUNKA)) != munka)
        bench::elteres("the record-at-a-time filler writes another MIDOmunka.dta");
    for (auto _ : st) {
        const bench::Ido i = bench::meres(rekordonkent);
        alap.be(i);
        st.SetIterationTime(i.fal);
    }
    st.counters["work_data_per_s"] =
        benchmark::Counter(1000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RekordonkentBaseline_1000x12)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return lbx::bench::benchFo(argc, argv, [] {
        bench::aranyKiiras("MunkaidoOsszerak", "work data", gyors, 10000, alap, 1000, 50);
    });
}
