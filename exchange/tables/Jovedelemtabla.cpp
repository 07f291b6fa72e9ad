// The income table (see Jovedelemtabla.h).
#include "exchange/tables/Jovedelemtabla.h"

#include "exchange/frame/XLSkeret.h"
#include "exchange/tables/XLSevesSorok.h"
#include "platform/Workbook.h"

namespace lbx {

namespace {

// Sums payroll results into thirty quantities per relationship and month, then shows either one
// month or the whole year. JovTablaFeltolt gives JOVTeredmeny to the shared filler, which leaves
// its records in the work file JOVT_MUNKA. The sheet step reads them back from there, and
// CBidoszak of the export settings picks the layout.
constexpr int JOVT_SOROK = 30;
// Three key columns stand before the amounts: 3 + 30 - 1 = 32, counted from 0, is column AG.
constexpr int JOVT_UTOLSO = 3 + JOVT_SOROK - 1;  // AG

}  // namespace

// Element k of osszeg is shown in column 3 + k, so the row numbers used here must stay in step
// with the headings of JovedelemtablaLap. Most rows accumulate, since a month element may receive
// more than one result.
void JOVTeredmeny(JOVTtype& r, int e, const BJtype& b) {
    auto s = [&](int k) -> double& { return r.osszeg[k][e]; };
    // A result with efjell set goes into rows 22 and 23 only. The return keeps its pay out of the
    // gross, net and contribution rows.
    if (b.efjell != 0) {
        s(22) += b.EFOnapidij + b.EFOejsz + b.EFOtulm + b.EFOvas + b.EFOfizun + b.EFOdu +
                 b.EFOpotl2 + b.EFOpotl3 + b.EFOpotl4 + b.EFOpotl5 + b.EFOpotl6 + b.kifizj;
        s(23) += b.kozteher;
        return;
    }
    s(0) += b.brutto - b.betegsz;
    s(1) += b.betegsz;
    s(2) += b.tappenz;
    s(3) += b.TBalapUj;
    s(4) += b.TBjarUj;
    s(5) += b.cskj_TBJ;
    s(6) += b.TBjarUj - b.cskj_TBJ;
    s(7) += b.eredeti_adoalap + b.SZJA25 + b.SZJA30a;
    s(8) += b.SZJA25 + b.SZJA30a + b.EHkedv + b.szemkedva + b.anya4a + b.csalkedv;
    s(9) += b.adoalap - b.csalkedv;
    s(10) += b.szjam - b.szjakem;
    s(11) += b.kulonal;
    s(12) += b.szjak - b.szjakek;
    // Net is all the pay parts less the deductions. Amounts subtracted inside the second bracket,
    // such as csalkedvjar_t, szjakem and szjakek, therefore raise the net.
    s(13) += (b.nettohoz + b.brutto + b.kifizj + b.EFOejsz + b.EFOdu + b.EFOtulm + b.EFOvas +
              b.EFOfizun) -
             (b.TBjarUj + b.nyugdd + b.egbiztd - b.csalkedvjar_t + b.MNYP + b.szjam + b.szjak -
              b.szjakem - b.szjakek + b.MEPJD + b.LevSzocho + b.EKHOdolg);
    s(14) += b.egyeble + b.nettobol;
    // Set, not added, because rows 13 and 14 are already running sums. If a first result gives 100
    // and 30, this is 70; a second adding 50 and 10 makes it 150 - 40 = 110, where += would give
    // 180. It must follow both of its source rows.
    s(15) = s(13) - s(14);
    s(16) = 0;
    s(17) = s(15) - s(16);
    s(18) += b.SzocAlap;
    s(19) += b.SzocAdo;
    s(20) += b.SzocKedv;
    s(21) += b.SzocAdo - b.SzocKedv;
    s(24) += b.KIVAa;
    s(25) += b.KIVAk;
    // Recomputed from the running sums in the same way, so it has to come after rows 24 and 25.
    s(26) = s(24) - s(25);
    s(27) += b.EKHOalap;
    s(28) += b.EKHOdolg;
    s(29) += b.EKHOmunk;
}

bool JovTablaFeltolt() {
    return XLStoltes<JOVTtype>(JOVT_MUNKA, {.elfogad = {}, .hozzaad = JOVTeredmeny, .vegso = {}});
}

void JovedelemtablaLap(Workbook& wb, const std::vector<JOVTtype>& munka, int honap) {
    XLSfejlec(wb, 0, 0,
              {"Nyilv. sz.",
               "Dolgozó neve",
               "Jogv. ssz.",
               "Bruttó bér",
               "Betegszabadság",
               "Táppénz",
               "TB járulék alap",
               "TB járulék",
               "TB családi kedv.",
               "Tényleges TB járulék",
               "Összevont SZJA alap",
               "SZJA alap kedvezmény",
               "Tényleges SZJA alap",
               "Összevont SZJA",
               "Különadózó alap",
               "Különadózó SZJA",
               "Nettó jövedelem",
               "Levonás nettóból",
               "Tényleges nettó",
               "Bank utalás",
               "Kifizetendő",
               "Szocadó alap",
               "Szocadó",
               "Szocadó kedv.",
               "Tényleges szocadó",
               "EFO kifizetés",
               "EFO közteher",
               "KIVA alap",
               "KIVA alap kedv.",
               "Tényleges KIVA alap",
               "EKHO-s jövedelem",
               "EKHO dolgozói levonás",
               "EKHO után fizetendő munk."});
    wb.setBold(0, 0, 0, JOVT_UTOLSO);
    // Any value outside 1-12 selects the year layout, which also keeps the index honap - 1 below
    // within the months.
    const bool havi = honap >= 1 && honap <= 12;
    int sor = 1;
    for (std::size_t i = 0; i < munka.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(munka.size()));
        const JOVTtype& r = munka[i];
        auto fej = [&](int s) {
            wb.setNumber(s, 0, r.ssz);
            wb.setText(s, 1, r.nev.get());
            wb.setNumber(s, 2, r.jvssz);
        };
        if (!havi) {
            // The return value is the next free row, as one relationship can take several rows
            // here.
            sor = XLSevesSorok(wb, sor, r, 3, JOVT_UTOLSO, fej);
            continue;
        }
        fej(sor);
        // Month 3 reads element 2. honapJelzo is not looked at, so a record without pay in the
        // chosen month still gets its row, with the amounts it holds.
        for (int k = 0; k < JOVT_SOROK; ++k) wb.setNumber(sor, 3 + k, r.osszeg[k][honap - 1]);
        ++sor;
    }
    wb.setHorizontalAlignment(0, 0, sor - 1, JOVT_UTOLSO, Workbook::HAlign::Left);
    wb.autofit();
}

bool JovedelemtablaXLSX(const XLSexportErtekek& p) {
    return XLSexportFuttatas(p, JovTablaFeltolt, [&p](Workbook& wb) {
        JovedelemtablaLap(wb, XLSmunkaOlvasas<JOVTtype>(JOVT_MUNKA), p.CBidoszak);
    });
}

}  // namespace lbx
