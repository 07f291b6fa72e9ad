// Volume sets: a package copied into a target folder (normally a removable
// medium) as numbered volumes with the side files file_len.dta, ceg_neve.txt
// and program.txt, asking for the next medium when one is full; and the way
// back into one package file.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "maintenance/backup/CsomagLista.h"

namespace lbx {

// The medium's own error numbers of the writability checks.
inline constexpr int LEMEZ_IRASVEDETT = 150;     // read-only medium
inline constexpr int ISMERETLEN_MEGHAJTO = 151;  // no such device
// An errno value as the checks report it (150, 151, else the I/O result).
int lemezHibaKod(int err);

// One file being written on the target.
class KotetFajl {
  public:
    virtual ~KotetFajl() = default;
    // Writes up to n bytes; the number written (fewer: the medium is full,
    // -1: a write error).
    virtual long ir(const char* adat, std::size_t n) = 0;
    // Closes the file; false on an error.
    virtual bool zar() = 0;
};

// The target medium: creates side files and volumes.
class KotetMedium {
  public:
    virtual ~KotetMedium() = default;
    // A new (emptied) file; nullptr with the errno value in `hiba`.
    virtual std::unique_ptr<KotetFajl> letrehoz(const std::string& utvonal, bool kotet,
                                                int& hiba) = 0;
};

// The medium in use (files on disk unless a test installs its own; not
// owned; nullptr restores the default).
KotetMedium& kotetMedium();
void setKotetMedium(KotetMedium* medium);

// Volume file name number n of a ZIP package name / of a DCF pack.
std::string zipKotetNev(const std::string& csomagNev, int n);
std::string dcfKotetNev(int n);

// Copies the package forrasutv + forrasnev to the folder `cel` as ZIP
// volumes; true when the whole package was written.
bool FloppyraMasol(const std::string& cel, const std::string& forrasutv,
                   const std::string& forrasnev, FlistaSorok& flista);
// The same for the DCF pack sn with DCF volume names.
bool FloppyraMasolDCF(const std::string& cel, const std::string& sn, FlistaSorok& flista);

// The volume set in the folder `forras`: a ZIP set of the open company and
// year when its first volume is there, else a DCF set.
struct KotetKeszlet {
    bool zip = false;
    std::string csomag;  // the package it becomes in the company folder
};
KotetKeszlet kotetKeszletFajta(const std::string& forras);

// Reads the volume set of `forras` into the file `cel`; true when the whole
// package was read. On failure `cel` is removed.
bool kotetekBeolvasasa(const std::string& forras, const KotetKeszlet& keszlet,
                       const std::string& cel, FlistaSorok& flista);
// Reads the volume set into its package of the company folder (written
// beside it, renamed over it when complete); filenev receives the package.
bool FloppyrolMasol(const std::string& forras, std::string& filenev, FlistaSorok& flista);

}  // namespace lbx
