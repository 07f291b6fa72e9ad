// The stored-data check of a month (THibaEllForm): the rule catalogue that
// examines every stored computation of one legal relationship (Ellenorzes),
// the pages of the error list, the validity pass over every computation of
// the month, the removal of duplicate bank accounts and the run with its
// verdict.
//
// Files: BERJ<mm>.DTA and HMID<mm>.DTA of the company year are read once per
// run and changed record by record in place; before the first change of a
// run both get their numbered copies in AUTOMENT. BERD<mm>.DTA, JOGVMUNK.DTA
// and DOLGADAT.DTA are read from their refreshed read copies, the central
// pay-item list JOGC<year>.DTA from the data folder.
//
// A closed computation (zdatum set) is never written: its findings are
// reported and left. A failed copy or write ends the run with lbx::IOError
// (the print file closed first); the verdict then stays False.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"

namespace lbx::hibaell {

// One entry of the code table: a central pay item.
struct KodTetel {
    std::string kod;  // as stored (blank-padded), UTF-8
    std::string nev;
};

// The state of one run: the four counters, the code table, the collected
// record and the month's files as read at the start.
struct EllenorzesFutas {
    int honap = 0;             // the month examined (0: none chosen)
    bool automatikus = false;  // the repair box (CBauto)

    int hibak = 0;         // findings so far
    int javitva = 0;       // findings repaired so far
    int megjegyzesek = 0;  // lines that are no findings (the list is shown for them)
    int lap = 1;           // current page
    int sor = 0;           // entries on the page; 0 = a page must begin

    std::vector<KodTetel> kodtabla;
    BJtype gyujtott{};  // the pay-item rows of one computation summed

    // Read at the first examination of the run.
    bool elokeszitve = false;
    std::vector<BJtype> berj;
    std::vector<HMItype> hmid;
    std::vector<JRtype> berd;
    // The rows of each computation (ssz, jvssz, JVMssz, hanyadik), in file order.
    std::map<std::array<Integer, 4>, std::vector<std::size_t>> berdSorai;
    std::vector<JVMtype> jvm;
    bool masolatKeszult = false;  // the AUTOMENT copies of this run are taken
};

// Entries a page of the error list holds: lines per page x normal size /
// elite size of the company's print settings (NYCONFrek).
double LapKapacitas();

// A page of the error list begins / ends; the page check ends the page when
// it is full.
void HibaListaFejlec(EllenorzesFutas& f);
void HibaListaLablec(EllenorzesFutas& f);
void LapEllenorzes(EllenorzesFutas& f);

// Examines the relationship in JVrek (its employee in DRrek) for f.honap.
// The caller has begun the print job and written the first page header.
void Ellenorzes(EllenorzesFutas& f);

// Every computation of the month against its work data's validity; lines
// only, nothing repaired, no entries counted on the page.
void ErvenyessegEllenorzes(EllenorzesFutas& f);

// The side files left beside the files of the year, company, data and
// program folders by creations halfway (those of ended processes of this
// machine are removed first): one line each, no finding; the list is shown.
void OldalfajlEllenorzes(EllenorzesFutas& f);

// Duplicate bank accounts: every account is appended to BANKMENT.BAK, then
// DOLGBANK.DTA is replaced in one step by the accounts without their
// repetitions; each one left out is a finding repaired.
void BankEllenorzes(EllenorzesFutas& f);

// The month the form proposes: the caller's preset (1-12), otherwise the
// month before the working date's, January for a working date in January.
int AktivalasiHonap(int cbhonap);

// The list lines of every relationship of JOGVISZ.DTA, in file order, with
// the work data valid on day 31 of the month.
std::vector<std::string> ListaBetoltes(int honap);

struct FutasParameterek {
    int honap = 0;             // the month shown when the button was pressed
    bool automatikus = false;  // CBauto
    int elorebeallitott = 0;   // the month preset by the caller; 0 none
    std::vector<std::string> sorok;
    std::vector<bool> jelolt;  // per line
};

struct FutasEredmeny {
    bool ok = false;     // the verdict
    bool bezar = false;  // the form closes
    int hibak = 0;
    int javitva = 0;
};

// The run of the check button: the error list, the validity pass, the
// duplicate accounts (with the repair box) and the verdict with its message
// and preview. With a month preset by the caller only a passing run of that
// month sets ok.
FutasEredmeny EllenorzesGombClick(const FutasParameterek& p);

}  // namespace lbx::hibaell
