// The flat-rate sole trader's yearly table as a workbook (see AEVexport.h).
#include "exchange/aev/AEVexport.h"

#include <map>
#include <vector>

#include "core/aev/AevTabla.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/KimenoFajl.h"
#include "core/legal/Jogviszonyok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Mezok.h"
#include "exchange/XLSexportErtekek.h"
#include "exchange/frame/XLSkeret.h"
#include "platform/Ui.h"
#include "platform/Workbook.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/JVvalForm.h"

namespace lbx {

namespace {

// The labels of the sheet's rows.
const std::map<int, const char*>& sorNevek() {
    // Writes the yearly table in the global AEVevesTabla to a workbook, after finding the
    // relationship it is for. Atalanyadozo puts a matching employee and relationship into DRrek
    // and JVrek, lets the user choose in a form, and calls AEVexportXLSX. That one fills the table
    // from JVrek if asked, has AEVlap draw the sheet and saves it. AEVlap only reads the table, so
    // the table must be filled before it runs. The keys here are sheet rows counted from 1.
    static const std::map<int, const char*> nevek = {{2, "Jövedelem"},
                                                     {3, "Göngyölített"},
                                                     {4, "Adómentes"},
                                                     {5, "SZJA alap"},
                                                     {6, "Göngy. SZJA alap"},
                                                     {7, "4 gyermekes anya"},
                                                     {8, "25 év alatti kedv."},
                                                     {9, "30 év alatti kedv."},
                                                     {10, "Személyi kedv."},
                                                     {11, "Első házas kedv."},
                                                     {12, "Maradék SZJA alap"},
                                                     {13, "Családi kedv. beírt"},
                                                     {14, "Max érvényesíthető"},
                                                     {15, "Családi kedv. SZJA"},
                                                     {16, "Tényleges SZJA alap"},
                                                     {17, "Számított SZJA"},
                                                     {19, "Min. elvárt TB alap"},
                                                     {20, "Göngy. min. elvárt TB alap"},
                                                     {21, "Elvi TB alap"},
                                                     {22, "Tényleges TB alap"},
                                                     {23, "Göngyölített TB alap"},
                                                     {24, "Bevallásban TB alap"},
                                                     {25, "Havi TB összege"},
                                                     {26, "Maradék csal.kedv."},
                                                     {27, "Számított max jár.kedv"},
                                                     {28, "Tényleges jár.kedv."},
                                                     {29, "TB jár. fizetendő"},
                                                     {31, "Min. elvárt szocadó alap"},
                                                     {32, "Göngy. min. elvárt szocadó alap"},
                                                     {33, "Elvi szocadó alap"},
                                                     {34, "Tényleges szocadó alap"},
                                                     {35, "Göngyölített szocadó alap"},
                                                     {36, "Bevallásban szocadó alap"},
                                                     {37, "Számított szocadó"},
                                                     {38, "Szocadóból kedvezmény"},
                                                     {39, "Fizetendő szocadó"}};
    return nevek;
}

const char* const FEJLEC[] = {
    "Megnevezés", "Január",      "Február",      "Március",       "Április",     "Május",
    "Június",     "Július",      "Augusztus",    "Szeptember",    "Október",     "November",
    "December",   "I. negyedév", "II. negyedév", "III. negyedév", "IV. negyedév"};

// Packs red into the lowest byte, green into the next and blue above them: 255, 255, 204 gives
// 13434879. szinRgb then turns that number into the colour the workbook calls take.
std::uint32_t szin(int r, int g, int b) { return szinRgb(r + 256L * g + 65536L * b); }

const std::uint32_t SZURKE = szin(192, 192, 192);
const std::uint32_t VILAGOS_SARGA = szin(255, 255, 204);
const std::uint32_t PIROS = szin(221, 124, 117);
const std::uint32_t VILAGOS_KEK = szin(185, 220, 255);
const std::uint32_t VILAGOS_ZOLD = szin(192, 220, 192);
const std::uint32_t VILAGOS_SZURKE = szin(231, 230, 230);

constexpr int UTOLSO_SOR = 38;  // row 39
// The last column, counted from 0: the fourth quarter. FEJLEC has 17 names, 0 to 16, and the
// header loop relies on the two agreeing.
constexpr int Q = 16;
// December's column, counted from 0. The row highlights stop here, and the quarters follow from
// 13.
constexpr int M = 12;

}  // namespace

void AEVlap(Workbook& wb) {
    const AEVevesTablaTipus& t = AEVevesTabla;
    for (int k = 0; k <= Q; ++k) wb.setText(0, k, FEJLEC[k]);
    wb.setColumnWidth(0, 0, 30);
    wb.setColumnWidth(1, Q, 15);
    wb.setBold(0, 0, 0, Q);
    wb.setHorizontalAlignment(0, 0, 0, 0, Workbook::HAlign::Left);
    wb.setHorizontalAlignment(0, 1, 0, Q, Workbook::HAlign::Center);
    wb.setFill(0, 0, 0, Q, SZURKE);

    for (const AEVsorLeiras& s : AEVsorok()) {
        // lapSor counts from 1, the workbook calls from 0.
        const int r = s.lapSor - 1;
        // at() throws for a row without a label, so a row added to AEVsorok needs its entry in
        // sorNevek too.
        wb.setText(r, 0, sorNevek().at(s.lapSor));
        // s.sor is a pointer to a member, which picks this row's array out of the table.
        const AEVsor& sor = t.*(s.sor);
        for (int k = 1; k <= Q; ++k) {
            // A month with neither data nor the opening mark stays blank instead of showing zeros.
            // The quarters, 13 to 16, are always written; testing k first keeps the month flags
            // from being read for them.
            if (k <= 12 && !t.VanAdat[k] && !t.NyitoHonap[k]) continue;
            wb.setNumber(r, k, sor[k]);
        }
    }
    for (int r : {5, 22, 34}) {  // the cumulative rows 6, 23, 35
        wb.setBold(r, 0, r, M);
        // Marks the last month of each quarter, where the running total closes that quarter.
        for (int k : {3, 6, 9, 12}) wb.setFill(r, k, r, k, VILAGOS_SARGA);
    }
    for (int r : {16, 28, 38}) {  // the last rows 17, 29, 39
        wb.setBold(r, 0, r, M);
        wb.setFill(r, 1, r, M, PIROS);
    }
    for (int r : {23, 35}) wb.setFill(r, 1, r, M, VILAGOS_KEK);  // rows 24, 36

    // Lines after the labels and after each quarter's last month, drawn from the header down to
    // the last row.
    for (int k : {0, 3, 6, 9, 12}) wb.setRightBorder(0, k, UTOLSO_SOR, k);
    wb.setHorizontalAlignment(1, 1, UTOLSO_SOR, Q, Workbook::HAlign::Right);
    wb.setCurrency(1, 1, UTOLSO_SOR, Q);
    wb.setFill(1, 13, UTOLSO_SOR, Q, VILAGOS_ZOLD);
    wb.setFill(1, 0, UTOLSO_SOR, 0, VILAGOS_SARGA);
    // Comes after the other fills, so in an opening month grey is the last colour set, also over
    // the yellow and blue cells of rows 6, 23, 24, 35 and 36. The three ranges leave out rows 17,
    // 29 and 39, which keep their red.
    for (int k = 1; k <= 12; ++k) {
        if (!t.NyitoHonap[k]) continue;
        wb.setFill(1, k, 15, k, VILAGOS_SZURKE);   // rows 2-16
        wb.setFill(17, k, 27, k, VILAGOS_SZURKE);  // rows 18-28
        wb.setFill(29, k, 37, k, VILAGOS_SZURKE);  // rows 30-38
    }
}

bool AEVexportXLSX(const std::string& fajlnev, bool generaljontablat) {
    // Without this step the sheet shows whatever AEVevesTabla holds at the moment, so a caller
    // passing false must have filled it already.
    if (generaljontablat) {
        bool kesz = false;
        AEVevesTablaFeltoltes(JVrek.ssz, JVrek.jvssz, 12, 0, 0, kesz);
        // Ends before a workbook is made, and without a message from here.
        if (!kesz) return false;
    }
    Workbook wb;
    AEVlap(wb);
    std::string uzenet;
    if (!kimenoMunkafuzet(wb, fajlnev, &uzenet)) {
        ui().message(uzenet);
        return false;
    }
    ui().message("A táblázatot \"" + fajlnev + "\" útvonalra és néven mentettem.");
    return true;
}

bool Atalanyadozo(const XLSexportErtekek& p) {
    JOGVISZfile.assign(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
    JOGVISZnyitas();
    const std::vector<JVtype> jvk = JOGVISZfile.readAll<JVtype>();
    JOGVISZfile.close();
    DOLGADATfile.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    DOLGADATnyitas();
    const std::vector<DRtype> drk = DOLGADATfile.readAll<DRtype>();
    DOLGADATfile.close();
    // Clears both global records, so that nothing from earlier work stays in them when no
    // relationship matches.
    DRnullazas();
    JVnullazas();
    std::map<Integer, const DRtype*> dolgozok;
    // Keeps the first record of a repeated employee number. The pointers lead into drk, which
    // stays unchanged to the end of the function.
    for (const DRtype& d : drk) dolgozok.try_emplace(d.ssz, &d);
    bool van = false;
    for (const JVtype& jv : jvk) {
        if (!atalanyadozoEV(jv)) continue;
        auto it = dolgozok.find(jv.ssz);
        // Tested before the globals are set, so JVrek and DRrek change together and belong to the
        // same employee.
        if (it == dolgozok.end()) continue;
        // The loop runs on after a match, so the last fitting relationship in the file is the one
        // that remains.
        JVrek = jv;
        DRrek = *it->second;
        van = true;
    }
    if (!van) {
        ui().message("Nem találtam érvényes átalányadózó EV jogviszonyt!");
        return false;
    }
    // The form is narrowed to the employee found above; leaving it without an ok ends the export.
    if (!UrlapMegnyitas<szerzodes::JVvalForm>({.szures = DRrek.ssz}).ok) return false;
    // Tested again because JVrek is read afresh after the form: if it holds no flat-rate
    // relationship, the function returns false without a message.
    if (!atalanyadozoEV(JVrek)) return false;
    // Passing true has the table computed anew for the relationship now in JVrek.
    return AEVexportXLSX(XLSutvonal(p), true);
}

}  // namespace lbx
