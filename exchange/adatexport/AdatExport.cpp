// The data export's kinds, rules and run (see AdatExport.h).
#include "exchange/adatexport/AdatExport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/files/Masolas.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/IOEredmeny.h"
#include "core/gates/Kapuk.h"
#include "core/sort/Rendezesek.h"
#include "core/text/Szovegek.h"
#include "exchange/adatexport/AdatExportXLSX.h"
#include "exchange/adatexport/DolgExportCSV.h"
#include "platform/Codepage.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/UpperCase.h"

namespace lbx::adatexport {

namespace {

// Ties the kinds of the data export to their writers and carries out the run asked for on the
// form. The position in this table is the kind number, used alike by the offered list, the
// proposed file name and the run, so reordering rows changes the meaning of CBfajta. Name and
// folder helpers tidy what the user typed, and the last output folder is kept in a small text file
// between runs.
const ExportFajta FAJTAK[FAJTAK_SZAMA] = {
    {"Kérem válasszon!", "", Formatum::Nincs, nullptr},
    {"Dolgozók törzsadatai", "torzsadatok.", Formatum::CSV, &DolgExportCSV},
    {"Utolsó jogviszony adatai", "utolso_jogviszony_adatok.", Formatum::XLSX, &UtolsoJVadataiXLSX},
    {"Családi adatok (eltartottak adatai)", "eltartottak_adatai.", Formatum::XLSX,
     &EltartottakXLSX},
    {"Munkaidő adatok - szabadság/betegszabadság", "szabadsag_betegszabadsag.", Formatum::XLSX,
     &Munkaidok1_XLSX},
    {"Éves elszámolt bérpótlékok", "eves_berpotlekok.", Formatum::XLSX, &BerpotlekokXLSX},
    {"Szochó kedvezmények", "aktualis_szocho_kedvezmenyek.", Formatum::XLSX, &SzochoKedvXLSX},
    {"Összes jogviszony adat", "jogviszony_adatok.", Formatum::Nincs, nullptr},
    {"Munkaidő adatok - éves napok", "munkaido_adatok.", Formatum::Nincs, nullptr},
};

std::string utvonalFajl() {
    return pathJoin({ProgramKonyvtar, CegKonyvtar, ADATEXPORT_UTVONAL_FAJL});
}

}  // namespace

// A number outside the table falls back to kind 0, which has no writer, so a run with it ends
// without output.
const ExportFajta& exportFajta(int fajta) {
    return FAJTAK[fajta >= 0 && fajta < FAJTAK_SZAMA ? fajta : 0];
}

// The list is always the first n rows of the table: 2 gives kinds 0 and 1, 7 adds kinds 2 to 6, 9
// gives all. The wider setting is tested first, so a customer code present in both gets nine.
std::vector<std::string> fajtaLista() {
    int n = 2;
    if (ugyfelKodBeallitasban(setting::TeljesSzemelyesAdatUgyfelKodok))
        n = 9;
    else if (ugyfelKodBeallitasban(setting::SzemelyesAdatUgyfelKodok))
        n = 7;
    std::vector<std::string> l;
    for (int i = 0; i < n; ++i) l.emplace_back(FAJTAK[i].szoveg);
    return l;
}

const char* kiterjesztes(bool csv) { return csv ? "CSV" : "XLSX"; }

// The stem already ends in a dot, so only the extension is added: kind 1 as CSV gives
// "torzsadatok.CSV".
std::string javasoltNev(int fajta, bool csv) {
    if (fajta <= 0 || fajta >= FAJTAK_SZAMA) return "";
    return std::string(FAJTAK[fajta].tomeg) + kiterjesztes(csv);
}

std::string fajlNevIgazitas(const std::string& nev, bool csv) {
    std::string s = Levag(nev);
    const std::string kit = std::string(".") + kiterjesztes(csv);
    // Only the chosen extension counts: "lista.csv" stays as it is for CSV, but becomes
    // "lista.csv.XLSX" for a workbook. An empty name stays empty.
    if (!s.empty() && upperCase(s).find(kit) == std::string::npos) s += kit;
    return s;
}

std::string utvonalIgazitas(const std::string& utvonal) {
    std::string s = Levag(utvonal);
    if (!s.empty() && (s.back() == '\\' || s.back() == '/')) s.pop_back();
    return s;
}

std::string UtvonalBeolvasas() {
    std::ifstream be(findPath(utvonalFajl()), std::ios::binary);
    std::string sor;
    if (be && std::getline(be, sor)) {
        // The file is opened in binary mode and UtvonalMentes ends the line with CR LF, so the CR
        // is still there after getline.
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        return toUtf8(sor);
    }
    // Reached when the file cannot be opened or holds nothing; a stored empty line is returned as
    // an empty folder instead.
    return pathJoin({MunkaKonyvtar, CegKonyvtar});
}

std::string UtvonalMentes(const std::string& utvonal) {
    const std::string s = utvonalIgazitas(utvonal);
    // The memory is a convenience: a folder that cannot be written keeps
    // the old one, and the export itself reports its own errors.
    try {
        // The folder is stored in the program's code page, which UtvonalBeolvasas converts back to
        // UTF-8.
        csereIras(findPath(utvonalFajl()), fromUtf8(s) + "\r\n");
    } catch (const IOError&) {  // the old memory stays
    }
    return s;
}

std::string Tallozas(const std::string& utvonal) { return UtvonalMentes(MappaTallozas(utvonal)); }

bool AdatExportFuttatas(const AdatExportErtekek& e) {
    // Both sorts run before the kind is examined, so they take place even when the run is then
    // refused. JOGVISZfile is pointed at its file before its sort and keeps that path afterwards.
    DOLGADATsorszamRendezes();
    JOGVISZfile.assign(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
    JOGVISZrendezes();
    const ExportFajta& f = exportFajta(e.CBfajta);
    // These kinds have no writer either, but are caught before the silent exit below so that the
    // user gets an explanation.
    if (e.CBfajta == 7 || e.CBfajta == 8) {
        ui().message(EGYEDI_RENDELES);
        return false;
    }
    if (!f.rutin) return false;  // a kind without its writer touches no file
    const std::string cel = pathJoin({e.EUtvonal, e.EFileNev});
    const std::string letezo = findPath(cel);
    if (fileExists(letezo)) {
        if (!ui().ask("Létezik a kimeneti fájl! Törölhetem?")) return false;
        if (std::remove(letezo.c_str()) != 0) {
            ui().message("Hiba a fájl törlésekor!");
            return false;
        }
    }
    // The format button must agree with the kind: a workbook kind with RBCSV set ends here with
    // false and no message.
    const bool futhat =
        ((f.formatum == Formatum::CSV && e.RBCSV) || (f.formatum == Formatum::XLSX && !e.RBCSV));
    if (!futhat) return false;
    bool kesz = false, mentve = false;
    f.rutin(e.EUtvonal, e.EFileNev, kesz, mentve);
    if (mentve) ui().message("A kimeneti fájl mentése megtörtént!");
    // Only a workbook is opened, and only after a successful save, since the file does not exist
    // before that.
    if (mentve && f.formatum == Formatum::XLSX && e.CBexcelLatszik) openWithDesktop(cel);
    return mentve;
}

}  // namespace lbx::adatexport
