// The social contribution tax table (see SzocadoTabla.h).
#include "exchange/tables/SzocadoTabla.h"

#include "core/dates/Datumok.h"
#include "exchange/frame/XLSkeret.h"
#include "exchange/tables/XLSsorok.h"
#include "platform/Workbook.h"

namespace lbx {

namespace {

// Sums payroll results into records of 21 amount rows and lays them out as a sheet with two
// heading rows. SzocadoTablaOsszerak gives XLStoltes a filter and SZOCTeredmeny as the adding
// step, and the records pass through the work file SZOCT_MUNKA to SzocadoTablaLap. Amount row k
// always lands in column 3 + k, so the row numbers used when adding, the headings and the sheet
// width have to change together.
constexpr int SZOC_SOROK = 21;
// Columns A to C hold the keys, so the last amount column is 3 + 21 - 1 = 23, counted from 0.
constexpr int SZOC_UTOLSO = 3 + SZOC_SOROK - 1;  // X

// The allowance codes of rows 6 to 17; every other code goes to row 18.
constexpr Integer SZOC_KEDV_KODOK[12] = {4401, 4404, 4410, 4411, 4412, 4413,
                                         4416, 4417, 4418, 4419, 4420, 4421};

// The position in the code list gives the row: 4410 is at index 2 and goes to row 8, 4421 at index
// 11 goes to row 17.
int szocKedvSor(Integer kod) {
    for (int i = 0; i < 12; ++i)
        if (SZOC_KEDV_KODOK[i] == kod) return 6 + i;
    return 18;
}

}  // namespace

// Adds one result to element e of the record. It only adds, so several results of the same month
// accumulate and the amounts must start from zero.
void SZOCTeredmeny(SZOCTtype& r, int e, const BJtype& b) {
    auto o = [&](int k) -> double& { return r.osszeg[k][e]; };
    o(0) += b.brutto;
    o(1) += b.SzocAdo;
    o(2) += b.EgyesMeghatAlap + b.BerenKivAlap;
    o(3) += b.EgyesMeghatSzocho + b.BerenKivSzocho;
    o(4) += b.kulonal;
    o(5) += b.LevSzocho;
    if (b.SzocKedv != 0) o(szocKedvSor(b.SzocKedvKod)) += b.SzocKedv;
    // The net tax is taken from SzocAdo alone, without the tax of row 3: a tax of 130 with an
    // allowance of 30 adds 100.
    o(20) += b.SzocAdo - b.SzocKedv;
}

bool SzocadoTablaOsszerak() {
    // Relationships of jelleg 48 are left out by the filter; the empty vegso means no closing step
    // is supplied.
    return XLStoltes<SZOCTtype>(SZOCT_MUNKA,
                                {.elfogad = [](const JVtype& jv) { return jv.jelleg != 48; },
                                 .hozzaad = SZOCTeredmeny,
                                 .vegso = {}});
}

void SzocadoTablaLap(Workbook& wb, const std::vector<SZOCTtype>& munka) {
    XLSfejlec(wb, 0, 0,
              {"Nyilv. sz.",
               "Dolgozó neve",
               "Jogv. ssz.",
               "Szocadó alap",
               "Szocadó összege",
               "Cafeteria",
               "Szocadó összege",
               "Külön adózó",
               "Levont szocadó",
               "4401 jogcím",
               "4404 jogcím",
               "4410 jogcím",
               "4411 jogcím",
               "4412 jogcím",
               "4413 jogcím",
               "4416 jogcím",
               "4417 jogcím",
               "4418 jogcím",
               "4419 jogcím",
               "4420 jogcím",
               "4421 jogcím",
               "Egyéb jogcím",
               "Üzemanyagtöltő áll. kedv.",
               "Tényleges munk. szocadó"});
    // The second heading row explains the codes above it. It starts at column 9, the place of
    // amount row 6, and its 13 texts reach column 21, the one for other codes.
    XLSfejlec(
        wb, 1, 9,
        {"Szakképzetlenek adókedvezménye", "Megváltozott munkaképességűek kedvezménye",
         "Kutatók foglalkoztatása után járó kedvezmény",
         "Közfoglalkoztatott kedvezmény (szakk.nem ig.)",
         "Közfoglalkoztatott kedvezmény (szakk.igényel)",
         "Közfoglalkoztatott kedvezmény (munkavezető)",
         "PhD hallgatók foglalkoztatása után járó kedvezmény",
         "Mezőgazdaságban dolgozók kedvezménye", "Munkaerőpiacra lépők kedvezménye 1-2. év",
         "Munkaerőpiacra lépők kedvezménye 3. év", "Három v. több gyermekes nők jogcím 1-3. év",
         "Három v. több gyermekes nők jogcím 4-5. év", "(áthúzódó)"});
    wb.setHorizontalAlignment(0, 0, 0, SZOC_UTOLSO, Workbook::HAlign::Center);
    wb.setBold(0, 0, 1, SZOC_UTOLSO);
    int sor = 2;
    for (std::size_t i = 0; i < munka.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(munka.size()));
        const SZOCTtype& r = munka[i];
        XLSkulcsok(wb, sor, r);
        XLSelemek(wb, sor, 3, r, XLS_EV);
        wb.setBold(sor, 0, sor, SZOC_UTOLSO);
        ++sor;
        for (int m = 1; m <= 12; ++m) {
            // The flag decides, not the amounts, so a flagged month with only zeros still gets its
            // row.
            if (r.honapJelzo[m - 1] != 1) continue;
            wb.setText(sor, 1, HonapNev(m));
            XLSelemek(wb, sor, 3, r, m - 1);
            ++sor;
        }
    }
    const int utolso = sor - 1;
    wb.autofit();
    // Has to follow autofit, which would otherwise replace the fixed width of the amount columns.
    wb.setColumnWidth(3, SZOC_UTOLSO, 25);
    wb.setCurrency(2, 3, utolso, SZOC_UTOLSO);
}

bool SzocadoTablaXLSX(const XLSexportErtekek& p) {
    return XLSexportFuttatas(p, SzocadoTablaOsszerak, [](Workbook& wb) {
        SzocadoTablaLap(wb, XLSmunkaOlvasas<SZOCTtype>(SZOCT_MUNKA));
    });
}

}  // namespace lbx
