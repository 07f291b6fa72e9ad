// The legal-relationship chooser: the lines of the relationships of every
// employee or of the employee in DRrek, and the choice that loads the
// relationship, its employee and its work data at the end of the year.
#pragma once

#include <string>
#include <vector>

namespace lbx {

inline constexpr const char* JV_FEJSOR =
    "Dolgozó sorszáma és neve          Jogviszony kód      Belépés    Kilépés  Jogviszony "
    "érvényes    Jelleg";

struct JVvalasztoSor {
    std::string szoveg;
    bool jelolt = false;  // the relationship has ended
};

// szures 0: every relationship whose employee exists (a missing employee is
// reported and its relationship left out); otherwise only those of DRrek's
// employee. Reads the refreshed program-folder copies; JVrek is left holding
// the last relationship read.
std::vector<JVvalasztoSor> JVlistaBetoltes(int szures);

// The relationship of record `rekordszam` into JVrek, its employee into DRrek
// and its work data valid on the year's last day into JVMrek. When the
// employee cannot be found the message is shown, DRrek is left as it was and
// nothing is chosen (false).
bool JVvalasztas(int rekordszam);

// Which opening data the relationship in JVrek takes: the flat-rate sole
// trader's form when it is one of the year that started after January 1, a
// refusal when it started earlier, the data-table entry for every other one.
enum class NyitoAdat { AtalanyadozoNyito, ElsoNapElott, Adattabla };
NyitoAdat nyitoAdatFajta();

}  // namespace lbx
