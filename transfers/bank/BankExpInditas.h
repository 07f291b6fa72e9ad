// The bank export form's logic on its controls: the defaults of a showing,
// the site identifier, the output folder, the retail list ("Lista
// betöltése") and the dispatch of "Rendben" to the batch writers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "transfers/bank/BankExpVezerlok.h"

namespace lbx {

// The month a showing proposes: the one before the working date's month,
// December in January.
int bankExpAlapHonap();

// FormActivate: the controls of mode `melyik` (1 monthly, 2 weekly) with the
// settings files loaded (AlapBetoltes, TazonBetoltes), both dates and, in
// the weekly mode, the two period dates at the working date; the retail and
// EFO boxes checked, the other three not; the list emptied. `RBnormal` and
// "Ékezet nélkül" are kept from `elozo`.
BankExpVezerlok BankExpAktivalas(int melyik, const BankExpVezerlok& elozo);

// ETazonExit: blanks removed at both ends; neither empty nor 3 characters
// gives "Hibás telephely azonosító! 3 karakteren kell megadni!" and is
// cleared; then saved. Returns the identifier kept.
std::string ETazonExit(const std::string& tazon);
inline constexpr const char* TAZON_HIBA = "Hibás telephely azonosító! 3 karakteren kell megadni!";

// EUtvonalExit of the form: an empty folder becomes "C:\IMPORT\"; a drive letter
// stands for the home folder; the folder is made when missing. Returns the
// folder as it lies on this computer.
std::string bankUtvonalKilepes(const std::string& utvonal);

// The lines of the retail list from dolgozoutalas.dta (created empty when
// missing), one per record in file order.
std::vector<std::string> ListaBetoltes();
// "n tétel"; with a selected entry "i/n tétel" (i from 1).
std::string ListaElemSzoveg(int kivalasztott, int db);

inline constexpr const char* LISTA_FIGYELEM =
    "Figyelem! Az itt elkészült lista a kilépett dolgozók utalásait is mindenképpen "
    "tartalmazza, ezért ezt Önnek kell majd kivennie a listából, ha nem kell! Az Ok gomb "
    "megnyomása után a lista elkészítési ideje sok dolgozó esetén több perc is lehet. A "
    "sebesség növelése érdekében nem lesz visszajelzés ez alatt. Kérjük, várja meg, míg a "
    "lista elkészül.";
// LakossagiBetoltesGombClick without the form: the notice, `feldolgozas`
// (the form shows "Feldolgozás..."), the collection with leavers and EFO
// forced, then the list lines (every entry unchecked in v.Lista).
std::vector<std::string> LakossagiBetoltes(BankExpVezerlok& v,
                                           const std::function<void()>& feldolgozas = {});

inline constexpr const char* BANK_VALASSZ = "Kérem, válasszon bankot!";
inline constexpr const char* BANK_FEJLESZTES =
    "A feladás formátumnak megfelelő export fejlesztése folyamatban van, kis türelmet kérünk.";
inline constexpr const char* BANK_FEJLESZTOI =
    "Többieknek levenni a korlátozást (csak nekem jelenik meg!";
inline constexpr const char* BANK_HETI_SZELEKTIV =
    "Ennél a feladásnál még nem elérhető ez a szolgáltatás. Amennyiben szüksége van rá, "
    "kérjük jelezze a Forgalmazónál!";

// RendbenGombClick: AlapMentes (also for a refused run), then the writer of
// the mode, the batch kind and the bank, and the Raiffeisen copy or
// conversion after a completed GIRO run.
void BankExpRendben(BankExpVezerlok& v);

}  // namespace lbx
