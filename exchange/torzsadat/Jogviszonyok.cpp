// The legal relationships workbook (see Jogviszonyok.h).
#include "exchange/torzsadat/Jogviszonyok.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/text/Szovegek.h"
#include "exchange/frame/XLSkeret.h"
#include "exchange/torzsadat/TorzsadatCellak.h"
#include "platform/Paths.h"
#include "platform/Workbook.h"
#include "reports/kiva/OlvasoMasolat.h"

namespace lbx {

namespace {

// Both header lists have 38 entries, columns 0 to 37. The bold header and the closing alignment of
// both sheets use this one limit, so it must move if either list grows.
constexpr int UTOLSO_OSZLOP = 37;  // AL

// An entry's place in the list is the column number JogviszonySor writes to; an entry inserted in
// the middle shifts the headings away from their values.
const std::vector<std::string> JOGVISZONY_FEJLEC = {
    "Nyilv. sz.",
    "Dolgozó neve",
    "Jogviszony ssz.",
    "Jogviszony jellege",
    "Belépés",
    "Kilépés",
    "JV. érvényes kezdet",
    "JV. érvényes vége",
    "JV. kódja",
    "Spec. foglalkoztatás",
    "EKHO értékhatár",
    "Hivatásos sportoló",
    "Jelölje, ha az EKHO tv. 3§ (3c) bek. alapján EKHO-s",
    "Több foglalkoztatóval létesített jogv. \"1112\"",
    "Bank utalás tiltása ebben a jogviszonyban",
    "Éves levont szocadó max Ft",
    "Távolléti díj %",
    "Megszűnés módja",
    "Külföldön biztosított",
    "Társas váll. járulék fizető név",
    "Társas váll. járulék fizető ASZ.",
    "Csal.kedv. igénybevétele",
    "25 év alatti kedv.",
    "25 év alatti kedv. összege/hó",
    "25 év alatti kedv. kezdete",
    "25 év alatti kedv vége",
    "30 év alatti anya kedv.",
    "30 év alatti anya kedv. összege/hó",
    "30 év alatti anya kedv. kezdete",
    "30 év alatti anya kedv vége",
    "Első házas kedv.",
    "Első házas kedv. kezdete",
    "Első házas kedv. vége",
    "Első házas kedv. társ adóazonosító",
    "Első házas kedv. társ név",
    "Első házas kedv. összege",
    "Személyi kedvezmény",
    "Átalányadózó"};

// Matched by place with the column numbers in JogviszonyKiegSor, in the same way as the list
// above.
const std::vector<std::string> KIEGESZITO_FEJLEC = {"Nyilv. sz.",
                                                    "Dolgozó neve",
                                                    "Jogviszony ssz.",
                                                    "Jogviszony jellege",
                                                    "JV. kódja",
                                                    "JV kieg. ssz.",
                                                    "Érvényesség kezdete",
                                                    "Érvényesség vége",
                                                    "Foglalkoztatás",
                                                    "FEOR",
                                                    "Munkakör",
                                                    "Végzettség igény",
                                                    "MH. irszám",
                                                    "MH. neve",
                                                    "Munkaidő",
                                                    "Munkaidő számítás",
                                                    "M.idő keret óra",
                                                    "M.idő keret hány havi",
                                                    "M.idő keret kezdete hó",
                                                    "M.idő keret bérszámítás",
                                                    "Heti munkaóra",
                                                    "Napi munkaóra",
                                                    "Költséghely",
                                                    "NFA támogatott",
                                                    "NFA támogatás kezdete",
                                                    "Határozott idejű megbízás kezd",
                                                    "Határozott idejű megbízás vége",
                                                    "GYED kezdete",
                                                    "GYED vége",
                                                    "GYES kezdete",
                                                    "GYES vége",
                                                    "Korkedv. fogl.",
                                                    "Korkedv. kezd",
                                                    "Korkedv. vége",
                                                    "Korkedv. kód",
                                                    "Átalányadózó ktsg százalék",
                                                    "Átalányadózó jöv. százalék",
                                                    "Beállított bér (\"1101\")"};

using JVkulcs = std::pair<Integer, Integer>;
using JVMkulcs = std::tuple<Integer, Integer, Integer>;

// Works on whichever sheet is current, so the caller has to add or select the sheet first.
void lapFejlec(Workbook& wb, const char* nev, const std::vector<std::string>& fejlec) {
    wb.setSheetName(nev);
    XLSfejlec(wb, 0, 0, fejlec);
    wb.setBold(0, 0, 0, UTOLSO_OSZLOP);
}

// Left alignment to AL of the last row, the listed columns centred, autofit.
void lapZaras(Workbook& wb, int utolso, std::initializer_list<int> kozepre) {
    // The general left alignment has to come first, because the centred columns lie inside its
    // range and would be overwritten by it. Both start at row 0 and so include the header.
    wb.setHorizontalAlignment(0, 0, utolso, UTOLSO_OSZLOP, Workbook::HAlign::Left);
    for (int o : kozepre) wb.setHorizontalAlignment(0, o, utolso, o, Workbook::HAlign::Center);
    wb.autofit();
}

}  // namespace

// JOGVISZONY_JELLEG_DB is the first invalid index; a kind outside the table gives the empty text
// instead of reading past it. A table text "12) abc (d)" would give "12)", and a text without ")"
// is returned whole.
std::string JogviszonyJellegSzoveg(Integer jelleg) {
    if (jelleg < 0 || jelleg >= JOGVISZONY_JELLEG_DB) return {};
    const std::string nev = JOGVISZONY_JELLEGEK[jelleg].nev;
    const std::size_t z = nev.find(')');
    return z == std::string::npos ? nev : nev.substr(0, z + 1);
}

// Cells that depend on a switch are written only when the switch is on. A blank cell therefore
// means "does not apply", while a zero amount under an active switch still appears as 0.
void JogviszonySor(Workbook& wb, int sor, const DRtype& dr, const JVtype& jv) {
    wb.setNumber(sor, 0, dr.ssz);
    wb.setText(sor, 1, DolgozoNeve(dr));
    wb.setNumber(sor, 2, jv.jvssz);
    wb.setText(sor, 3, JogviszonyJellegSzoveg(jv.jelleg));
    datumCella(wb, sor, 4, jv.belep);
    datumCella(wb, sor, 5, jv.kilep);
    datumCella(wb, sor, 6, jv.JVkezd);
    datumCella(wb, sor, 7, jv.JVvege);
    wb.setText(sor, 8, jv.fkod.get());
    wb.setText(sor, 9, listaElem(EKHOS_LISTA, jv.EKHOs));
    // Columns 10 to 12 have meaning only with a positive EKHOs; otherwise stored leftovers of the
    // three fields do not reach the sheet.
    if (jv.EKHOs > 0) {
        wb.setText(sor, 10, listaElem(EKHOHATAR_LISTA, jv.EKHOhatar));
        wb.setText(sor, 11, igazHamis(jv.Hivsportolo == 1));
        wb.setText(sor, 12, igazHamis(jv.EKHOnemSportolo == 1));
    }
    wb.setText(sor, 13, igazHamis(jv.tobbesJV == 1));
    // This is a real boolean cell, whereas the neighbouring yes/no columns hold the text that
    // igazHamis returns. The tests differ as well: here any nonzero value counts, there only 1.
    wb.setBoolean(sor, 14, jv.banktilt != 0);
    // The field mixes two markers with an amount: -1 and 0 are written as their texts, and any
    // other value, such as 500000, as a number. Column 15 can therefore hold text and numbers on
    // the same sheet.
    if (jv.EvesSzoc == -1)
        wb.setText(sor, 15, "Letiltva, nem vonunk");
    else if (jv.EvesSzoc == 0)
        wb.setText(sor, 15, "Automatikus, göngyölített");
    else
        wb.setNumber(sor, 15, jv.EvesSzoc);
    wb.setNumber(sor, 16, jv.tavdij);
    wb.setText(sor, 17, Levag(jv.mszmod.get()));
    wb.setText(sor, 18, igazHamis(jv.kulf_biz == 1));
    wb.setText(sor, 19, Levag(jv.JarFizNev.get()));
    wb.setText(sor, 20, Levag(jv.JarFizASZ.get()));
    wb.setText(sor, 21, listaElem(CSALKEDV_LISTA, jv.csalkedv));
    wb.setText(sor, 22, listaElem(NEM_IGEN, jv.SZJA25kedv));
    // Only the value 1 opens the amount and the two dates. The 30-year block below follows the
    // same rule with its own switch.
    if (jv.SZJA25kedv == 1) {
        wb.setNumber(sor, 23, jv.SZJA25osszeg);
        wb.setText(sor, 24, jv.SZJA25kezd.get());
        wb.setText(sor, 25, jv.SZJA25vege.get());
    }
    wb.setText(sor, 26, listaElem(NEM_IGEN, jv.SZJA30kedv));
    if (jv.SZJA30kedv == 1) {
        wb.setNumber(sor, 27, jv.SZJA30osszeg);
        wb.setText(sor, 28, jv.SZJA30kezd.get());
        wb.setText(sor, 29, jv.SZJA30vege.get());
    }
    wb.setText(sor, 30, listaElem(ELSOHAZAS_LISTA, jv.EHfajta));
    // Unlike the two allowances above, any nonzero kind opens the details, because EHfajta selects
    // from a list of its own and is not a plain yes or no.
    if (jv.EHfajta != 0) {
        wb.setText(sor, 31, jv.EHkezd.get());
        wb.setText(sor, 32, jv.EHvege.get());
        wb.setText(sor, 33, jv.EHtarsazon.get());
        wb.setText(sor, 34, jv.EHtarsNev.get());
        wb.setNumber(sor, 35, jv.EHosszeg);
    }
    wb.setText(sor, 36, listaElem(SZEMKEDV_LISTA, jv.SzemKedvTip));
    wb.setText(sor, 37, igazHamis(jv.atalanyadozo == 1));
}

// Takes the relationship as well as the work data, since columns 2 to 4 and the flat-rate test
// come from jv. alapber may be null, and is read only during the call.
void JogviszonyKiegSor(Workbook& wb, int sor, const DRtype& dr, const JVtype& jv,
                       const JVMtype& jvm, const double* alapber) {
    wb.setNumber(sor, 0, dr.ssz);
    wb.setText(sor, 1, DolgozoNeve(dr));
    wb.setNumber(sor, 2, jv.jvssz);
    wb.setText(sor, 3, JogviszonyJellegSzoveg(jv.jelleg));
    wb.setText(sor, 4, jv.fkod.get());
    wb.setNumber(sor, 5, jvm.JVMssz);
    datumCella(wb, sor, 6, jvm.ErvKezd);
    datumCella(wb, sor, 7, jvm.ErvVege);
    wb.setText(sor, 8, listaElem(fmodLista, jvm.fmod));
    wb.setText(sor, 9, jvm.FEOR.get());
    wb.setText(sor, 10, jvm.MKor.get());
    wb.setText(sor, 11, listaElem(vegzIgenyLista, jvm.vegzIgeny));
    wb.setText(sor, 12, jvm.mhirsz.get());
    wb.setText(sor, 13, jvm.mhnev.get());
    wb.setText(sor, 14, listaElem(midoLista, jvm.mido));
    wb.setText(sor, 15, listaElem(bermodLista, jvm.bermod));
    // The four working-time frame columns, 16 to 19, are filled for bermod 3 alone; for other
    // values they stay blank even if the record holds numbers.
    if (jvm.bermod == 3) {
        wb.setNumber(sor, 16, jvm.mkeret);
        wb.setNumber(sor, 17, jvm.mkido);
        wb.setNumber(sor, 18, jvm.mkkezd);
        wb.setText(sor, 19, listaElem(mkszamLista, jvm.mkszam));
    }
    wb.setNumber(sor, 20, jvm.Hora);
    wb.setNumber(sor, 21, jvm.NapiOra);
    wb.setText(sor, 22, jvm.ktsghely.get());
    wb.setText(sor, 23, igazHamis(jvm.TamNFA == 1));
    if (jvm.TamNFA == 1) wb.setText(sor, 24, jvm.TamKezd.get());
    datumCella(wb, sor, 25, jvm.FixKezd);
    datumCella(wb, sor, 26, jvm.FixVege);
    datumCella(wb, sor, 27, jvm.GYEDkezd);
    datumCella(wb, sor, 28, jvm.GYEDvege);
    datumCella(wb, sor, 29, jvm.GYESkezd);
    datumCella(wb, sor, 30, jvm.GYESvege);
    // A nonzero ures1 stands under the first "Korkedv." heading and opens the next three columns,
    // filled from ures2, ures3 and korkedv. Despite their names, the ures fields carry data here
    // and cannot be treated as free space.
    wb.setText(sor, 31, igazHamis(jvm.ures1 != 0));
    if (jvm.ures1 != 0) {
        wb.setText(sor, 32, jvm.ures2.get());
        wb.setText(sor, 33, jvm.ures3.get());
        wb.setNumber(sor, 34, jvm.korkedv);
    }
    // The switch is on the relationship, the percentage on the work data. AEVszaz is the income
    // share and the cost share is the rest: 40 gives 60 in column 35 and 40 in column 36. With 0
    // the percentage is not set, so column 36 gets a text and column 35 stays blank.
    if (jv.atalanyadozo == 1) {
        if (jvm.AEVszaz != 0) {
            wb.setNumber(sor, 35, 100 - jvm.AEVszaz);
            wb.setNumber(sor, 36, jvm.AEVszaz);
        } else {
            wb.setText(sor, 36, "Bekéri számfejtéskor");
        }
    }
    // The pointer separates a missing wage row from a wage of zero: null leaves the cell blank,
    // while a stored 0 is written.
    if (alapber) wb.setNumber(sor, 37, *alapber);
}

// All four files are loaded whole before any row is written, so the sheet code works from memory
// only.
JogviszonyokAdatok JogviszonyokBeolvasas() {
    JogviszonyokAdatok a;
    a.dolgozok = protokollRekordok<DRtype>(DOLGADATfile.path(), IOHiba);
    a.jogviszonyok = protokollRekordok<JVtype>(JOGVISZfile.path(), IOHiba);
    a.munkaadatok = protokollRekordok<JVMtype>(JOGVMUNKfile.path(), IOHiba);
    // The copy has to be refreshed before the read below, which opens the file in the copy folder
    // and would otherwise see the state of an earlier run. The record size passed is that of the
    // type read back.
    olvasoMasolat(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), sizeof(JRtype));
    a.bertabla =
        protokollRekordok<JRtype>(pathJoin({masolatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), IOHiba);
    return a;
}

// Has to run before any row is written, since it creates the second sheet. The first header is
// complete before addSheet, and the second lapFejlec call relies on the added sheet being the
// current one.
void JogviszonyokFejlecek(Workbook& wb) {
    lapFejlec(wb, "Jogviszony", JOGVISZONY_FEJLEC);
    wb.addSheet();
    lapFejlec(wb, "Jogviszony_kiegeszito", KIEGESZITO_FEJLEC);
}

// The second sheet is finished first so that the workbook ends with the first one active. The
// arguments are row numbers, not row counts; 0 stands for a sheet with only its header.
void JogviszonyokZaras(Workbook& wb, int utolso1, int utolso2) {
    wb.activateSheet(1);
    lapZaras(wb, utolso2, {0, 2, 5});
    wb.activateSheet(0);
    lapZaras(wb, utolso1, {0, 2});
}

// Joins the four lists in memory: employee to relationships by ssz, relationship to work data by
// (ssz, jvssz), work data to base wage by the three keys. The outer loops run over employees, so a
// record whose employee or relationship does not exist gives no row on either sheet.
void JogviszonyokLapok(Workbook& wb, const JogviszonyokAdatok& a) {
    JogviszonyokFejlecek(wb);

    // The indexes keep pointers into the vectors of `a`, which must stay unchanged until the last
    // row. Filling them in file order is what gives the rows that order within a key.
    std::unordered_map<Integer, std::vector<const JVtype*>> jvIndex;
    for (const JVtype& jv : a.jogviszonyok) jvIndex[jv.ssz].push_back(&jv);
    std::map<JVkulcs, std::vector<const JVMtype*>> jvmIndex;
    for (const JVMtype& m : a.munkaadatok) jvmIndex[{m.ssz, m.jvssz}].push_back(&m);
    // The code is tested by its beginning, so longer codes starting with "1101" count too.
    // Assigning through the key lets a later row replace an earlier one.
    std::map<JVMkulcs, double> alapber;  // the last "1101..." row of a work data
    for (const JRtype& jr : a.bertabla)
        if (jr.kod.get().rfind("1101", 0) == 0) alapber[{jr.ssz, jr.jvssz, jr.JVMssz}] = jr.erteke;

    // Each sheet has its own next free row, starting below the header. The two drift apart because
    // a relationship may have no work data or several.
    int sor1 = 1;
    int sor2 = 1;
    for (std::size_t d = 0; d < a.dolgozok.size(); ++d) {
        csik(static_cast<std::int64_t>(d + 1), static_cast<std::int64_t>(a.dolgozok.size()));
        const DRtype& dr = a.dolgozok[d];
        auto jvk = jvIndex.find(dr.ssz);
        if (jvk == jvIndex.end()) continue;
        for (const JVtype* jv : jvk->second) {
            // The sheet is selected anew for every relationship, because the previous turn may
            // have left the second sheet current; without this its row would land there.
            wb.selectSheet(0);
            JogviszonySor(wb, sor1++, dr, *jv);
            // A relationship without work data keeps its row on the first sheet and adds nothing
            // to the second.
            auto mk = jvmIndex.find({dr.ssz, jv->jvssz});
            if (mk == jvmIndex.end()) continue;
            wb.selectSheet(1);
            for (const JVMtype* m : mk->second) {
                // The lookup uses find, so a missing wage does not create a zero entry in the map.
                // The address passed on stays valid because the map no longer changes.
                auto ab = alapber.find({m->ssz, m->jvssz, m->JVMssz});
                JogviszonyKiegSor(wb, sor2++, dr, *jv, *m,
                                  ab == alapber.end() ? nullptr : &ab->second);
            }
        }
    }
    // Both counters point at the next free row, so one is taken off to give the last row written.
    JogviszonyokZaras(wb, sor1 - 1, sor2 - 1);
}

// The files are read inside the writing callback, so nothing is loaded until XLSexportFuttatas
// calls it.
bool JogviszonyokXLSX(const XLSexportErtekek& p) {
    return XLSexportFuttatas(
        p, [] { return true; },
        [](Workbook& wb) { JogviszonyokLapok(wb, JogviszonyokBeolvasas()); });
}

}  // namespace lbx
