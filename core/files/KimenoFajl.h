// The files a run hands to another program in an output folder: bank batches
// and their c/t markers, the Raiffeisen copies, the tax authority's import
// files, the posting file. Each is written beside its name and renamed into
// place by the record layer's rewrite (RecordFile::replaceAll), so it holds
// its old content or the whole new one, and a missing one stays missing
// until its whole content is in place. Every such write goes through here,
// so how these files are made durable is decided in one place.
//
// An export run that writes many files into its folder (a file per employee,
// the lists of them) runs inside a KimenoFutas: its files are written beside
// their names unsynced, and at the end of the run they are made durable in
// one pass (one syncfs of their file system), renamed into place and their
// folder synced once. A run that fails, or is left before its end, places
// nothing: every name stays as it was. A crash while they are renamed leaves
// each name with its old content or the whole new one; a placement that
// fails part-way is reported with the number of files it placed.
//
// A file its writer writes itself (a PDF, a workbook) is written into the
// side file kimenoOldalfajl gives and placed by kimenoOldalfajlElhelyezes.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/files/IOEredmeny.h"
#include "platform/Paths.h"

namespace lbx {

class RecordFile;

// `bajtok` as the whole file (a file of one-byte records, open or not, its
// lock held or not; open afterwards).
void kimenoFajlIras(RecordFile& f, std::string_view bajtok);
// The same for the file at `utvonal` (found without regard to letter case),
// closed afterwards. Inside a KimenoFutas the file goes into the run. When
// only the folder's sync failed after the new file got its name, the error
// is a KimenoFutasHiba of one file, placed (see kimenoFajlUzenet).
void kimenoFajlIras(const std::string& utvonal, std::string_view bajtok);
// A file that must not exist yet, created exclusively with its whole content;
// false (nothing written) when the name exists. Open afterwards.
bool kimenoFajlLetrehozas(RecordFile& f, std::string_view bajtok);

class Workbook;

// A handed-over file that its writer writes itself (a PDF drawn by its
// writer, a workbook saved by its library): the side file to write it into,
// "<name>.<pid>@<machine>.uj" beside the name as found (the side files of
// ended processes of this machine in that folder are removed first; inside
// an OldalfajlFutas, Oldalfajlok.h, only at the run's first file there; a
// new name is looked up in the run's list of its folder,
// futasbanTalaltUtvonal) ...
std::string kimenoOldalfajl(const std::string& utvonal);
// ... and, once it is written whole, its placement under the name: synced,
// placed by io::placeSideFile (a new name without replacing one another copy
// made meanwhile, a file under the name renamed over under its exclusive
// lock, with its mode), the folder synced. The name holds its old file or
// the whole new one at every moment. Throws IOError naming `utvonal`; the
// side file is removed then. When only the folder's sync failed, the new
// file stands under its name: the error is a KimenoFutasHiba of one file,
// placed (kimenoFajlUzenet tells the operator so).
void kimenoOldalfajlElhelyezes(const std::string& oldal, const std::string& utvonal);
// What the workbooks' savers say when the workbook is not under its name.
inline constexpr const char* MUNKAFUZET_NEM_MENTVE = "Az Excel fájl mentése nem történt meg!";
// The workbook saved as the handed-over file `utvonal` that way; false, with
// the operator's message in `uzenet` (kimenoFajlUzenet with
// MUNKAFUZET_NEM_MENTVE, or the workbook writer's own reason), when it was
// not saved and on disk (a name holding a NUL byte is refused: nothing is
// written).
bool kimenoMunkafuzet(const Workbook& wb, const std::string& utvonal,
                      std::string* uzenet = nullptr);
// Side files (kimenoOldalfajl) written whole that belong together, each
// with its name (`oldal`, `utvonal`), placed as a run places its files: all
// made durable first, then placed under their names back to back in the
// order given (as kimenoOldalfajlElhelyezes places one), then one sync of
// each folder. A side file that cannot be made durable places none (every
// side file is removed); a placement that fails stops the placing (the rest
// keep their names as they were, their side files removed). Throws
// KimenoFutasHiba naming the file (`utvonal`) and counting the placed ones.
void kimenoOldalfajlokElhelyezese(const std::vector<std::pair<std::string, std::string>>& fajlok);

// The error of a failed run, naming the file that failed. A run whose
// placing stopped part-way says how many of its files stand under their
// names; made with the file and the cause only, it placed none.
class KimenoFutasHiba : public IOError {
  public:
    using IOError::IOError;
    // `elhelyezett` of the run's `osszes` files were placed; `korabbi`: a
    // name it did not place holds a file from before the run.
    KimenoFutasHiba(const IOError& e, std::size_t elhelyezett, std::size_t osszes, bool korabbi)
        : IOError(e), elhelyezett_(elhelyezett), osszes_(osszes), korabbi_(korabbi) {}
    std::size_t elhelyezett() const { return elhelyezett_; }
    std::size_t osszes() const { return osszes_; }
    bool korabbi() const { return korabbi_; }

