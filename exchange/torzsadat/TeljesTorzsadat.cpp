// The full master data workbook (see TeljesTorzsadat.h).
#include "exchange/torzsadat/TeljesTorzsadat.h"

#include <cstdint>
#include <unordered_map>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/legal/Kodszovegek.h"
#include "core/people/Nevek.h"
#include "core/relations/Ervenyesseg.h"
#include "core/text/Szovegek.h"
#include "exchange/frame/XLSkeret.h"
#include "exchange/torzsadat/TorzsadatCellak.h"
#include "platform/Workbook.h"

namespace lbx {

namespace {

// Zero-based column of the last of the 71 headings, the bank accounts. It also limits the bold
// header, so adding or removing a column means changing this number, FEJLEC and torzsadatSor
// together.
constexpr int BS = 70;

// torzsadatSor fills the columns purely by order, so each entry here must stand at the same place
// as its write there.
const std::vector<std::string> FEJLEC = {"Nyilv. sz.",
                                         "Dolgozó neve",
                                         "Szül. dátum",
                                         "Adóazonosító",
                                         "TAJ szám",
                                         "Adószám",
                                         "Személyi szám",
                                         "Állampolgárság",
                                         "Neme",
                                         "Nyugdíj státusz",
                                         "Nyugdíjas törzsszám",
                                         "Külföldi",
                                         "Külföldi állam",
                                         "Ingatlan. tulajdonosi közösség",
                                         "Őstermelő igazolvány",
                                         "Családi gazdaság",
                                         "Vidékfejl.reg",
                                         "TB fizető adószáma",
                                         "TB fizető neve",
                                         "Titulus",
                                         "Vezetéknév",
                                         "Keresztnév",
                                         "Előző titulus",
                                         "Előző vezetéknév",
                                         "Előző keresztnév",
                                         "Születési vezetéknév",
                                         "Születési keresztnév",
                                         "Anyja vezeteék neve",
                                         "Anyja keresztneve",
                                         "Születési ország",
                                         "Születési hely",
                                         "Egyedi azonosító",
                                         "ID kártya",
                                         "Oktatási azonosító",
                                         "Állandó irszám",
                                         "Állandó város",
                                         "Állandó közterület",
                                         "Állandó közterület jelleg",
                                         "Állandó házszám",
                                         "Állandó épület",
                                         "Állandó lh",
                                         "Állandó szint",
                                         "Áll.ajtó",
                                         "Levelezési irszám",
                                         "Levelezési város",
                                         "Levelezési közterület",
                                         "Levelezési közterület jelleg",
                                         "Levelezési házszám",
                                         "Levelezési épület",
                                         "Levelezési lh",
                                         "Levelezési szint",
                                         "Levelezési ajtó",
                                         "Tartózkodási irszám",
                                         "Tartózkodási város",
                                         "Tartózkodási közterület",
                                         "Tartózkodási közterület jelleg",
                                         "Tartózkodási házszám",
                                         "Tartózkodási épület",
                                         "Tartózkodási lh",
                                         "Tartózkodási szint",
                                         "Tartózkodási ajtó",
                                         "Telefon",
                                         "Mobil",
                                         "Személyi okmány szám",
                                         "Okmány fajta",
                                         "Betegszab. százalék",
                                         "Táppénz százalék",
                                         "Következő felülvizsgálat",
                                         "Csökkent munkaképesség",
                                         "Végzettség",
                                         "Bankszámlaszám(ok)"};

// Writes columns 0 to 69 of an employee's row with a running column number. After the last write o
// equals BS, the account column, which is left to TeljesTorzsadatLap. A write added or dropped
// anywhere shifts every later value under the wrong heading.
void torzsadatSor(Workbook& wb, int sor, const DRtype& dr) {
    int o = 0;
    // Both helpers advance o themselves. The number and boolean writes bypass them and have to
    // carry their own o++.
    const auto szoveg = [&](const std::string& s) { wb.setText(sor, o++, s); };
    const auto mezo = [&](const auto& m) { szoveg(m.get()); };
    wb.setNumber(sor, o++, dr.ssz);
    szoveg(DolgozoNeve(dr));
    mezo(dr.szulido);
    mezo(dr.adoazon);
    mezo(dr.tajszam);
    mezo(dr.adoszam);
    // The heading at this place is "Személyi szám", so tartalek38 is in use despite its name; the
    // same holds for tartalek697 further down, under "ID kártya".
    mezo(dr.tartalek38);
    mezo(dr.allamp);
    szoveg(listaElem(NEME_LISTA, dr.neme));
    szoveg(listaElem(NY_FAJTA_LISTA, dr.ny_fajta));
    mezo(dr.torzs_sz);
    wb.setBoolean(sor, o++, dr.kulfoldi != 0);
    mezo(dr.kulf_all);
    mezo(dr.tul_adosz);
    mezo(dr.ostermsz);
    mezo(dr.csalgazd);
    mezo(dr.reg_szam);
    // The two empty texts hold columns 17 and 18, the "TB fizető" headings. Without them the
    // titles, names and all that follows would move two columns to the left.
    szoveg("");
    szoveg("");
    mezo(dr.titulus1);
    mezo(dr.vez_nev1);
    mezo(dr.ker_nev1);
    mezo(dr.titulus2);
    mezo(dr.vez_nev2);
    mezo(dr.ker_nev2);
    mezo(dr.vez_nev3);
    mezo(dr.ker_nev3);
    mezo(dr.avez_nev);
    mezo(dr.aker_nev);
    mezo(dr.Szulorszag);
    mezo(dr.szulhely);
    mezo(dr.Eazon);
    mezo(dr.tartalek697);
    mezo(dr.okt_azon);
    mezo(dr.all_irsz);
    mezo(dr.all_varos);
    mezo(dr.all_utca);
    szoveg(listaElem(KOZTERULET_JELLEGEK, dr.all_jell));
    // House number, building, staircase, floor and door follow in heading order. The list holds
    // pointers, so the fields are not copied, and all five must have the same type for it to
    // compile. The mailing and residence addresses below repeat the pattern, nine columns for each
    // address.
    for (const auto* m : {&dr.all_hazsz, &dr.all_epul, &dr.all_lh, &dr.all_em, &dr.all_ajto})
        mezo(*m);
    mezo(dr.lev_irsz);
    mezo(dr.lev_varos);
    mezo(dr.lev_utca);
    szoveg(listaElem(KOZTERULET_JELLEGEK, dr.lev_jell));
    for (const auto* m : {&dr.lev_hazsz, &dr.lev_epul, &dr.lev_lh, &dr.lev_em, &dr.lev_ajto})
        mezo(*m);
    mezo(dr.th_irsz);
    mezo(dr.th_varos);
    mezo(dr.th_utca);
    szoveg(listaElem(KOZTERULET_JELLEGEK, dr.th_jell));
    for (const auto* m : {&dr.th_hazsz, &dr.th_epul, &dr.th_lh, &dr.th_em, &dr.th_ajto}) mezo(*m);
    mezo(dr.telefon);
    mezo(dr.mobil);
    mezo(dr.szigszam);
    szoveg(listaElem(SZIGFAJTA_LISTA, dr.szigfajta));
    // The percentages are written as numbers, so they can be calculated with in the sheet, unlike
    // the text fields around them.
    wb.setNumber(sor, o++, dr.betegszaz);
    wb.setNumber(sor, o++, dr.tappenzszaz);
    mezo(dr.orvFelulv);
    wb.setNumber(sor, o++, dr.csokkszaz);
    szoveg(listaElem(ISK_VEGZ_LISTA, dr.isk_vegz));
}

}  // namespace

// The domestic account number is preferred; the IBAN is taken only when szla is empty or equals
// the empty-account pattern. Leading blanks are removed before JobbraTolt gets the text with width
// 26, so they do not count towards that width. A text of blanks alone is reduced to the empty text
// first.
std::string TorzsadatSzamla(const DBtype& db) {
    std::string s = db.szla.get();
    if (s.empty() || s == URES_SZAMLASZAM) s = db.iban.get();
    const std::size_t eleje = s.find_first_not_of(' ');
    return JobbraTolt(eleje == std::string::npos ? std::string() : s.substr(eleje), 26);
}

// Every employee gets at least one row, even without an account. Accounts are reached through the
// employees, so one whose number matches no employee is not written. `datum` is the day on which
// an account has to be valid to be listed.
void TeljesTorzsadatLap(Workbook& wb, const std::vector<DRtype>& dolgozok,
                        const std::vector<DBtype>& szamlak, const std::string& datum) {
    XLSfejlec(wb, 0, 0, FEJLEC);
    wb.setBold(0, 0, 0, BS);
    // Holds pointers into szamlak, which must outlive the loop unchanged; the accounts of an
    // employee keep their file order.
    std::unordered_map<Integer, std::vector<const DBtype*>> index;
    for (const DBtype& db : szamlak) index[db.ssz].push_back(&db);
    int sor = 1;
    for (std::size_t d = 0; d < dolgozok.size(); ++d) {
        csik(static_cast<std::int64_t>(d + 1), static_cast<std::int64_t>(dolgozok.size()));
        const DRtype& dr = dolgozok[d];
        torzsadatSor(wb, sor, dr);
        // The first valid account shares the row of the master data, and each further one opens a
        // new row with only the account column filled. Starting at row 5, three valid accounts use
        // rows 5, 6 and 7 and the next employee begins at 8; with none, the next begins at 6.
        bool irt = false;
        if (auto it = index.find(dr.ssz); it != index.end())
            for (const DBtype* db : it->second) {
                // The validity test comes before the row step, so an invalid account neither opens
                // an empty row nor takes the place beside the master data.
                if (!BankszamlaErvenyes(*db, datum)) continue;
                if (irt) ++sor;
                wb.setText(sor, BS, TorzsadatSzamla(*db));
                irt = true;
            }
        // Leaves the last row used by this employee, whether that is the master-data row or one of
        // the extra account rows.
        ++sor;
    }
    // The range ends at the last row written, extra account rows included, and covers only the
    // first 14 columns.
    wb.setHorizontalAlignment(0, 0, sor - 1, 13, Workbook::HAlign::Left);
    wb.autofit();
}

bool TeljesTorzsadatXLSX(const XLSexportErtekek& p) {
    return XLSexportFuttatas(
        p, [] { return true; },
        [](Workbook& wb) {
            const std::vector<DRtype> dolgozok =
                protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
            // MaiDatum is passed as the validity day, so the accounts listed depend on the day of
            // the export, and a later run over the same files can give a different list.
            TeljesTorzsadatLap(wb, dolgozok, protokollRekordok<DBtype>(DOLGBANKfile.path(), IOHiba),
                               MaiDatum);
        });
}

}  // namespace lbx
