// The program update form's logic: the version labels, the download run over
// the signed file list, the failure count inthiba.dta and the hand-over to
// the installer after a checked program file.
//
// filelist.txt holds one line per file, fields separated by one TAB:
// remote name, local name, date (yyyy.mm.dd, "0000.00.00" = every run), the
// file's SHA-256 in hex and its size in bytes. The list counts only with a
// valid signature (filelist.sig); a line whose local name is no bare file
// name, whose hash is not 64 hex digits or that states no size (a whole
// number from 1) is skipped; a file larger than the free space of the
// program folder is not fetched (the operator is told), a download is
// stopped past the listed size, and it replaces its file only when its hash
// matches; a program file (".EX" in its local name) is taken only so.
#pragma once

#include <string>

namespace lbx {

inline constexpr const char* INTHIBA_FAJL = "inthiba.dta";
inline constexpr const char* URES_FAJLDATUM = "0000.00.00. 00:00:00";

// What the form shows and keeps between showings.
struct FrissitoAllapot {
    bool volt_letoltes = false;
    bool sikeres_letoltes = false;
    std::string LabelNet = "Ismeretlen";
    std::string LabelLocal;
    std::string Label2;
    bool cimkekPirosak = false;  // LabelNet red too (else black, LabelLocal green)
    std::string EFajlnev;
    std::string Eszoveg;
    std::string MegseFelirat = "&Mégse";
    bool LetoltesEngedve = true;
    bool CsikLathato = false;
    int Csik = 0;
    // The program file that passed its check in the last run.
    std::string ellenorzottProgram;
};

// The activation: labels by the version stamps and the server setting.
void SajatFTPaktivalas(FrissitoAllapot& a);

// The download run of LetoltesGomb. For a program file the user may not
// replace (ProgramFajlCserelheto) it says that the package manager updates
// the installation, and fetches nothing.
void LetoltesHTTP(FrissitoAllapot& a);

// Closing the form: after a checked program file the installer is started
// (by its absolute path, without a shell) and the lock file erased; true
// then, and the caller ends the program. False: only the form closes.
bool SajatFTPbezaras(FrissitoAllapot& a);

// The installer, the program file it replaces and the process it waits for;
// tests set them, the reset puts back the program's own.
struct TelepitoBeallitas {
    std::string telepito;     // empty: TelepitoProgram(the program file)
    std::string programFajl;  // empty: the running program's file
    int varakozik = 0;        // 0: this process
};
TelepitoBeallitas& telepitoBeallitas();

// The update's installer of a program file: EXEnevez in the installation's
// helpers' folder (SEGEDPROGRAM_MAPPA from the program file's folder) when
// it is there, else the one beside the program file (the build's bin/).
std::string TelepitoProgram(const std::string& programFajl);

// The failure count of inthiba.dta (0 when the file is missing).
int InternetHibaSzam();

// A file name without folders: not empty, no "/", "\", ":" and not "." or "..".
bool CsupaszFajlnev(const std::string& nev);

}  // namespace lbx
