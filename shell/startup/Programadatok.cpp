/*
 * Keeps the program date, taken from the program file's last change, and builds the version texts
 * from it. RendszerdatumBeolvasas sets the global ProgramDatum, which VerzioSzoveg and the
 * HelyiVerzio without an argument read, so until it has run they carry the default date. It then
 * passes date and caption to the main window, which shows them at its next frissites. ProgramFajl
 * answers with a name given to ProgramFajlBeallitas before it asks the system.
 */
#include "shell/startup/Programadatok.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/startup/Foablak.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

std::string ProgramDatum = PROGRAM_DATUM_ALAP;

std::string HelyiVerzio(std::string programDatum) {
    // Pads or cuts to ten characters, so both substr calls stay in range for a short text.
    // "2025.04.17" gives "0417" after the version number.
    programDatum.resize(10, ' ');
    return std::string(VERZIOSZAM) + "." + programDatum.substr(5, 2) + programDatum.substr(8, 2);
}

std::string HelyiVerzio() { return HelyiVerzio(ProgramDatum); }

std::string VerzioSzoveg() { return std::string(TERMEKNEV) + " " + HelyiVerzio() + " verzió"; }

std::string TelepitesiKonyvtar(const std::string& indulasiKonyvtar) {
    if (const char* h = std::getenv("LONBRIX_HOME"); h && *h) {
        std::string ut = normalizePath(h);
        if (ut.front() == '/') return ut;
        // Resolves dots by text alone, without looking at the disk: ".." taken from "/srv/x" gives
        // "/srv/". The loop then drops the closing slash but keeps a lone "/".
        ut = std::filesystem::path(pathJoin({indulasiKonyvtar, ut})).lexically_normal().string();
        while (ut.size() > 1 && ut.back() == '/') ut.pop_back();
        return ut;
    }
    const char* home = std::getenv("HOME");
    return pathJoin({home ? home : "", "Lonbrix"});
}

namespace {
std::string programFajlHelyett;  // set by tests
}  // namespace

void ProgramFajlBeallitas(const std::string& fajl) { programFajlHelyett = fajl; }

bool ProgramFajlCserelheto(const std::string& programFajl) {
    if (programFajl.empty()) return false;
    const std::string mappa = std::filesystem::path(programFajl).parent_path().string();
    // Replacing a file changes its folder's entries, so the folder needs write and search rights
    // as well. AT_EACCESS tests the effective user, not the real one.
    return ::faccessat(AT_FDCWD, programFajl.c_str(), W_OK, AT_EACCESS) == 0 &&
           ::faccessat(AT_FDCWD, mappa.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string ProgramFajl() {
    if (!programFajlHelyett.empty()) return programFajlHelyett;
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::optional<std::string> FajlDatum(const std::string& fajl) {
    struct stat st {};
    if (fajl.empty() || ::stat(fajl.c_str(), &st) != 0) return std::nullopt;
    std::tm t{};
    ::localtime_r(&st.st_mtime, &t);
    char s[16];
    std::strftime(s, sizeof s, "%Y.%m.%d", &t);
    return std::string(s);
}

void RendszerdatumBeolvasas(const std::string& programFajl) {
    auto d = FajlDatum(programFajl);
    // Must come before VerzioSzoveg, which reads ProgramDatum.
    ProgramDatum = d ? d->substr(0, 10) : "0000.00.00";
    foablak().felirat = VerzioSzoveg();
    foablak().programDatum = ProgramDatum;
    foablak().frissites();
    if (!ProgramDatumRendben(ProgramDatum))
        ui().message("Vlószínűleg hibás a számítógép dátumformátum beállítása (\"" + ProgramDatum +
                     "\"), így előfordulhat, hogy nem fog megfelelően működni a program! "
                     "Ellenőrizze a Windows alapbeállításaiban. Bővebb információt talál WEB "
                     "oldalunk \"Segítség\" menüjében!");
}

bool ProgramDatumRendben(const std::string& datum) {
    // The length test comes first, so the indexing here and the cutting below stay in range.
    if (datum.size() != 10 || datum[4] != '.' || datum[7] != '.') return false;
    return SzamSzoveg(datum.substr(0, 4) + datum.substr(5, 2) + datum.substr(8, 2));
}

namespace {
const AlaphelyzetResz programadatokAlaphelyzet(Reteg::shell, "program datuma", [] {
    ProgramDatum = PROGRAM_DATUM_ALAP;
    programFajlHelyett.clear();
});
}  // namespace

}  // namespace lbx
