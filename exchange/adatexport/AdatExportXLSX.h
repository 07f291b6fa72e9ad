// The workbooks of the data export (kinds 2-6): the relationships still alive
// in the open year, the dependants, the leave and sick-leave periods, the
// wage supplements paid and the social contribution tax allowances. Each
// writer takes the folder, the file name and the finished and saved flags of
// the form; each reads its files once and finds its companions through
// indexes, giving the rows the record-by-record scans from the first record
// would give.
//
// Error policy: both flags are cleared first; a failed save shows "Az Excel
// fájl mentése nem történt meg!" with the file and the cause (a workbook
// placed whose folder could not be synced is told as such, see
// kimenoFajlUzenet) and leaves the saved flag clear; an I/O error
// of a data file throws lbx::IOError (the application's handler reports it)
// and no workbook is written.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"

namespace lbx {
class Workbook;
}

namespace lbx::adatexport {

// One writer run: the flags cleared, the progress window open while `iras`
// fills a new workbook, then the save under folder + name; the finished flag
// set at the end.
void adatMunkafuzet(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                    bool& mentve, const std::function<void(Workbook&)>& iras);
// The typed text "'" + szoveg cut to n characters in all (a text cell).
void aposztrofCella(Workbook& wb, int sor, int oszlop, const std::string& szoveg, std::size_t n);
// The headings of row 1 in bold and the widths of their columns.
void fejlecSor(Workbook& wb, const std::vector<std::string>& fejlec,
               const std::vector<double>& szelessegek);

// --- kind 2: the last data of the relationships -----------------------------
struct UtolsoJVadatok {
    std::vector<DRtype> dolgozok;
    std::vector<JVtype> jogviszonyok;
    std::vector<JVMtype> munkaadatok;
    std::vector<JRtype> bertabla;  // BERTABLA.DTA of the data folder
    std::vector<SZABtype> csaladok;
};
UtolsoJVadatok UtolsoJVbeolvasas();
// A relationship not ended before the open year (empty leaving date or one
// not earlier than 1 January).
bool UtolsoJVkell(const JVtype& jv);
// A base-wage item: code "1101", "1201" or "1202" in forints.
bool AlapberJogcim(const JRtype& jr);
void UtolsoJVfejlec(Workbook& wb);
// One row; csaladiOsszeg is the sum of the declared family allowances.
void UtolsoJVsor(Workbook& wb, int sor, const DRtype& dr, const JVtype& jv, const JVMtype& jvm,
                 double alapber, double csaladiOsszeg);
void UtolsoJVzaras(Workbook& wb, int utolsoSor);
void UtolsoJVadataiLap(Workbook& wb, const UtolsoJVadatok& a);
void UtolsoJVadataiXLSX(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                        bool& mentve);

// --- kind 3: the dependants -------------------------------------------------
void EltartottakLap(Workbook& wb, const std::vector<DRtype>& dolgozok,
                    const std::vector<SZABtype>& csaladok);
void EltartottakXLSX(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                     bool& mentve);

// --- kind 4: leave and sick-leave periods -----------------------------------
using HonapokHMI = std::array<std::vector<HMItype>, 12>;
void Munkaidok1Lap(Workbook& wb, const std::vector<DRtype>& dolgozok, const HonapokHMI& honapok);
void Munkaidok1_XLSX(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                     bool& mentve);

// --- kind 5: the wage supplements paid --------------------------------------
using HonapokJR = std::array<std::vector<JRtype>, 12>;
// A supplement item: a value and a code beginning "1103", "1104", "1105" or "119".
bool Berpotlek(const JRtype& jr);
// The one-character kind of a supplement code (empty for the codes not named).
std::string BerpotlekFajta(const std::string& kod);
void BerpotlekokLap(Workbook& wb, const std::vector<DRtype>& dolgozok, const HonapokJR& honapok);
void BerpotlekokXLSX(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                     bool& mentve);

// --- kind 6: the social contribution tax allowances --------------------------
void SzochoKedvLap(Workbook& wb, const std::vector<DRtype>& dolgozok,
                   const std::vector<JRtype>& bertabla);
void SzochoKedvXLSX(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                    bool& mentve);

}  // namespace lbx::adatexport
