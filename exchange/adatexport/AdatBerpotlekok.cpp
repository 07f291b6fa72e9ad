// The wage supplements paid in the year (kind 5 of the data export) and the
// social contribution tax allowances assigned (kind 6); see AdatExportXLSX.h.
#include <cstdint>
#include <unordered_map>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/text/Szovegek.h"
#include "exchange/SzochoKodok.h"
#include "exchange/adatexport/AdatExportXLSX.h"
#include "exchange/frame/XLSkeret.h"
#include "platform/Paths.h"
#include "platform/Workbook.h"

namespace lbx::adatexport {

namespace {

// Fills two worksheets of the data export, one from the twelve monthly pay files and one from the
// year's BERTABLA.DTA. Both follow the same path: the XLSX routine hands adatMunkafuzet a callback
// that reads the files, and the Lap routine filters the pay items by code, finds the employee
// through an index on ssz and writes one row for each item kept. Row 0 holds the headings, so data
// starts at row 1, and sor moves on only when a row is written, which leaves no gaps for skipped
// items.
const char* const POTLEK_JELMAGYARAZAT[14] = {
    "1  - Vasárnapi pótlék 50%",
    "2  - Munkaszüneti napi pótlék 100%",
    "3  - Műszakpótlék 30%",
    "4  - Éjszakai 15%",
    "5  - Túlóra pótlék 50%",
    "6  - Túlóra pótlék 100%",
    "7  - Túlóra pótlék 50%",
    "8  - Készenlét 20%",
    "9  - Ügyelet 40%",
    "A  - Ügyelet munkavégzéssel 50%",
    "B  - Bérpótlék átalány",
    "C  - Munkaidőbeosztástól eltérő rendkívüli munkaidő 50%",
    "T  \u2013 Túlóra pótlék alapja",
    "Y  \u2013 teljesítménybér"};

// try_emplace leaves an existing key alone, so of several employees with the same ssz the first in
// file order is kept, as a scan from the start would find. The map holds pointers into dolgozok:
// the vector must outlive it and must not be resized meanwhile.
std::unordered_map<Integer, const DRtype*> adatElsoDolgozok(const std::vector<DRtype>& dolgozok) {
    std::unordered_map<Integer, const DRtype*> elso;
    for (const DRtype& dr : dolgozok) elso.try_emplace(dr.ssz, &dr);
    return elso;
}

}  // namespace

// The codes are compared as prefixes, so 11032 and 110431 both pass. Only a zero value is
// excluded; negative amounts are listed too.
bool Berpotlek(const JRtype& jr) {
    const std::string kod = jr.kod.get();
    return jr.sz_ert != 0 && (kod.rfind("1103", 0) == 0 || kod.rfind("1104", 0) == 0 ||
                              kod.rfind("1105", 0) == 0 || kod.rfind("119", 0) == 0);
}

// The whole number decides, not its beginning: 11043 gives "2" but 110431 gives "1". This is
// narrower than the prefix test of Berpotlek, so an item can be listed and still have no kind.
std::string BerpotlekFajta(const std::string& kod) {
    long long szam = 0;
    if (!EgeszSzam(SzamBeolvas(kod), szam)) return "";
    switch (szam) {
        case 110431:
            return "1";
        case 11043:
        case 11044:
            return "2";
        case 11032:
            return "3";
        case 11033:
            return "4";
        case 1192:
        case 11041:
        case 11921:
            return "5";
        case 11922:
            return "6";
        case 11045:
            return "8";
        case 110461:
            return "9";
        case 110462:
            return "A";
        case 11055:
            return "B";
        case 1191:
            return "T";
        case 11048:
            return "Y";
        default:
            return "";
    }
}

void BerpotlekokLap(Workbook& wb, const std::vector<DRtype>& dolgozok, const HonapokJR& honapok) {
    fejlecSor(wb,
              {"Dolgozó ssz.", "Jogviszony sorszáma", "Jogv. kiegészítő adat ssz.", "Adóazonosító",
               "Tárgyhó (év/hó)", "Pótlék jellege kód", "Pótlék összege Ft",
               "Pótlékolt idő (percben)", "Lonbrix jogcímkód"},
              {12, 20, 20, 20, 20, 36, 36, 36, 20});
    const auto elso = adatElsoDolgozok(dolgozok);
    int sor = 1;
    for (int m = 0; m < 12; ++m) {
        const std::vector<JRtype>& honap = honapok[m];
        // The leading apostrophe makes the typed value a text cell; without it 2024.03 could be
        // taken for a number. The loop counts months from 0, hence m + 1.
        const std::string targyho = "'" + EvSzam + "." + ketJegy(m + 1);
        for (std::size_t r = 0; r < honap.size(); ++r) {
            // Progress is reported before the filters, so it also advances over items that give no
            // row, and it starts again with each month.
            csik(static_cast<std::int64_t>(r + 1), static_cast<std::int64_t>(honap.size()));
            const JRtype& jr = honap[r];
            if (!Berpotlek(jr)) continue;
            const auto dr = elso.find(jr.ssz);
            // An item whose employee is not in the file is left out, as there would be no tax
            // number to show.
            if (dr == elso.end()) continue;
            const std::string kod = jr.kod.get();
            wb.setNumber(sor, 0, jr.ssz);
            wb.setNumber(sor, 1, jr.jvssz);
            wb.setNumber(sor, 2, jr.JVMssz);
            // The limit of 11 counts the apostrophe, leaving ten characters for the tax number.
            aposztrofCella(wb, sor, 3, dr->second->adoazon.get(), 11);
            wb.setTyped(sor, 4, targyho);
            // Without a kind the cell stays empty; the pay-item code in column 8 still identifies
            // the row.
            if (const std::string f = BerpotlekFajta(kod); !f.empty()) wb.setText(sor, 5, f);
            wb.setNumber(sor, 6, jr.sz_ert);
            // The column is in minutes, so a szorzo of 7.5 is written as 450.
            wb.setNumber(sor, 7, jr.szorzo * 60);
            wb.setText(sor, 8, kod);
            ++sor;
        }
    }
    ++sor;  // one empty row before the legend
    // After three data rows sor is 4, the empty row makes it 5, and the fourteen legend lines fill
    // rows 5 to 18. sor ends at 19, so sor - 1 below is the last row used.
    for (const char* s : POTLEK_JELMAGYARAZAT) wb.setText(sor++, 5, s);
    wb.setHorizontalAlignment(0, 0, sor - 1, 8, Workbook::HAlign::Left);
}

void BerpotlekokXLSX(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                     bool& mentve) {
    adatMunkafuzet(utvonal, fajlnev, kesz, mentve, [](Workbook& wb) {
        const std::vector<DRtype> dolgozok = protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
        HonapokJR honapok;
        // Months run from 1 in the file names and from 0 in the array.
        for (int m = 1; m <= 12; ++m)
            honapok[m - 1] =
                protokollRekordok<JRtype>(haviFajl(adatEvKonyvtar(EvSzam), "BERD", m), IOHiba);
        BerpotlekokLap(wb, dolgozok, honapok);
    });
}

void SzochoKedvLap(Workbook& wb, const std::vector<DRtype>& dolgozok,
                   const std::vector<JRtype>& bertabla) {
    fejlecSor(wb,
              {"Dolgozó ssz.", "Jogviszony sorszáma", "Jogv. kiegészítő adat ssz.", "Adóazonosító",
               "NAV \"08\" bevallás kód", "Érvényesség kezdete (éven belül)", "Érvényesség vége",
               "Lonbrix jogcímkód"},
              {12, 20, 24, 20, 20, 32, 20, 20});
    const auto elso = adatElsoDolgozok(dolgozok);
    int sor = 1;
    for (std::size_t r = 0; r < bertabla.size(); ++r) {
        csik(static_cast<std::int64_t>(r + 1), static_cast<std::int64_t>(bertabla.size()));
        const JRtype& jr = bertabla[r];
        const std::string kod = jr.kod.get();
        // Any code beginning with 44 is kept, which is wider than the range Szocho08KodSzovegbol
        // knows. 4402, for example, gets a row with its return code left empty.
        if (kod.rfind("44", 0) != 0) continue;
        const auto dr = elso.find(jr.ssz);
        if (dr == elso.end()) continue;
        wb.setNumber(sor, 0, jr.ssz);
        wb.setNumber(sor, 1, jr.jvssz);
        wb.setNumber(sor, 2, jr.JVMssz);
        aposztrofCella(wb, sor, 3, dr->second->adoazon.get(), 11);
        if (const std::string k = Szocho08KodSzovegbol(kod); !k.empty()) wb.setText(sor, 4, k);
        wb.setText(sor, 5, jr.idkezd.get());
        wb.setText(sor, 6, jr.idvege.get());
        wb.setText(sor, 7, kod);
        ++sor;
    }
    // When no item was kept sor is still 1, and the range is just the heading row.
    wb.setHorizontalAlignment(0, 0, sor - 1, 7, Workbook::HAlign::Left);
}

void SzochoKedvXLSX(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                    bool& mentve) {
    // The callback reads the files itself, so an I/O error leaves it before the workbook is saved.
    adatMunkafuzet(utvonal, fajlnev, kesz, mentve, [](Workbook& wb) {
        const std::vector<DRtype> dolgozok = protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
        SzochoKedvLap(
            wb, dolgozok,
            protokollRekordok<JRtype>(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), IOHiba));
    });
}

}  // namespace lbx::adatexport
