// The pay-item sheet's rules without a window: the corrections made when a
// record is shown, the controls that depend on others, the cost rules on
// leaving the cost type, completing a new item from the list one level up,
// the F1 choice from the company list, and storing.
#pragma once

#include <string>
#include <vector>

#include "core/records/Berrekordok.h"
#include "masterdata/payitems/JRlista.h"
#include "masterdata/payitems/JogcimEllenorzes.h"

namespace lbx {

inline constexpr const char* JR_KIVA_FIGYELMEZTETES =
    "Figyelem! A KIVA kedvezmények esetében Önnek nem kell az értékekkel foglalkoznia, azt a "
    "számfejtéskor a rendszer önműködően állítja.\nTermészetesen a számfejtéskor figyelembe vett "
    "értéket ellenőrizze majd a KIVA táblán.";

// Cost type 4 off the "1257" codes becomes 1, cost type 5 becomes 3, each
// reported. True when corrected.
bool JRktsgtipKorrekcio(JRtype& r);
// The KIVA notice for a code beginning "45"; true when shown.
bool JRkivaFigyelmeztetes(const std::string& kod);

// Which controls are enabled.
inline bool JRlevonasEngedve(bool noveli) { return !noveli; }  // sick-leave and benefit boxes
inline bool JRjovtipEngedve(bool noveli, bool foglalk) { return noveli && !foglalk; }
inline bool JRalapJogcimEngedve(int szamol) { return szamol == 3; }
inline bool JRegysegEngedve(int szamol) { return szamol != 24; }
// Computation 24 is added to the gross or the net pay only: when the item
// is not increasing one of them, the message and "növel" with "Bruttó".
// True when corrected.
bool JRszamol24Javitas(int szamol, bool& noveli, int& mibol);

// The cost fields as the sheet holds them while the cost type is left.
struct JRkoltseg {
    int ktsgtip = 0;
    double szazalek = 0;
    double osszeg = 0;
};
// The cost rules of the code, in their order, with their messages.
void JRktsgKilepes(const std::string& kod, JRkoltseg& k);

enum class JRkodEredmeny { Semmi, Atveve, Letezik };
// A new item's code left (modes 1 and above): JRrek.kod := the code padded
// to eight. A code already in the list (mode 1: the company list; modes 2
// and above: the same code with the numbers of JRrek in BERDfile) is
// reported and the code emptied; otherwise the first item of the code in the
// list one level up (the central list for mode 1, the company list for the
// others) is copied whole into JRrek. Mode 0 only takes the code. Then the
// KIVA notice for a code beginning "45".
JRkodEredmeny JRkodKilepes(const std::string& kod, int melyiket);

// The company list for the F1 choice; an empty one is first filled with the
// central list.
std::vector<JRlistaElem> JRvalasztoSorok();
// One chooser line of a list record: code, name (at most 59 together), value
// and unit; a heading line as code and name without its "\", marked.
JRlistaElem JRvalasztoElem(const JRtype& r);
// The first company-list item of the chosen line's code into JRrek; false
// (JRrek untouched) when there is none.
bool JRvalasztasBetoltes(const std::string& sor);

inline constexpr const char* JR_ELTUNT_MENTES =
    "A jogcímet időközben törölték vagy módosították, ezért nem mentettem. Frissítse a listát!";
// Storing the sheet's record `r` (the controls taken back into a copy of
// JRrek) in the mode: new (`pozicio` -1) or over the row the sheet opened
// (`megnyitott`, as loaded from record `pozicio` of BERDfile), found again
// by its bytes under the file's exclusive lock (megnyitottFelulirasa): a row
// another workstation deleted or changed meanwhile is refused with
// JR_ELTUNT_MENTES (the sheet stays open, nothing written). The checks run in
// order (the base-code question through the Ui port); a refused check leaves
// everything as it was and answers `nyitva` with the control to focus. Else
// JRrek := r with the numbers of the mode, the health base corrected, and the
// record appended or rewritten and logged; a new record whose code already
// stands for the same numbers is reported and not written (the sheet closes
// all the same).
struct JRrogzitesEredmeny {
    bool nyitva = false;  // the sheet stays open
    JogcimMezo mezo = JogcimMezo::Nincs;
    bool irva = false;  // the record was written
};
JRrogzitesEredmeny JRlapRogzites(const JRtype& r, JRtype megnyitott, int pozicio, int melyiket);

}  // namespace lbx
