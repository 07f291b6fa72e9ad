// The data export: its kinds (item text, file-name stem, format, writer), the
// items the installation's customer code offers, the name and folder rules of
// the form, the remembered output folder (adatexputv.txt of the company's
// program-folder folder) and the run of "Rendben".
#pragma once

#include <string>
#include <vector>

namespace lbx {

namespace setting {
// Customer codes (comma lists) offered the personal-data kinds 2-6, and those
// offered also kinds 7 and 8.
inline constexpr const char* SzemelyesAdatUgyfelKodok = "SzemelyesAdatUgyfelKodok";
inline constexpr const char* TeljesSzemelyesAdatUgyfelKodok = "TeljesSzemelyesAdatUgyfelKodok";
}  // namespace setting

namespace adatexport {

enum class Formatum { Nincs, CSV, XLSX };

// A writer: folder, file name, the finished and the saved flag.
using ExportRutin = void (*)(const std::string& utvonal, const std::string& fajlnev, bool& kesz,
                             bool& mentve);

struct ExportFajta {
    const char* szoveg;  // the item text
    const char* tomeg;   // the file-name stem with its dot ("" for kind 0)
    Formatum formatum;
    ExportRutin rutin;  // none for kinds 0, 7 and 8
};

inline constexpr int FAJTAK_SZAMA = 9;
const ExportFajta& exportFajta(int fajta);
// The item texts the installation's customer code offers (2, 7 or 9).
std::vector<std::string> fajtaLista();

inline constexpr const char* ADATEXPORT_UTVONAL_FAJL = "adatexputv.txt";
inline constexpr const char* EGYEDI_RENDELES =
    "Ez a kimutatás egyedi rendelésre készült, nem elérhető.";

// "CSV" or "XLSX".
const char* kiterjesztes(bool csv);
// The name the kind proposes: its stem and the extension (kind 0: empty).
std::string javasoltNev(int fajta, bool csv);
// The typed name trimmed; "." and the extension appended unless the name
// holds them in any case.
std::string fajlNevIgazitas(const std::string& nev, bool csv);
// The folder trimmed and one trailing "\" or "/" removed.
std::string utvonalIgazitas(const std::string& utvonal);

// The remembered folder, or the company's folder in the data folder.
std::string UtvonalBeolvasas();
// Stores the folder trimmed as the memory's only line; returns that form.
std::string UtvonalMentes(const std::string& utvonal);
// The folder chooser on `utvonal` (the program folder when it cannot be
// entered); the chosen folder when it exists, else "Nem létező útvonal!" and
// `utvonal`; the result stored by UtvonalMentes.
std::string Tallozas(const std::string& utvonal);

// What "Rendben" reads from the form.
struct AdatExportErtekek {
    int CBfajta = 0;
    bool RBCSV = false;  // else RBXLSX
    std::string EUtvonal;
    std::string EFileNev;
    bool CBexcelLatszik = false;
};

// Sorts the employee and relationship files, asks before replacing an
// existing file and runs the kind's writer when its format is chosen; true
// when the writer saved its file ("A kimeneti fájl mentése megtörtént!"). A
// saved workbook is then opened with the desktop's program when
// CBexcelLatszik is ticked.
bool AdatExportFuttatas(const AdatExportErtekek& e);

}  // namespace adatexport
}  // namespace lbx
