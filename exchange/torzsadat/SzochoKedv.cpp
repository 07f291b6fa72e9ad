// The social contribution tax allowances workbook (see SzochoKedv.h) and the
// return codes of the allowance items (exchange/SzochoKodok.h).
#include "exchange/torzsadat/SzochoKedv.h"

#include <cstdint>
#include <unordered_map>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "exchange/SzochoKodok.h"
#include "exchange/frame/XLSkeret.h"
#include "platform/Paths.h"
#include "platform/Workbook.h"

namespace lbx {

// The table is indexed by the distance from 4401: 4404 takes entry 3, "22", and 4422 the last one,
// "05". The range test guards the array. The empty text covers both a number outside the range and
// one inside it without a code, such as 4402, so a caller cannot tell them apart.
std::string Szocho08Kod(long long jogcim) {
    static constexpr const char* KODOK[22] = {"18", "",   "",   "22", "10", "10", "06", "09",
                                              "09", "24", "23", "23", "23", "11", "11", "25",
                                              "19", "20", "20", "21", "21", "05"};
    return jogcim >= 4401 && jogcim <= 4422 ? KODOK[jogcim - 4401] : "";
}

// The text is converted first and looked up only if it is a whole number; "4404" gives "22", and
// anything else the empty text.
std::string Szocho08KodSzovegbol(std::string_view kod) {
    long long szam = 0;
    return EgeszSzam(SzamBeolvas(kod), szam) ? Szocho08Kod(szam) : std::string();
}

void SzochoKedvLap(Workbook& wb, const std::vector<DRtype>& dolgozok,
                   const std::vector<JRtype>& bertabla) {
    XLSfejlec(wb, 0, 0,
              {"Dolgozó ssz.", "Dolgozó neve", "Jogviszony sorszáma", "Jogv. kiegészítő adat ssz.",
               "Adóazonosító", "NAV \"08\" bevallás kód", "Érvényesség kezdete (éven belül)",
               "Érvényesség vége", "Lonbrix jogcímkód"});
    wb.setBold(0, 0, 0, 8);
    // try_emplace leaves an existing entry alone, so the first record of a repeated employee
    // number wins. Plain assignment would keep the last one instead.
    std::unordered_map<Integer, const DRtype*> elso;
    for (const DRtype& dr : dolgozok) elso.try_emplace(dr.ssz, &dr);
    int sor = 1;
    for (std::size_t i = 0; i < bertabla.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(bertabla.size()));
        const JRtype& jr = bertabla[i];
        const std::string kod = jr.kod.get();
        // The test is on the beginning of the text, which is wider than the code table. An item
        // such as "4402" still gets its row, with the return code column empty and its own code in
        // the last column.
        if (kod.rfind("44", 0) != 0) continue;
        auto it = elso.find(jr.ssz);
        if (it == elso.end()) continue;
        const DRtype& dr = *it->second;
        wb.setNumber(sor, 0, jr.ssz);
        wb.setText(sor, 1, DolgozoNeve(dr));
        wb.setNumber(sor, 2, jr.jvssz);
        wb.setNumber(sor, 3, jr.JVMssz);
        wb.setText(sor, 4, dr.adoazon.get());
        wb.setText(sor, 5, Szocho08KodSzovegbol(kod));
        wb.setText(sor, 6, jr.idkezd.get());
        wb.setText(sor, 7, jr.idvege.get());
        wb.setText(sor, 8, kod);
        // The row number advances only after a complete row, so items skipped by either test above
        // leave no gap.
        ++sor;
    }
    // With no matching item sor is still 1, and the range shrinks to the header row.
    wb.setHorizontalAlignment(0, 0, sor - 1, 8, Workbook::HAlign::Left);
    wb.autofit();
}

bool SzochoKedvXLSX(const XLSexportErtekek& p) {
    return XLSexportFuttatas(
        p, [] { return true; },
        [](Workbook& wb) {
            const std::vector<DRtype> dolgozok =
                protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
            // The wage table is read directly from the year's data folder, without first making a
            // read copy as JogviszonyokBeolvasas does.
            SzochoKedvLap(wb, dolgozok,
                          protokollRekordok<JRtype>(
                              pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), IOHiba));
        });
}

}  // namespace lbx
