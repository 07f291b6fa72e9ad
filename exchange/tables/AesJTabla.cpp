// The tax and contribution table (see AesJTabla.h).
#include "exchange/tables/AesJTabla.h"

#include <array>

#include "core/dates/Datumok.h"
#include "core/text/Szovegek.h"
#include "exchange/frame/XLSkeret.h"
#include "exchange/tables/XLSsorok.h"
#include "platform/Workbook.h"

namespace lbx {

// The position of a title is the row index k of osszeg that AesJTeredmeny fills and the sheets
// write out. Moving or inserting a title means changing the o(k) numbers there too.
const char* const AESJT_CIMEK[21] = {"Összevont SZJA alap",
                                     "SZJA kedvezmények",
                                     "Tényleges SZJA alap",
                                     "SZJA összege",
                                     "Különadózó alap",
                                     "Különadózó SZJA",
                                     "TB alap",
                                     "TB járulék",
                                     "TB családi kedv.",
                                     "Tényleges TB jár.",
                                     "Szocadó alap",
                                     "Számított szocadó",
                                     "Szocadó kedv.",
                                     "Tényleges szocadó",
                                     "KIVA alap",
                                     "KIVA kedvezmény",
                                     "Tényleges KIVA alap",
                                     "EKHO alap",
                                     "Dolgozótól vont EKHO",
                                     "Utána fiz. EKHO",
                                     "EFO közteher"};

namespace {

// Must match the number of titles in AESJT_CIMEK. In Osszegek each row has 17 elements: 0-11 the
// months, 12 the year, 13-16 the quarters.
constexpr int AESJ_SOROK = 21;
using Osszegek = std::array<std::array<double, 17>, AESJ_SOROK>;

// The leading captions decide the first amount column: three on a month sheet, one on the summary.
std::vector<std::string> cimek(std::vector<std::string> elol) {
    for (const char* c : AESJT_CIMEK) elol.emplace_back(c);
    return elol;
}

// Writes one month's sheet and adds the written amounts to ossz on the way, so the summary holds
// exactly what the month sheets show. Each month may therefore be written only once per ossz.
void honapLap(Workbook& wb, const std::vector<AesJTtype>& munka, int m, Osszegek& ossz) {
    wb.addSheet();
    wb.setSheetName(EkezetTelenites(HonapNev(m)));
    // Columns count from 0: 3 + 21 - 1 = 23.
    const int utolsoOszlop = 3 + AESJ_SOROK - 1;  // X
    XLSfejlec(wb, 0, 0, cimek({"Nyilv. sz.", "Dolgozó neve", "Jogv.ssz"}));
    wb.setFill(0, 0, 0, utolsoOszlop, szinRgb(XLS_FEJLEC_SZIN));
    wb.setBold(0, 0, 0, utolsoOszlop);
    int sor = 1;
    for (std::size_t i = 0; i < munka.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(munka.size()));
        const AesJTtype& r = munka[i];
        // Relationships without a payroll result in the month are skipped. Because sor moves only
        // after a written row, they leave no gap.
        if (r.honapJelzo[m - 1] != 1) continue;
        XLSkulcsok(wb, sor, r);
        for (int k = 0; k < AESJ_SOROK; ++k) {
            const double x = r.osszeg[k][m - 1];
            wb.setNumber(sor, 3 + k, x);
            ossz[k][m - 1] += x;
            // The year is summed here from the months, while the quarters are left to osszesito.
            ossz[k][XLS_EV] += x;
        }
        ++sor;
    }
    const int utolso = sor - 1;
    wb.setHorizontalAlignment(0, 0, utolso, 2, Workbook::HAlign::Left);
    wb.autofit();
    // Set after autofit so that the amount columns end up with the fixed width and only the first
    // three keep the fitted one.
    wb.setColumnWidth(3, utolsoOszlop, 20);
    wb.setCurrency(1, 3, utolso, utolsoOszlop);
}

// Gives the totals the osszeg member that the work records have, so negyedevOsszegek can take
// them. Being a reference, it lets the quarter sums land in the caller's ossz.
struct OsszegRekord {
    Osszegek& osszeg;
};

// Needs ossz complete for all twelve months, because the quarters are formed first and then only
// read.
void osszesito(Workbook& wb, Osszegek& ossz) {
    OsszegRekord q{ossz};
    negyedevOsszegek(q);
    wb.activateSheet(0);
    const int utolsoOszlop = 1 + AESJ_SOROK - 1;  // V
    XLSfejlec(wb, 0, 0, cimek({"Hónap"}));
    wb.setFill(0, 0, 0, utolsoOszlop, szinRgb(XLS_FEJLEC_SZIN));
    wb.setBold(0, 0, 0, utolsoOszlop);
    int sor = 1;
    // Returns the row just written, not the next one, so that the caller can colour it.
    auto osszegSor = [&](const std::string& cim, int elem) {
        wb.setText(sor, 0, cim);
        for (int k = 0; k < AESJ_SOROK; ++k) wb.setNumber(sor, 1 + k, ossz[k][elem]);
        return sor++;
    };
    for (int m = 1; m <= 12; ++m) {
        osszegSor(HonapNev(m), m - 1);
        if (m % 3 == 0) {
            // March (m = 3) takes quarter name 0 and element 13, December (m = 12) name 3 and
            // element 16.
            const int s = osszegSor(NEGYEDEV_NEVEK[m / 3 - 1], 13 + m / 3 - 1);
            wb.setFill(s, 0, s, utolsoOszlop, szinRgb(XLS_NEGYEDEV_SZIN));
        }
    }
    const int s = osszegSor("Összesen", XLS_EV);
    wb.setFill(s, 0, s, utolsoOszlop, szinRgb(XLS_FEJLEC_SZIN));
    wb.setBold(s, 0, s, utolsoOszlop);
    // Row 17 is the last one: the header in row 0, then 12 months, 4 quarters and the year.
    wb.setHorizontalAlignment(0, 0, 17, 0, Workbook::HAlign::Left);
    wb.setHorizontalAlignment(0, 1, 0, utolsoOszlop, Workbook::HAlign::Center);
    wb.autofit();
    wb.setColumnWidth(1, utolsoOszlop, 20);
    wb.setCurrency(1, 1, 17, utolsoOszlop);
}

}  // namespace

