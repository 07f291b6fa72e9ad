// The private side files of an exclusive creation with content,
// "<name>.<pid>@<machine>.uj" beside the file: a copy killed while creating
// leaves one behind (and a library that wrote into one may leave its own
// temporary file "<side file>.XXXXXX" beside it). The next open of the file
// removes those whose process has ended on this machine; one of a living
// process, of another machine or of an older name without the machine part
// ("<name>.<pid>.uj") is left, and the stored-data check lists it. A run's
// folder of its own files, named as a side file (letrehozasOldalfajl of a
// name in the folder), goes the same way with what it holds.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Paths.h"

namespace lbx {

// This machine's part of a side-file name: the host name in lower case,
// letters, digits and "-" only.
std::string gepNevResz();

// The side file of a creation of `fajl` by this process.
std::string letrehozasOldalfajl(const std::string& fajl);
// Opens the side file `oldal` anew, exclusively (what an ended process of
// the same number left under the name goes first); its descriptor. A missing
// folder and any other failure are thrown as the I/O errors of the file
// `nev`.
int oldalfajlNyitas(const std::string& oldal, const std::string& nev);

// Removes the side files in `mappa` left by a creation of this machine whose
// process no longer exists, when the folder changed since this process last
// looked: every open of the open-or-create protocol calls it for its folder.
void elhagyottOldalfajlokMappaban(const std::string& mappa);

// A run that places file after file into its folders (the PDFs of a payslip
// run, one after the other or from its writer threads): while one lives on
// the thread, each folder is swept once, at the run's first file into it
// (elhagyottOldalfajlokFutasban), and not again at every file, whose own
// placement changed the folder. What an ended process leaves in a folder
// during the run goes with the first file placed there after the run.
class OldalfajlFutas {
  public:
    OldalfajlFutas();
    ~OldalfajlFutas();
    OldalfajlFutas(const OldalfajlFutas&) = delete;
    OldalfajlFutas& operator=(const OldalfajlFutas&) = delete;

  private:
    friend void elhagyottOldalfajlokFutasban(const std::string& mappa);
    friend std::string futasbanTalaltUtvonal(const std::string& utvonal);
    friend void futasbanElhelyezve(const std::string& cel);
    std::set<std::string> mappak_;                  // swept by this run
    std::map<std::string, FolderNameIndex> nevek_;  // each folder's names as the run knows them
    OldalfajlFutas* elozo_ = nullptr;
};

// The path a file this process is about to place goes under, found without
// regard to letter case as findPath finds it. Inside an OldalfajlFutas a
// name its folder does not hold in the spelling given is looked for in the
// run's list of that folder, read at the run's first such name there and
// kept with the names the run placed (futasbanElhelyezve), so a run of new
// files does not read its folder again for each. A name the list holds is
// checked on disk (the list is read again when it is gone). A name another
// program makes in another spelling during the run is not seen: the run's
// file is placed beside it under the spelling given.
std::string futasbanTalaltUtvonal(const std::string& utvonal);
// The run placed a file under `cel` (as futasbanTalaltUtvonal gave it).
void futasbanElhelyezve(const std::string& cel);

// elhagyottOldalfajlokMappaban for a file this process is about to place in
// `mappa`: inside an OldalfajlFutas only at the run's first file there.
void elhagyottOldalfajlokFutasban(const std::string& mappa);

// Test seam: called each time a sweep lists a folder. None by default.
using OldalfajlAtnezesHorog = void (*)(const std::string& mappa);
extern OldalfajlAtnezesHorog oldalfajlAtnezes;

// A side file left in a folder.
struct MaradtOldalfajl {
    std::string utvonal;
    std::string gep;  // the machine part; empty for an older name
    long pid = 0;
    bool el = false;  // this machine's and its process still runs
};

// After removing those of ended processes: the side files that stay in
// `mappa`, in name order.
std::vector<MaradtOldalfajl> maradtOldalfajlok(const std::string& mappa);

}  // namespace lbx
