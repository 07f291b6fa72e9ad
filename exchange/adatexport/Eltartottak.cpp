// The dependants of the employees' leave and family records (kind 3 of the
// data export; see AdatExportXLSX.h): a row per slot with a name, in
// employee-file order, then family-file order, then slot order.
#include <cstdint>
#include <unordered_map>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/text/Szovegek.h"
#include "exchange/adatexport/AdatExportXLSX.h"
#include "exchange/frame/XLSkeret.h"
#include "platform/UpperCase.h"
#include "platform/Workbook.h"

namespace lbx::adatexport {

namespace {

// Lists the dependants found in the family records, each row repeating the employee's number and
// tax identifier. EltartottakLap groups the family records by employee number, walks the employees
// and has eltartottSor write a row for each named slot. A family record whose number matches no
// employee gives no row. The groups hold pointers into the caller's vector, which must stay
// unchanged until the sheet is filled.
constexpr int ELTART_UTOLSO_OSZLOP = 9;  // J

const char* const ELTART_MINOSEG[6] = {"0 - Kedvezménybe nem számítható",
                                       "1 - Kedvezményezett eltartott",
                                       "2 - Eltartott",
                                       "3 - Felváltva gondozott gyermek",
                                       "4 - Beteg gyermek",
                                       "5 - Felváltva gondozott beteg gyermek"};

// The position is the stored value and differs from the number in the label: 1 gives the text
// beginning "4 -" and 3 the one beginning "5 -". Reordering the entries would change the meaning
// of stored records. Entry 0 is empty and leaves the cell blank.
const char* const ELTART_JOGCIM[5] = {
    "",
    "4 - Gyermek után családi pótlékra jogosult, vagy ilyen jogosulttal közös háztartásban élő "
    "házastárs, de családi pótlékra nem jogosult",
    "7 - Várandós, vagy várandós nő közös háztartásban élő házastársa",
    "5 - Családi pótlékra saját jogán jogosult, vagy ilyen jogosulttal közös háztartásban élő "
    "hozzátartozó",
    "6 - Rokkantsági járadékban részesül, vagy ilyen személlyel közös háztartásban élő "
    "hozzátartozó"};

template <std::size_t N>
void eltartLista(Workbook& wb, int sor, int oszlop, const char* const (&lista)[N], Integer index) {
    // The bounds are tested before the entry is read; an index outside the list leaves the cell
    // unwritten, as an empty entry does.
    if (index >= 0 && static_cast<std::size_t>(index) < N && *lista[index])
        wb.setText(sor, oszlop, lista[index]);
}

void eltartottSor(Workbook& wb, int sor, const DRtype& dr, const SZABtype& sz, int i) {
    wb.setNumber(sor, 0, dr.ssz);
    wb.setText(sor, 1, dr.adoazon.get());
    wb.setText(sor, 2, sz.GYadoazon[i].get());
    const std::string nev = sz.GYnv[i].get();
    const std::size_t szokoz = nev.find(' ');
    // The name is split at its first space: "A B C" gives "A" and "B C". A name without a space
    // goes whole into both columns.
    const std::string elso = szokoz == std::string::npos ? nev : nev.substr(0, szokoz);
    wb.setText(sor, 4, elso);
    wb.setText(sor, 5, szokoz == std::string::npos ? nev : nev.substr(szokoz + 1));
    const std::string szul = sz.GYns[i].get();
    // A first word containing MAGZAT, in upper or lower case, sends the date to the expected birth
    // date in column 7 and not to column 6. An empty date fills neither.
    if (szul != URES_DATUM)
        wb.setText(sor, upperCase(elso).find("MAGZAT") != std::string::npos ? 7 : 6, szul);
    eltartLista(wb, sor, 8, ELTART_MINOSEG, sz.eltart[i]);
    eltartLista(wb, sor, 9, ELTART_JOGCIM, sz.jogosult[i]);
}

}  // namespace

void EltartottakLap(Workbook& wb, const std::vector<DRtype>& dolgozok,
                    const std::vector<SZABtype>& csaladok) {
    fejlecSor(wb,
              {"Dolgozó ssz.", "Adóazonosító", "Eltartott adóazonosító", "Eltartott TAJ",
               "Eltartott vezetéknév", "Eltartott keresztnevek", "Eltartott születési dátum",
               "Eltartott várható szül. dátum", "Eltartotti minőség", "Jogosultság jogcíme"},
              {12, 12, 20, 20, 36, 36, 25, 25, 40, 40});
    // Appending keeps the file order within an employee. The map's own order plays no part, since
    // the rows follow dolgozok.
    std::unordered_map<Integer, std::vector<const SZABtype*>> sajat;
    for (const SZABtype& sz : csaladok) sajat[sz.ssz].push_back(&sz);
    int sor = 1;
    for (std::size_t d = 0; d < dolgozok.size(); ++d) {
        csik(static_cast<std::int64_t>(d + 1), static_cast<std::int64_t>(dolgozok.size()));
        const auto it = sajat.find(dolgozok[d].ssz);
        if (it == sajat.end()) continue;
        // The row number moves on only for a slot whose trimmed name is not empty, so empty slots
        // leave no gaps in the sheet.
        for (const SZABtype* sz : it->second)
            for (int i = 0; i < 10; ++i)
                if (!Levag(sz->GYnv[i].get()).empty()) eltartottSor(wb, sor++, dolgozok[d], *sz, i);
    }
    wb.setHorizontalAlignment(0, 0, sor - 1, ELTART_UTOLSO_OSZLOP, Workbook::HAlign::Left);
}

void EltartottakXLSX(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                     bool& mentve) {
    adatMunkafuzet(utvonal, fajlnev, kesz, mentve, [](Workbook& wb) {
        const std::vector<DRtype> dolgozok = protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
        // The temporary vector lives until the call returns, which keeps the pointers taken inside
        // EltartottakLap valid.
        EltartottakLap(wb, dolgozok, protokollRekordok<SZABtype>(CSALSZABfile.path(), IOHiba));
    });
}

}  // namespace lbx::adatexport