// Adds one payroll result to month element e; several results of one relationship in a month add
// up. A result with efjell set counts only in row 20.
void AesJTeredmeny(AesJTtype& r, int e, const BJtype& b) {
    auto o = [&](int k) -> double& { return r.osszeg[k][e]; };
    if (b.efjell != 0) {
        o(20) += b.kozteher;
    } else {
        // These allowances are added back to the base in row 0, while csalkedv enters only rows 1
        // and 2. With both bases 300, kedv 50 and csalkedv 100, the rows become 350, 150 and 200.
        const double kedv = b.SZJA25 + b.SZJA30a + b.EHkedv + b.szemkedva + b.anya4a;
        o(0) += b.eredeti_adoalap + kedv;
        o(1) += kedv + b.csalkedv;
        o(2) += b.adoalap - b.csalkedv;
        o(3) += b.szjam - b.szjakem;
        o(4) += b.kulonal;
        o(5) += b.szjak - b.szjakek;
        o(6) += b.TBalapUj;
        o(7) += b.TBjarUj;
        o(8) += b.cskj_TBJ;
        o(9) += b.TBjarUj - b.cskj_TBJ;
        o(10) += b.SzocAlap;
        o(11) += b.SzocAdo;
        o(12) += b.SzocKedv;
        o(13) += b.SzocAdo - b.SzocKedv;
        o(14) += b.KIVAa;
        o(15) += b.KIVAk;
        o(17) += b.EKHOalap;
        o(18) += b.EKHOdolg;
        o(19) += b.EKHOmunk;
    }
    // Assigned rather than added, because rows 14 and 15 are already running sums. Results of 100
    // less 20 and 50 less 10 give 80, then 120; adding would give 200.
    o(16) = o(14) - o(15);
}

bool AesJTablaOsszerak() {
    // The empty elfogad takes every kind of relationship. No final pass is needed, as
    // XLStoltesRekordok itself sums the year element.
    return XLStoltes<AesJTtype>(AESJT_MUNKA,
                                {.elfogad = {}, .hozzaad = AesJTeredmeny, .vegso = {}});
}

// The first sheet is named at once but filled last, since its figures arise while the month sheets
// are written.
void AesJTablaLapok(Workbook& wb, const std::vector<AesJTtype>& munka) {
    wb.setSheetName("Osszesito");
    Osszegek ossz{};
    for (int m = 1; m <= 12; ++m) honapLap(wb, munka, m, ossz);
    osszesito(wb, ossz);
}

bool AesJTablaXLSX(const XLSexportErtekek& p) {
    // The sheets are built from the work file read back, which the filler has just rewritten. An
    // I/O error in that reading is still reported by XLSexportFuttatas, as the writer runs inside
    // its try block.
    return XLSexportFuttatas(p, AesJTablaOsszerak, [](Workbook& wb) {
        AesJTablaLapok(wb, XLSmunkaOlvasas<AesJTtype>(AESJT_MUNKA));
    });
}

}  // namespace lbx
