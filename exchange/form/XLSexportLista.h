// The logic of the Excel export form TXLSexportForm: its list of exports
// (caption, default file name, routine), the customer-code groups that show
// and allow the customer-specific entries, the rules of its handlers (file
// names, periods, the remembered folder in xlsutv.txt) and "Rendben", which
// checks the folder and an existing file, recreates excelexp.txt and runs the
// chosen export.
//
// The exports run as the steps "TXLSexportForm.<routine>" of the registry
// with the fields EUtvonal, Efilenev, CBexcelLatszik ("1" ticked) and
// CBidoszak; an export nobody registered says that it is not available yet.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "exchange/XLSexportErtekek.h"

namespace lbx {

struct XLSbejegyzes {
    const char* felirat;  // the caption in CBfajta
    const char* fajlnev;  // the default file name ("" for the separator)
    const char* rutin;    // the routine "Rendben" runs ("" for the separator)
};

// Entries 0-12: the standard exports; 13-16 the customer-specific ones
// (13 the separator), listed only for the customer-export group.
inline constexpr int XLS_ALAP_BEJEGYZESEK = 13;
inline constexpr int XLS_OSSZES_BEJEGYZES = 17;
inline constexpr int XLS_ELVALASZTO = 13;
inline constexpr int XLS_JOVEDELEM = 9;
inline constexpr int XLS_KIVA = 7;
inline constexpr int XLS_TANARI = 14;
const std::array<XLSbejegyzes, XLS_OSSZES_BEJEGYZES>& XLSbejegyzesek();

// The customer-code groups (installation settings, comma lists of codes):
// the standard-barred group is EgyediXLSugyfel (core/gates/Kapuk.h).
bool XLSegyediListaUgyfel();    // XLSegyediListaUgyfelKodok: entries 13-16 listed
bool TanariXLSugyfel();         // TanariXLSugyfelKodok: entry 14 runs
bool UgyfelMunkafuzetUgyfel();  // UgyfelMunkafuzetUgyfelKodok: entries 15, 16 run

// The number of entries CBfajta holds after an activation that found `eddig`.
int XLSlistaHossz(int eddig);

// The entries of CBidoszak: 0 "Válasszon!", 1-12 the months, 13 the year.
const std::vector<std::string>& XLSidoszakok();
inline constexpr int XLS_EGESZ_EV = 13;

inline constexpr const char* XLS_VALASSZON = "Válassza ki a kívánt exportot!";

// What choosing entry k (-1: none) sets on the form.
struct XLSfajtaAllapot {
    bool idoszakEngedelyezett = false;  // CBidoszak and its label enabled
    int idoszak = -1;                   // CBidoszak's index (-1: empty, none)
    std::string sugo;                   // the hint of CBfajta
    std::string fajlnev;                // Efilenev
};
XLSfajtaAllapot XLSfajtaValasztas(int k);
// The default file name of entry k with period index `idoszak`.
std::string XLSfajlnevAjanlat(int k, int idoszak);
// Efilenev on leaving it: trimmed, ".xlsx" added unless it holds it in any case.
std::string XLSfajlnevKiegeszites(const std::string& nev);
// Whether "Rendben" may run: a folder and a file name, both not blank.
bool XLSrendbenEngedelyezett(const std::string& utvonal, const std::string& fajlnev);

// The remembered folder: xlsutv.txt of the company folder, created holding
// the company folder when missing.
std::string XLSutvonalFajl();
std::string XLSutvonalBeolvasas();
// EUtvonal on leaving it: a not blank folder is stored without one trailing
// separator; the remembered folder comes back.
std::string XLSutvonalMentes(const std::string& utvonal);
// The folder chooser from EUtvonal; the remembered folder comes back.
std::string XLStallozas(const std::string& utvonal);

// The open year's basic settings show a KIVA taxpayer.
bool KIVAceg();

// "Rendben" for entry k: the folder, an existing file, excelexp.txt, then
// the export the installation may run. True when an export ran.
bool XLSexportRendben(int k, const XLSexportErtekek& p);

}  // namespace lbx
