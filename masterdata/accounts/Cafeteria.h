// Cafeteria card accounts of the employee in DRrek. The list works on a work
// copy of the employee's accounts (CAFBMUNK.DTA of the program folder's
// company folder; its record numbers are the list's) and writes the whole
// employee back into the year's CAFBANK.DTA when it closes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/records/Kotelezettseg.h"

namespace lbx {

// Kinds of account (CAFBtype.tipus is the index).
inline constexpr std::array<const char*, 6> CAF_TIPUSOK{"Válasszon!",          "Szálláshely",
                                                        "Vendéglátás",         "Szabadidő",
                                                        "Lakhatási támogatás", "Aktív magyarok"};

inline constexpr const char* CAF_TORLES_KERDES = "Biztosan törölhetem a számlát a listából?";
inline constexpr const char* CAF_MENTES_FOLYAMATBAN =
    "                        Változtatások mentése folyamatban...";

// The work copy, assigned (not opened).
RecordFile& CAFmunkaFajl();
// A new work copy holding the employee's accounts of CAFBANK.DTA, in file order.
void CAFmunkaMasolatKeszites();
std::string CAFlistaSor(const CAFBtype& r, int rekordszam);
// The lines of the work copy.
std::vector<std::string> CAFlistaBetoltes();
// Reads record n of the work copy into CAFBrek; false when there is none.
bool CAFolvasas(int rekordszam);
// Asks, then removes the record from the work copy. True when deleted.
bool CAFtorles(int rekordszam);
// The other employees' accounts of CAFBANK.DTA in file order, then the work
// copy's with the employee's number, replace CAFBANK.DTA in one step; the
// work copy is erased. A failure (lbx::IOError) leaves both files as they were.
// Read and replaced under one exclusive lock: what another workstation wrote
// back for its employee meanwhile stays.
void CAFvisszairas();

// The sheet's controls; tipus is the index of the kind box.
struct CAFBlapAdatok {
    std::string kod;
    int tipus = 0;
    std::string szla, iban, bnev, kezd, vege;
};
CAFBlapAdatok CAFBlapBetoltes(const CAFBtype& r);
// The kind a code selects when the field is left (85031, 85032, 85033);
// other codes keep the kind.
int CAFkodTipus(const std::string& kod, int tipus);
// Lines of the code chooser: the company's pay items whose code begins with
// "85" and whose name does not begin with "\".
std::vector<std::string> CAFkodValasztoSorok();
// The code of a chosen line: its first eight characters, trimmed.
std::string CAFvalasztottKod(const std::string& sor);
// Takes the controls into CAFBrek and writes it into the work copy at
// pozicio, or at the end when it is -1.
void CAFBrogzites(const CAFBlapAdatok& a, int pozicio);

}  // namespace lbx
