// The legal-relationship chooser: the lines of the relationships of every
// employee or of the employee in DRrek, and the choice that loads the
// relationship, its employee and its work data at the end of the year.
#pragma once

#include <string>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

inline constexpr const char* JV_FEJSOR =
    "Dolgozó sorszáma és neve          Jogviszony kód      Belépés    Kilépés  Jogviszony "
    "érvényes    Jelleg";

struct JVvalasztoSor {
    std::string szoveg;
    bool jelolt = false;  // the relationship has ended
    // What the line showed: the relationship's record number then, its
    // employee and relationship numbers and its entry date.
    int rekordszam = -1;
    Integer ssz = 0, jvssz = 0;
    std::string belep;
};

// szures 0: every relationship whose employee exists (a missing employee is
// reported and its relationship left out); otherwise only those of DRrek's
// employee. Reads the refreshed program-folder copies; JVrek is left holding
// the last relationship read.
std::vector<JVvalasztoSor> JVlistaBetoltes(int szures);

// The relationship a line showed into JVrek, its employee into DRrek and its
// work data valid on the year's last day into JVMrek. The relationship is
// found again in the refreshed copy by its employee and relationship numbers
// and entry date (the record at the line's number when it is still that one),
// never another's: one gone or changed meanwhile is refused with
// JV_VALASZTAS_ELTUNT. When the employee cannot be found the message is
// shown. Refused: JVrek and DRrek are left as they were.
enum class JVvalasztasEredmeny { valasztva, eltunt, nincsDolgozo };
JVvalasztasEredmeny JVvalasztas(const JVvalasztoSor& sor);
inline constexpr const char* JV_VALASZTAS_ELTUNT =
    "A jogviszonyt időközben törölték vagy módosították, ezért nem választottam ki. "
    "Frissítse a listát!";

// Which opening data the relationship in JVrek takes: the flat-rate sole
// trader's form when it is one of the year that started after January 1, a
// refusal when it started earlier, the data-table entry for every other one.
enum class NyitoAdat { AtalanyadozoNyito, ElsoNapElott, Adattabla };
NyitoAdat nyitoAdatFajta();

}  // namespace lbx
