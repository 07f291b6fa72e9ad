// Bank accounts of the employee in DRrek for the pay transfers: the list of
// DOLGBANK.DTA (an employee number of 0 or less works on the work file
// dbmunk.dta of the program folder instead, without deletion log), its
// percentage check, deletion, reordering, and the rules of the account sheet.
#pragma once

#include <string>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/RekordSegito.h"

namespace lbx {

inline constexpr const char* DB_TULTERHELES =
    "Rosszul van megadva a %-os terhelés, mert az érték nagyobb, mint 100! Kérem, javítsa!";
inline constexpr const char* DB_BEZARAS_TILTVA =
    "A listában a százalékos utalások összege legfeljebb 100 lehet! Kérem, javítsa!";
inline constexpr const char* DB_FIX_ES_SZAZ =
    "Egyszerre nem lehet fix összeg és % ! A százalékos utalást nullázom!";
inline constexpr const char* DB_SZAZ_ES_FIX =
    "Egyszerre nem lehet fix összeg és % ! A fix összegű utalást nullázom!";
inline constexpr const char* DB_SZAZ_SOK = "A százalék nem lehet nagyobb, mint 100! Módosítom!";
inline constexpr const char* DB_ELTUNT_MENTES =
    "A bankszámlát időközben törölték vagy módosították, ezért nem mentettem. Frissítse a "
    "listát!";
inline constexpr const char* DB_ELTUNT_MEGNYITAS =
    "A bankszámlát időközben törölték vagy megváltozott a száma, ezért nem nyitottam meg. "
    "Frissítse a listát!";

// The employee in DRrek has no number yet: the work file is used.
bool DBmunkaFajlos();
// The file of the current employee's accounts, assigned (not opened).
RecordFile& DBfajl();

std::string DBlistaSor(const DBtype& r, int rekordszam);
// One line of the list and the account it shows.
struct DBsor {
    std::string sor;
    DBtype rekord;
};
// The list lines of the current employee's accounts, in file order. When the
// percentages valid on the working date add up to more than 100 it says so.
std::vector<DBsor> DBlistaSorok();
std::vector<std::string> DBlistaBetoltes();
// The window may close: the percentages valid on the working date (with the
// work file: of all its records) are at most 100; otherwise it says so.
bool DBbezarhato();
// DBrek as a new account: the defaults, 100 % from the working date.
void DBujSzamla();
// Reads record n of the file into DBrek; false when there is none.
bool DBolvasas(int rekordszam);
// The account of the list line `valasztott` into DBrek, to open its sheet:
// found again by employee and account number (mutatottMegnyitasa), never by
// the line's record number alone. Its record number now; -1 after
// DB_ELTUNT_MEGNYITAS when it is gone.
int DBmegnyitas(const DBsor& valasztott);
// Asks about the account of the list line `valasztott`, then finds it again
// by employee and account number under the file's exclusive lock (never by
// the line's record number), logs it (not with the work file) and removes
// it. One no longer there is refused with a message (eltunt).
TorlesEredmeny DBtorles(const DBsor& valasztott);
// Swaps the account of list line `sor` of `sorok` with the record before
// it (fel) or after it in the file, whichever employee that one belongs to.
// Under the file's exclusive lock the account is found again by employee and
// account number (never by the line's record number), and so is the
// neighbour when the list showed it (one of the employee's own); a neighbour
// the list did not show must still be another employee's record. Refused
// with a message (-1, nothing changed) when they no longer stand so; -1
// without a word before the first record. The moved account's new number.
int DBcsere(const std::vector<DBsor>& sorok, int sor, bool fel);

// The account sheet's controls as texts.
struct DBlapAdatok {
    std::string szla, iban, bnev, bcim, fixft, szaz, dev, kezd, vege;
};
// The controls from a record; devCimke is the text after the fixed amount.
DBlapAdatok DBlapBetoltes(const DBtype& r);
std::string DBdevCimke(const std::string& dev);
// "Rögzítés" is enabled unless both the account and the IBAN are empty.
bool DBrogzitheto(const DBlapAdatok& a);
// Leaving the fixed amount, the percentage and the currency.
void DBfixKilepes(DBlapAdatok& a);
void DBszazKilepes(DBlapAdatok& a);
void DBdevKilepes(DBlapAdatok& a);
// Stores the sheet into DBrek and the file: appended (pozicio -1) or over
// the account the sheet opened (`megnyitott`, as loaded from record
// pozicio), found again by its bytes under the file's exclusive lock
// (megnyitottFelulirasa). False when it was refused: an account another
// workstation deleted or changed meanwhile is not stored (DB_ELTUNT_MENTES,
// DBrek as before).
bool DBrogzites(DBlapAdatok& a, DBtype megnyitott, int pozicio);

}  // namespace lbx
