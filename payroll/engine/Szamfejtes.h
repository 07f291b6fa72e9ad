// The payroll computation engine: the state of one computation, the steps
// that fill it, and the run that calls them in their fixed order.
//
// State. A `SzamfejtesAllapot` holds everything a computation reads and
// writes: its records (result BJ, relationship JV, work data JVM, employee
// DR, working time HMI, settings CONFIG), the work-list rows with their check
// marks (row i = line i of the form's list, = record i of JRMUNKA.DTA), the
// form state the steps read (`urlap`) and the run state (`futas`). Steps
// read no record buffer of the data layer; beyond the state they read only
// the company-year context (EvSzam, the folders, the yearly amounts), so one
// process computes many relationships in a row and a test builds a state
// without a form. `globalisbol` / `globalisba` move a state from and to the
// shared buffers where the forms and the storing hand it over.
//
// Steps. Every step is a function over the state under its own name; the
// table `SzamfejtesLepesek` holds them and `alapLepesek()` gives the ones in
// use (a step that is not built yet leaves the state as it is). The order
// lives only in `SzamfejtesFuttatas`. A step values only the checked rows,
// reads whole files (never record by record) and asks the operator through
// the `Ui` port (messages, Yes/No, input boxes) or through `a.dialogok`
// (the typed calls of the computation's dialogs). No answer aborts a run:
// "No" or "Mégse" keeps the computed value and the run goes on. A run stops
// only when the working time it read is no longer the stored one (a step
// sets `futas.munkaidoValtozott`): it then leaves no result.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"

namespace lbx {

class SzamfejtesUi;
class TavolletiDijSzamito;

// One row of the work list: the pay item and its check mark (checked rows
// take part in the computation). Aligned so that the record's numbers, at
// aligned offsets within it, stay aligned in a vector of rows.
struct alignas(8) MunkaSor {
    JRtype jr{};
    bool jelolt = true;
};

// What the computation form holds that the steps read.
struct SzamfejtesUrlap {
    int honap = 0;         // 1..12
    bool RBnormal = true;  // "Normál számfejtés"
    bool RBegyedi = false;
    int CBbertabla = 0;                // item index of the kind combo
    double szocSzaz = 100;             // ESzocSzaz: share of the social-contribution-tax base
    double kivaSzaz = 0;               // EKIVASzaz: share of the KIVA base
    std::string ervKezd = URES_DATUM;  // EErvKezd
    std::string ervVege = URES_DATUM;  // EErvVege
    std::string tervUtalasNap = URES_DATUM;
};

// What the run leaves behind for the form.
struct SzamfejtesFutas {
    bool lefutott = false;  // a run ended (storing is offered)
    int sor = -1;           // the work-list row a step is valuing (-1: none)
    // The run stopped without a result: the working-time record it read
    // was changed or deleted on another workstation meanwhile, so nothing
    // is computed from it (SZAMFEJTES_HMI_VALTOZOTT).
    bool munkaidoValtozott = false;
};

struct SzamfejtesAllapot {
    SzamfejtesAllapot();
    // A state over the given dialogs (not owned; they outlive the state).
    explicit SzamfejtesAllapot(SzamfejtesUi& d);

    BJtype BJ{};
    JVtype JV{};
    JVMtype JVM{};
    DRtype DR{};
    HMItype HMI{};
    // The working-time record as the computation read it from the month's
    // file, byte for byte (none: it read none, its working time is empty).
    // A write of the working time goes only over this record.
    std::optional<HMItype> HMIbeolvasott;
    CONFIGtype CONFIG{};
    std::vector<MunkaSor> sorok;
    SzamfejtesUrlap urlap;
    SzamfejtesFutas futas;
    SzamfejtesUi* dialogok;  // never null
    // The absence-fee operations (never null; the installed ones unless a
    // test sets its own).
    TavolletiDijSzamito* tavolleti;

