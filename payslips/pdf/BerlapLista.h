// What the payslip mail and the PDF export share: the list of a month's
// computations (one line per computation or one per work data), the data of
// a run read once from the read copies, the preparation of one computation
// for its payslip (buffers and the two work files), the line statuses and the
// pause after a PDF, which tests replace.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "platform/Paths.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"

namespace lbx {

struct BerlapListaSor {
    std::string szoveg;
    bool jelolt = true;
};

// The entries of the month lists: index 0 "Válasszon!", 1-12 the months.
extern const char* const BERLAP_HONAPOK[13];

// The column headers of the list.
std::string berlapListaFejlec(bool egyben, bool mail);

// The lines of month `honap` (1-12): per computation, or (egyben) one per
// work data with the number of its computations. With `mail` only employees
// with an e-mail address are listed, and the address ends the line. Reads
// the read copies refreshed first.
std::vector<BerlapListaSor> berlapListaBetoltes(int honap, bool egyben, bool mail);

// The numbers at the head of a line: employee (1-5), relationship (7-9),
// work data (11-13) and serial or count (15-17).
struct BerlapSorKulcs {
    int ssz = 0, jvssz = 0, JVMssz = 0, hanyadik = 0;
};
BerlapSorKulcs berlapSorKulcs(const std::string& sor);

// The line with its first n characters kept and the status after them.
std::string berlapSorAllapot(const std::string& sor, std::size_t n, const char* allapot);

inline constexpr const char* ALLAPOT_ELOKESZITES = " *** Előkészítés   ***";
inline constexpr const char* ALLAPOT_PDF = " *** PDF készítés  ***";
inline constexpr const char* ALLAPOT_KULDES = " ***  K ü l d é s  ***";
inline constexpr const char* ALLAPOT_OK = " *** OK! Elküldve! ***";
inline constexpr const char* ALLAPOT_SIKERTELEN = " *** Sikertelen !  ***";
// The mail went out without the server's answer to it: it may have arrived.
inline constexpr const char* ALLAPOT_BIZONYTALAN = " *** Nem biztos, hogy megérkezett! ***";

inline constexpr const char* DOLGOZO_HIANYZIK =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot és kérjen "
    "segítséget!";
inline constexpr const char* MUNKAIDO_HIANYZIK =
    "Nem találom a munkaidő adatfájlt! Futtassa le a hibaellenőrzést!";

// The files of one run: the month's results, pay items (data folder),
// working time, the employees, relationships, work data, leave records and
// deduction movements, read once at the start. While it lives the shared file
// variables of the work data, leave and working-time files name the read
// copies; they name the data folder's files again afterwards.
class BerlapFuttatasAdatok {
  public:
    explicit BerlapFuttatasAdatok(int honap);
    ~BerlapFuttatasAdatok();
    BerlapFuttatasAdatok(const BerlapFuttatasAdatok&) = delete;
    BerlapFuttatasAdatok& operator=(const BerlapFuttatasAdatok&) = delete;

    int honap;
    std::vector<BJtype> berj;
    std::vector<JRtype> berd;
    std::vector<HMItype> hmid;
    std::vector<DRtype> dolgozok;
    std::vector<JVtype> jogviszonyok;
    std::vector<JVMtype> munkaadatok;
    std::vector<SZABtype> csaladok;
    std::vector<TKMtype> mozgasok;

    // The computations of a work data in the order of the month's results.
    const std::vector<const BJtype*>& szamfejtesek(int ssz, int jvssz, int JVMssz) const;
    // JVrek and JVMrek of the line (reset when there is none).
    void jogviszonyBetoltes(const BerlapSorKulcs& k);
    // JVrek and JVMrek of the line loaded, the computations its payslip
    // shows: all of its work data's on one sheet (`egyben`), else the
    // line's own.
    std::vector<const BJtype*> sorSzamfejtesei(const BerlapSorKulcs& k, bool egyben);
    // SZABrek of the employee (reset for 0 or none).
    void csaladBetoltes(int ssz);
    // The computation in BJrek prepared for its payslip: DRrek, HMIrek,
    // JRMUNKA.DTA and TKMID.DTA. False when its employee record is missing
    // (the operator is told; DRrek is then reset).
    bool Elokeszites();

  private:
    // The records by their keys, made once a run (the first record of a key,
    // or all of them in file order).
    using Kulcs2 = std::pair<int, int>;
    using Kulcs3 = std::tuple<int, int, int>;
    using Kulcs4 = std::tuple<int, int, int, int>;
    std::map<Kulcs3, std::vector<const BJtype*>> berjIndex_;
    std::map<Kulcs4, std::vector<const JRtype*>> berdIndex_;
    std::map<Kulcs4, const HMItype*> hmidIndex_;
    std::map<int, const DRtype*> dolgozoIndex_;
    std::map<Kulcs2, const JVtype*> jogviszonyIndex_;
    std::map<Kulcs3, const JVMtype*> munkaadatIndex_;
    std::map<int, const SZABtype*> csaladIndex_;
    std::map<Kulcs2, std::vector<const TKMtype*>> mozgasIndex_;
    std::string jvm_, szab_, hmi_;
};

// The names of a run's PDF folder, read once at its start: the earlier file
// of a name is found without regard to letter case as findPath finds it,
// without reading the folder again for each PDF (the run's own files have
// their names as written).
class BerlapPdfMappa {
  public:
    explicit BerlapPdfMappa(const std::string& mappa);
    // Once the new file of the name is placed (which replaced the earlier
    // file of the name as written): the earlier one the folder held in other
    // letter case, when it held none as written, removed.
    void regiTorles(const std::string& nev) const;

  private:
    std::string mappa_;
    FolderNameIndex nevek_;
};

// The folder of a run checked (the operator may create a missing one); when
// it is not there afterwards: the folder in double quotes + " nem létezik".
bool berlapKonyvtarRendben(const std::string& mappa);

// TKMID.DTA emptied after a payslip.
void berlapTkmidUrites();

// The pause after a PDF (seconds): a plain sleep; tests replace it.
using BerlapAlvas = std::function<void(int masodperc)>;
void setBerlapAlvas(BerlapAlvas alvas);
void berlapAlvas(int masodperc);

// Called after a line's text changed (the form selects and repaints it).
using BerlapFrissites = std::function<void(int sor)>;

}  // namespace lbx