  private:
    std::size_t elhelyezett_ = 0, osszes_ = 0;
    bool korabbi_ = false;
};
// The operator's message of a failed run: how much of it was placed (none,
// part of it, or all without the folder's sync), the file and the cause.
std::string kimenoFutasUzenet(const IOError& e);
// The operator's message of a single handed-over file whose save failed
// with `e`: a file that stands under its name with only its folder's sync
// failed (a KimenoFutasHiba with every file placed) is told so, with the
// folder and the cause; otherwise `nemMentve` (the writer's own words for a
// file that was not saved) followed by the file and the cause.
std::string kimenoFajlUzenet(const IOError& e, const std::string& nemMentve);
// A write the disk did not confirm, in the operator's words (the backup's
// and the runs' own).
inline constexpr const char* LEMEZ_NEM_EROSITETTE_MEG =
    "A lemez nem erősítette meg a kiírt adatokat (a lemezre írás ellenőrzése nem sikerült).";
// The operator's message of files that stand under their names but whose
// sync failed with `e` (a file or a folder): LEMEZ_NEM_EROSITETTE_MEG, then
// the file or folder and the cause.
std::string megerositetlenIrasUzenet(const IOError& e);

// One export run's handed-over files. While it lives (the innermost one of
// the thread), kimenoFajlIras(utvonal, ...) writes the bytes into the side
// file "<name>.<pid>@<machine>.uj" beside the name, without a sync; a name
// written again in the run gets the new bytes. lezaras() ends the run: the
// side files are made durable in one pass (one syncfs for each file system
// they lie on, an fsync of each where it is refused; an fsync of each when
// the run wrote fewer than 16), then each side file placed under its name in
// the order of their last writes (io::placeSideFile; under the exclusive
// lock of a name that exists), then one sync of each folder.
// A name that cannot take a file (a folder, a file this program may not
// write, a missing folder) is refused at its write with an IOError; the run
// goes on without it. Any other failure (a full disk, a write or sync that
// fails) fails the whole run: its side files are removed at once, every
// later write of the run and lezaras() throw KimenoFutasHiba naming the
// first file that failed, and nothing is placed. A run left without
// lezaras() (an exception, an early return) places nothing either. Should a
// placement itself fail, the files placed before it stay, the rest are not
// placed (their side files removed, their names as before the run), the
// folders are synced all the same, and lezaras() throws a KimenoFutasHiba
// that counts the placed ones; so does a folder sync that fails after the
// placing (EIO). The side files of a killed run are removed by the next run
// that writes into the folder (their process has ended).
class KimenoFutas {
  public:
    KimenoFutas();
    ~KimenoFutas();
    KimenoFutas(const KimenoFutas&) = delete;
    KimenoFutas& operator=(const KimenoFutas&) = delete;

    // Throws KimenoFutasHiba naming the first file it could not write, sync
    // or place.
    void lezaras();
    // Whether the run failed (nothing of it will be placed).
    bool hibas() const { return static_cast<bool>(hiba_); }

    // Used by kimenoFajlIras. `elhelyezve` runs once the file is placed
    // under its name (what counts the file or reports it).
    void iras(const std::string& utvonal, std::string_view bajtok,
              std::function<void()> elhelyezve = {});
    static KimenoFutas* aktualis();

    // A scratch file of the program folder that the run rewrites for each
    // file it places (the bytes the file is copied from): kept in memory
    // while the run lasts, so that no file is written and freed for each,
    // and written once with its last bytes at the end, before the syncs (a
    // work file of the record layer). `utvonal` as found (findPath).
    void munkaFajl(const std::string& utvonal, std::string bajtok);
    // Its bytes while the run keeps it; nullptr for a file it does not keep.
    const std::string* munkaTartalom(const std::string& utvonal) const;

  private:
    struct Fajl {
        std::string cel;    // the name, as found
        std::string oldal;  // its side file
        std::size_t sorszam = 0;
        bool volt = false;  // the folder held the name when the run read it
        std::vector<std::function<void()>> elhelyezve;
    };
    // The names of a folder the run writes into, read once at its first
    // write there (a name is looked up without regard to letter case as
    // findPath does, without reading the folder again for each file).
    // The name as found, and whether the folder held it.
    std::string celNev(const std::string& utvonal, bool& volt);
    // Fails the run with `e` (the first failure): removes every side file.
    [[noreturn]] void bukas(const IOError& e);
    void elvetes();

    std::vector<Fajl> fajlok_;
    std::unordered_map<std::string, std::size_t> hely_;  // name -> index in fajlok_
    std::unordered_map<std::string, FolderNameIndex> mappak_;
    std::vector<std::pair<std::string, std::string>> munkaFajlok_;  // path, bytes
    std::size_t irasok_ = 0;
    bool lezarva_ = false;
    std::exception_ptr hiba_;
    KimenoFutas* elozo_ = nullptr;
};

// The files a run wrote (the side files of an export run, the PDFs of a
// payslip run) made durable in one pass at its end: fewer than 16 each by
// its own fsync, more by one syncfs of each file system their folders lie on
// (an fsync of each file of a folder where it is refused). `hiba` gets the
// index of each file that may not have reached the disk and the errno: also
// each file of a file system whose syncfs failed, fsynced or not (the file
// system did not confirm what it holds).
void futasTartossaTetele(const std::vector<std::string>& fajlok,
                         const std::function<void(std::size_t, int)>& hiba);
// One sync of each folder of `fajlok`, once their names are placed; `hiba`
// gets each folder whose sync failed (a file system that cannot sync a
// folder is no failure) and the cause.
void futasMappaiSzinkron(const std::vector<std::string>& fajlok,
                         const std::function<void(const std::string&, IOEredmeny)>& hiba);

// Test seam: called each time a run syncs, with the kind ("syncfs" with a
// folder of the file system, "fsync" with a side file, "mappa" with a folder
// after the renames). None by default.
using KimenoSzinkronHorog = void (*)(const char* fajta, const std::string& utvonal);
extern KimenoSzinkronHorog kimenoSzinkron;

// Benchmark seam: while set, a run collects nothing and each of its files is
// written and synced on its own as outside a run, and the scratch files of
// the program folder it copies from are synced too (the way export runs
// wrote before). Off by default.
extern bool kimenoFajlonkentSzinkron;

}  // namespace lbx
