// The leave and sick-leave periods of the year (kind 4 of the data export;
// see AdatExportXLSX.h): every run of paid-leave and of sick-leave cells of
// the monthly working-time records, limited by the record's day counters.
#include <cstdint>
#include <unordered_map>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/text/Szovegek.h"
#include "exchange/adatexport/AdatExportXLSX.h"
#include "exchange/frame/XLSkeret.h"
#include "platform/Workbook.h"

namespace lbx::adatexport {

namespace {

// Turns the day cells of the monthly records into rows with a first and a last date. Munkaidok1Lap
// goes through the months, then the records of each month, and lets SzabIdoszakok look for the
// leave runs and then the sick-leave runs of a record. A run ends with its record, so an absence
// reaching into the next month gives a row in each.
constexpr int SZAB_UTOLSO_OSZLOP = 6;  // G

// Serves one monthly record and holds references, so it must not outlive them. sor is the caller's
// own row counter: sorIras moves it on, and the next search continues below the rows already
// written.
struct SzabIdoszakok {
    Workbook& wb;
    const DRtype& dr;
    const HMItype& h;
    const std::string honap;  // "<year>.<mm>."
    int& sor;

    std::string datum(int cella) const {
        return honap + NullaTolt(std::to_string(h.nap[cella].nap), 2);
    }
    void sorIras(const char* kodSzoveg, const std::string& tol, const std::string& ig) {
        wb.setNumber(sor, 0, h.ssz);
        wb.setNumber(sor, 1, h.jvssz);
        wb.setNumber(sor, 2, h.JVMssz);
        aposztrofCella(wb, sor, 3, dr.adoazon.get(), 11);
        wb.setText(sor, 4, kodSzoveg);
        wb.setText(sor, 5, tol);
        wb.setText(sor, 6, ig);
        ++sor;
    }
    // The runs of code c among the first n cells of that code.
    void keres(Integer c, Integer n, const char* kodSzoveg) {
        std::string kezd;
        bool nyitva = false;
        int i = 0;
        // n is the number of cells still to be found, and the search stops when it runs out. With
        // codes 2, 2, 0, 2, 2 and n = 3, cells 0-1 give one row and cell 3 alone another; cell 4
        // is not reached. A counter of zero or less gives no row.
        for (; i < 42 && n > 0; ++i) {
            if (h.nap[i].kod == c) {
                --n;
                if (!nyitva) {
                    kezd = datum(i);
                    nyitva = true;
                }
            } else if (nyitva) {
                // The current cell has another code, so the run ended one cell earlier.
                sorIras(kodSzoveg, kezd, datum(i - 1));
                nyitva = false;
            }
        }
        // Closes a run still open when n or the cells ran out. In both cases i is already one past
        // the last cell tested.
        if (nyitva) sorIras(kodSzoveg, kezd, datum(i - 1));
    }
};

}  // namespace

void Munkaidok1Lap(Workbook& wb, const std::vector<DRtype>& dolgozok, const HonapokHMI& honapok) {
    fejlecSor(wb,
              {"Dolgozó ssz.", "Jogviszony sorszáma", "Jogv. kiegészítő adat ssz.", "Adóazonosító",
               "Szabadság adat kód", "Dátumtól", "Dátumig"},
              {12, 20, 24, 20, 20, 20, 20});
    std::unordered_map<Integer, const DRtype*> elso;
    // With a repeated employee number the first record in the file is kept.
    for (const DRtype& dr : dolgozok) elso.try_emplace(dr.ssz, &dr);
    int sor = 1;
    for (int m = 0; m < 12; ++m) {
        const std::vector<HMItype>& honap = honapok[m];
        const std::string elotag = EvSzam + "." + ketJegy(m + 1) + ".";
        for (std::size_t r = 0; r < honap.size(); ++r) {
            csik(static_cast<std::int64_t>(r + 1), static_cast<std::int64_t>(honap.size()));
            const HMItype& h = honap[r];
            const Integer szab = h.szamlalo[hmiSzamlalo::fizSzabadsag];
            const Integer beteg = h.szamlalo[hmiSzamlalo::betegszab];
            if (szab == 0 && beteg == 0) continue;
            const auto dr = elso.find(h.ssz);
            // A monthly record without an employee is passed over, since the row needs the tax
            // identifier from there.
            if (dr == elso.end()) continue;
            SzabIdoszakok k{wb, *dr->second, h, elotag, sor};
            k.keres(2, szab, "SZ");
            k.keres(6, beteg, "BS");
        }
    }
    wb.setHorizontalAlignment(0, 0, sor - 1, SZAB_UTOLSO_OSZLOP, Workbook::HAlign::Left);
}

void Munkaidok1_XLSX(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                     bool& mentve) {
    adatMunkafuzet(utvonal, fajlnev, kesz, mentve, [](Workbook& wb) {
        const std::vector<DRtype> dolgozok = protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
        HonapokHMI honapok;
        for (int m = 1; m <= 12; ++m)
            honapok[m - 1] =
                protokollRekordok<HMItype>(haviFajl(adatEvKonyvtar(EvSzam), "HMID", m), IOHiba);
        Munkaidok1Lap(wb, dolgozok, honapok);
    });
}

}  // namespace lbx::adatexport