    // Sick-pay days of the month (working-time counter at 1736).
    int tappenzNapok() const;

    // The state of the shared buffers (BJrek, JVrek, JVMrek, DRrek, HMIrek,
    // CONFIGrek) with the rows of `sorok`, checked.
    static SzamfejtesAllapot globalisbol(std::vector<JRtype> sorok, SzamfejtesUi& d);
    // The records back into the shared buffers (the rows stay here).
    void globalisba() const;

    // The work list's line texts as the list was last shown (line i = row i;
    // empty until a list is shown).
    std::vector<std::string> listaSorok;
    // The garnishments of the run (TartasiKotelezettseg), as the work files
    // TKMID.DTA and TKBONTMUN.DTA hold them: one movement per obligation
    // deducted and one split record per beneficiary part.
    std::vector<TKMtype> tartasiMozgasok;
    std::vector<TKBtype> tartasiBontasok;
};

// Individual computation kinds: modszer 1..8 = combo index + 1; the combo
// entries of an individual computation.
extern const char* const EGYEDI_SZAMFEJTESEK[8];

using SzamfejtesLepes = std::function<void(SzamfejtesAllapot&)>;
using SzamfejtesLepesJelzovel = std::function<void(SzamfejtesAllapot&, bool)>;

// The steps of a run, each under its own name.
struct SzamfejtesLepesek {
    // Refreshes the program-folder copies of the year's BERJ/BERD files.
    SzamfejtesLepes EvesMasolatokFrissitese;
    SzamfejtesLepesJelzovel BruttoJovedelemSzamitas;
    SzamfejtesLepes EGPesNYPszamitas;
    SzamfejtesLepes TappenzSzamitas;
    SzamfejtesLepes AdoalapSzamitas2022;
    SzamfejtesLepesJelzovel CafeteriaAlapSzamitas2022;
    SzamfejtesLepes SZJAszamitas2023;
    SzamfejtesLepes BruttobolVonandok;
    SzamfejtesLepes CsaladiJarKedv;
    SzamfejtesLepesJelzovel JogcimbolSzamol;  // true: its final pass
    SzamfejtesLepes NettohozAdandok;
    SzamfejtesLepes TartasiKotelezettseg;
    SzamfejtesLepes NettobolVonandok;
    SzamfejtesLepes UtanaFizetendok2023;
    // Writes the rows into the work file JRMUNKA.DTA (one rewrite).
    SzamfejtesLepes MunkafajlKiiras;
};

// The steps in use.
const SzamfejtesLepesek& alapLepesek();

// The run of one computation (the "Számfejtés" button).
void SzamfejtesFuttatas(SzamfejtesAllapot& a, const SzamfejtesLepesek& l = alapLepesek());

// Whether the run computes sick pay: a normal computation (or an individual
// one on the employee's own wage table), no sick pay from the gross step,
// sick-pay days in the month, and a company that is a paying office.
bool TappenzSzamitando(const SzamfejtesAllapot& a);

// The warning texts of the run's start.
inline constexpr const char* TAVDIJ_FIGYELMEZTETES =
    "Valószínűleg hibás a távolléti díj százaléka! Kérem, ellenőrizze a jogviszony lapon!";
inline constexpr const char* SZAKKEPZETTSEG_FIGYELMEZTETES =
    "FIGYELEM! A vállalkozó esetében nem adta meg, hogy a tevékenység végzése "
    "szakképzettséghez kötött-e. Így nem tudok helyesen számolni. Állítsa be a jogviszony "
    "kiegészítő adatok lapján a jobb felső sarokban!";
// A run stopped because its working time was changed meanwhile (the form
// then shows the working time as it now stands).
inline constexpr const char* SZAMFEJTES_HMI_VALTOZOTT =
    "A havi munkaidő adatot időközben törölték vagy módosították, ezért nem számfejtettem. "
    "Ellenőrizze a munkaidő adatokat, és számfejtsen újra!";

}  // namespace lbx
