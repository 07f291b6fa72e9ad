// Volume sets: a package copied into a target folder (normally a removable
// medium) as numbered volumes with the side files file_len.dta, ceg_neve.txt
// and program.txt, asking for the next medium when one is full; and the way
// back into one package file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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

// The free space of a medium and the unit its files take it in.
struct MediumHely {
    std::uint64_t szabad = 0;
    std::uint64_t blokk = 1;
};

// The target medium: creates side files and volumes.
class KotetMedium {
  public:
    virtual ~KotetMedium() = default;
    // A new (emptied) file; nullptr with the errno value in `hiba`.
    virtual std::unique_ptr<KotetFajl> letrehoz(const std::string& utvonal, bool kotet,
                                                int& hiba) = 0;
    // The free space of the medium holding `mappa`; nullopt when unknown.
    virtual std::optional<MediumHely> hely(const std::string& mappa) {
        (void)mappa;
        return std::nullopt;
    }
};

// The medium in use (files on disk unless a test installs its own; not
// owned; nullptr restores the default). The disk's creations and writes of
// files on the target each call the record layer's irasElott hook first.
KotetMedium& kotetMedium();
void setKotetMedium(KotetMedium* medium);

// Volume file name number n of a ZIP package name / of a DCF pack.
std::string zipKotetNev(const std::string& csomagNev, int n);
std::string dcfKotetNev(int n);

// Copies the package forrasutv + forrasnev to the folder `cel` as ZIP
// volumes; true when the whole package was written.
//
// Every file of the new set (program.txt, file_len.dta, ceg_neve.txt and
// the volumes) is written under a side name of this process beside its name
// and placed, synced, only once the medium's part of the set is written
// whole: the set of one medium at the end, the files of a medium that is
// full before the operator is asked for the next one. So a copy that fails,
// is abandoned or killed leaves an earlier set in the folder whole. Where
// the medium cannot hold the earlier set and the new one at once (seen from
// its free space before anything is written, or when it fills while the
// earlier set is still there), the operator chooses: keep the earlier set
// and stop, or remove it first and go on. `korabbiMegvan` (when given) is
// set on a failure that left an earlier set of the folder whole.
bool FloppyraMasol(const std::string& cel, const std::string& forrasutv,
                   const std::string& forrasnev, FlistaSorok& flista,
                   bool* korabbiMegvan = nullptr);
// The same for the DCF pack sn with DCF volume names.
bool FloppyraMasolDCF(const std::string& cel, const std::string& sn, FlistaSorok& flista,
                      bool* korabbiMegvan = nullptr);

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
