// The small-business tax table (see KIVATabla.h).
#include "exchange/tables/KIVATabla.h"

#include "core/dates/Datumok.h"
#include "exchange/frame/XLSkeret.h"
#include "exchange/tables/XLSsorok.h"
#include "platform/Workbook.h"

namespace lbx {

namespace {

// Sums the KIVA figures of the payroll results per relationship, with each allowance put in the
// column of its code, and prints year, month and quarter rows. KIVATablaOsszerak runs the shared
// filler with KIVATeredmeny for the single results and negyedevOsszegek as the closing step. The
// records pass to KIVATablaLap through the work file KIVAT_MUNKA, so the filler must come first.
constexpr int KIVA_SOROK = 13;
constexpr int KIVA_UTOLSO = 3 + KIVA_SOROK - 1;  // P

// The row of an allowance code (KIVAkk: the last two digits of 4504-4515).
int kivaKedvSor(int kod) {
    // Code 4 goes to row 3 and codes 9-15 to rows 4-10 (15 - 5 = 10), matching the headings 4504
    // and 4509-4515. Every other code lands in row 11, the column of other allowances, so no
    // amount is lost.
    switch (kod) {
        case 4:
            return 3;
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return kod - 5;
        default:
            return 11;
    }
}

}  // namespace

void KIVATeredmeny(KIVATtype& r, int e, const BJtype& b) {
    r.osszeg[0][e] += b.brutto;
    r.osszeg[1][e] += b.BerenKivAlap + b.EgyesMeghatAlap;
    if (b.KIVAk != 0) r.osszeg[kivaKedvSor(b.KIVAkk)][e] += b.KIVAk;
    // The base is net of the allowance: KIVAa 500 with KIVAk 200 adds 300.
    r.osszeg[12][e] += b.KIVAa - b.KIVAk;
}

bool KIVATablaOsszerak() {
    // Relationships of kind 48, simplified employment, are turned away before any of their results
    // are summed.
    return XLStoltes<KIVATtype>(KIVAT_MUNKA,
                                {.elfogad = [](const JVtype& jv) { return jv.jelleg != 48; },
                                 .hozzaad = KIVATeredmeny,
                                 .vegso = negyedevOsszegek<KIVATtype>});
}

void KIVATablaLap(Workbook& wb, const std::vector<KIVATtype>& munka) {
    XLSfejlec(
        wb, 0, 0,
        {"Nyilv. sz.", "Dolgozó neve", "Jogv. ssz.", "Bruttó jövedelem", "Cafeteria",
         "Nem KIVA alap", "4504 kedv.", "4509 kedv.", "4510 kedv.", "4511 kedv.", "4512 kedv.",
         "4513 kedv.", "4514 kedv.", "4515 kedv.", "Egyéb kedvezmények", "KIVA alap"});
    // The second heading row starts at column 6, under "4504 kedv.", and explains the nine
    // allowance columns up to 14. Data rows therefore begin at row 2.
    XLSfejlec(wb, 1, 6,
              {"FEOR 9 szakképzetlen (minimálbér 50%)", "Munkaerőpiacra lépő 1-2. év (minimálbér)",
               "Munkaerőpiacra lépő 3. év (minimálbér 50%)",
               "3 v. több gyermekes munkaerőpiacra lépő 1-3. év",
               "3 v. több gyermekes munkaerőpiacra lépő 4-5. év",
               "Megváltozott munkaképességű személy", "PhD Kutató / fejlesztő havi max 500e Ft-ig",
               "Doktori hallgató havi max 100e Ft-ig", "(áthúzódó)"});
    wb.setHorizontalAlignment(0, 0, 0, KIVA_UTOLSO, Workbook::HAlign::Center);
    wb.setBold(0, 0, 1, KIVA_UTOLSO);
    int sor = 2;
    for (std::size_t i = 0; i < munka.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(munka.size()));
        const KIVATtype& r = munka[i];
        XLSkulcsok(wb, sor, r);
        // The year row comes first and carries the keys; the month and quarter rows below it only
        // have a label in column 1.
        XLSelemek(wb, sor, 3, r, XLS_EV);
        wb.setBold(sor, 0, sor, KIVA_UTOLSO);
        wb.setFill(sor, 0, sor, KIVA_UTOLSO, szinRgb(XLS_FEJLEC_SZIN));
        ++sor;
        for (int m = 1; m <= 12; ++m) {
            if (r.honapJelzo[m - 1] == 1) {
                wb.setText(sor, 1, HonapNev(m));
                XLSelemek(wb, sor, 3, r, m - 1);
                ++sor;
            }
            // The test runs after the third month of each quarter, whether or not that month was
            // paid, so the quarter row follows its own months. For m = 6 it takes the name at
            // index 1 and element 12 + 2 = 14.
            if (m % 3 == 0 && negyedevFizetett(r, m / 3)) {
                wb.setText(sor, 1, NEGYEDEV_NEVEK[m / 3 - 1]);
                XLSelemek(wb, sor, 3, r, 12 + m / 3);
                wb.setFill(sor, 1, sor, KIVA_UTOLSO, szinRgb(XLS_NEGYEDEV_SZIN));
                ++sor;
            }
        }
    }
    const int utolso = sor - 1;
    wb.setHorizontalAlignment(2, 0, utolso, KIVA_UTOLSO, Workbook::HAlign::Left);
    wb.autofit();
    // Set after autofit so that the amount columns end up with the fixed width.
    wb.setColumnWidth(3, KIVA_UTOLSO, 25);
    wb.setCurrency(2, 3, utolso, KIVA_UTOLSO);
}

bool KIVATablaXLSX(const XLSexportErtekek& p) {
    return XLSexportFuttatas(p, KIVATablaOsszerak, [](Workbook& wb) {
        KIVATablaLap(wb, XLSmunkaOlvasas<KIVATtype>(KIVAT_MUNKA));
    });
}

}  // namespace lbx
