// What the computation form decides: its opening, the choice of normal or
// individual computation, the loading of the working time, the kind of an
// individual computation, the split of the social-contribution-tax base,
// recompute and closing. The form only copies `NormSZvezerlok` into its
// controls and hands edits back; the computation state is `allapot`.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "payroll/engine/Szamfejtes.h"

namespace lbx {

// The state of the form's controls.
struct NormSZvezerlok {
    std::string cim;  // window caption
    bool RBnormalEngedve = true;
    bool RBegyediEngedve = true;
    std::vector<std::string> CBbertablaElemek;
    bool CBbertablaEngedve = false;
    bool HMIadatokGomb = false;  // also the day-count edits but "Apa kieg"
    bool IdoLabel = false;
    // "Napt. nap", "Munkanap", "Pihenőnap", "Ledolg.", "Fiz. szab.", "Apa kieg",
    // "Fiz.nélk.", "Betegszab.", "Táppénz", "Fiz. ünnep", "E.kieső".
    std::array<std::string, 11> napok;
    bool SzamfejtesGomb = false;
    bool UjraGomb = false;
    bool NyomtatGomb = false;
    bool RogzitesGomb = false;
    bool megosztasEngedve = false;  // ESzocSzaz, StaticText21 and the labels
    std::string szocSzaz = "100";
    std::string kivaSzaz = "0";
    // The totals block shows the result's amounts; after "Újra számfejt"
    // it shows zeros until the next run.
    bool osszegekLatszanak = true;
};

// Where the form's logic reads its files and builds its work list.
struct NormSZforrasok {
    // The month's result records (read copy of BERJ<mm>.DTA, refreshed).
    std::function<std::vector<BJtype>(int honap)> berj;
    // The month's working-time records (read copy of HMID<mm>.DTA, refreshed).
    std::function<std::vector<HMItype>(int honap)> hmid;
    // The employees (read copy of DOLGADAT.DTA).
    std::function<std::vector<DRtype>()> dolgozok;
    // Builds the work list of the chosen kind into the state's rows.
    std::function<void(SzamfejtesAllapot&)> JRmunkaFeltolt;
    // The stored rows of an opened computation (the work file JRMUNKA.DTA).
    std::function<std::vector<JRtype>()> taroltSorok;
    // Whether month m is a KIVA month of the company.
    std::function<bool(int honap)> kivaHonap;
    // Shows the rows (line texts and check marks); `ujra` checks every line.
    std::function<void(SzamfejtesAllapot&, bool ujra)> JRMlistaBetoltes;
};

// The program-folder copies of the open company year, the work file, and
// the work-list builder once it is registered.
NormSZforrasok szabvanyosForrasok();
// Installs the work-list builder (JRfileNevBeall and JRmunkaFeltolt); until
// one is installed a new computation starts with an empty list.
void munkalistaEpitoBeallitas(std::function<void(SzamfejtesAllapot&)> epito);
// Installs the loader of the list's lines (JRMlistaBetoltes), called after a
// run and for the rows of a stored computation.
void munkalistaBetoltoBeallitas(std::function<void(SzamfejtesAllapot&, bool)> betolto);

struct NormSZ {
    SzamfejtesAllapot allapot;
    NormSZvezerlok v;
    NormSZforrasok forras;
    bool valtozott = false;  // a computation was stored
};

// FormActivate: split edits, employee, caption, buttons, kind.
void NormSZnyitas(NormSZ& f);
void RBnormalClick(NormSZ& f);
void HMIbetoltes(NormSZ& f);
void CBbertablaChange(NormSZ& f);
// The run ("Számfejtés"), over the given steps. A run stopped because its
// working time was changed meanwhile leaves no result: the working time is
// loaded again and the work list built afresh.
void SzamfejtesGombClick(NormSZ& f, const SzamfejtesLepesek& l = alapLepesek());
// "Újra számfejt": asks first; true when the work list was rebuilt.
bool UjraGombClick(NormSZ& f);
// After the working-time form reported a change.
void HMIadatokValtozott(NormSZ& f);
// ESzocSzazChange / ESzocSzazExit on the typed text.
void ESzocSzazChange(NormSZ& f, const std::string& szoveg);
void ESzocSzazExit(NormSZ& f, const std::string& szoveg);
// FormCloseQuery: true when the form may close.
bool NormSZbezarhato(const NormSZ& f);

inline constexpr const char* DOLGOZO_NINCS =
    "Súlyos hiba! Nem találom a dolgozó adatait! Hívja a forgalmazót!";
inline constexpr const char* UJRA_KERDES = "Bitztosan újraszámfejtjük?";
inline constexpr const char* BEZARAS_KERDES =
    "Nem rögzítette a számfejtést. Ennek ellenére kilépjünk?";

// What the form reaches in the parts built beside it: storing, the payslip
// of the computation and the absence-fee confirmation dialog (Alt+F12).
// Each is installed by its own part; until then the form says that the
// function is not available yet.
struct NormSZhorgok {
    std::function<bool(NormSZ&)> rogzites;  // true when stored
    std::function<void(NormSZ&)> nyomtatas;
    std::function<void(NormSZ&)> tavolletiDij;
};
NormSZhorgok& normSZhorgok();

// Caption of the working-time form opened from the computation form.
std::string HMIformCim(const NormSZ& f);
// The window caption from the state: the employee, the month and the
// computation's serial ("ÚJ" until it is stored).
void NormSZcimFrissites(NormSZ& f);
// The totals block as the form shows it: gross, deductions, net.
std::vector<std::string> NormSZosszegek(const NormSZ& f);

}  // namespace lbx
