// Volume sets: a package copied into a target folder (normally a removable
// medium) as numbered volumes with the side files file_len.dta, ceg_neve.txt
// and program.txt, asking for the next medium when one is full; and the way
// back into one package file.
#pragma once

#include <sys/statvfs.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// While a save places its set in a folder that holds an earlier one, the
// folder holds this marker (its lines: the earlier set's files, renamed to
// their name + KOTET_KORABBI_VEG until the new set stands whole). Read right
// after a kill at any point, the folder thus holds a whole set: with the
// marker the earlier one (each file under its kept name, else its own),
// without it the one under the names. The next save puts an interrupted
// placement back first; a finished one removes the marker, then the kept
// files.
inline constexpr const char* KOTET_ELHELYEZES_JEL = "mentes_folyamatban.txt";
inline constexpr const char* KOTET_KORABBI_VEG = ".korabbi";

// The files of the volume set in a folder as a restore reads them.
struct KotetMappa {
    std::string mappa;                      // with a trailing separator
    bool felbeszakadt = false;              // a save was stopped while placing its set
    bool korabbiVan = false;                // ... and it had kept an earlier set
    std::vector<std::string> korabbiNevek;  // the earlier set's files then
    // The file that holds the set's file `nev` (found without regard to
    // letter case): after a stopped save the earlier set's (its kept file,
    // or its own not yet kept; none for a name it did not have).
    std::string fajl(const std::string& nev) const;
    bool van(const std::string& nev) const;
};
KotetMappa kotetMappa(const std::string& mappa);
// What a restore tells of an interrupted save it meets.
inline constexpr const char* FELBESZAKADT_MENTES_KORABBI =
    "A lemezre írt utolsó mentés nem fejeződött be (a mentés megszakadt). A lemezen a "
    "korábbi, teljes mentés maradt meg, ezt lehet visszatölteni.";
inline constexpr const char* FELBESZAKADT_MENTES_NINCS =
    "A lemezre írt mentés nem fejeződött be (a mentés megszakadt), ezért nem tölthető "
    "vissza. Készítsen új mentést.";

// The names of the volume sets' files in the folder `mappa` (side files,
// volumes of either kind; not the kept ones): what a new set replaces.
std::vector<std::string> kotetKeszletFajlok(const std::string& mappa);
// The kept files of an earlier set in the folder (their names).
std::vector<std::string> kotetKorabbiFajlok(const std::string& mappa);
// The lines of the marker `jel`: the earlier set's files it kept.
std::vector<std::string> kotetJelSorai(const std::string& jel);
// The packages a folder's volume sets hold: the year and short tax code of
// each ZIP set, and of a DCF set the year its first volume names (empty
// when it names none).
struct MentettCsomag {
    bool zip = false;
    std::string ev, adoszam;
};
std::vector<MentettCsomag> mentettCsomagok(const std::string& mappa);

// Test seams: called right before each step that changes the names of the
// target folder while a set is placed (the marker, each earlier file kept,
// the marker removed, each kept file removed, each step of a put-back);
// and asked before each write into a file of the medium, with the bytes to
// write (it may lessen them, as a short write), answering an errno that the
// write fails with (0: it writes). None by default.
using KotetLepesHorog = void (*)(const char* lepes, const std::string& utvonal);
extern KotetLepesHorog kotetElhelyezesLepes;
using KotetIrasHibaHorog = int (*)(const std::string& utvonal, std::size_t& n);
extern KotetIrasHibaHorog kotetIrasHiba;
// Test seam: what the disk medium asks for the free space of a folder
// (statvfs by default; the reset puts it back).
using KotetStatvfsHorog = int (*)(const char* mappa, struct ::statvfs* s);
extern KotetStatvfsHorog kotetStatvfs;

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
