// The group raise of base wages: the list of the active relationships with
// their current base wage (the first "1101" row of the wage table of the
// work data valid at the end of the relationship), ticking by amount, the
// change of the ticked wage tables with the optional occupation-code
// conversion, and the contract-amendment notice written as print-file lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

inline constexpr const char* BEREMELES_FEJSOR =
    "Dkód  JV. JVM. Dolgozó neve              Munkakör        Jelenlegi bér";

struct BeremelesSor {
    std::string szoveg;
    bool jelolt = false;
};
// ListaBetoltes: the lines in the file order of JOGVISZ.DTA, read from the
// program folder's fresh copies; `szuro` other than 0 ticks exactly the lines
// whose base wage equals it. A relationship whose employee is missing is
// reported and left out.
std::vector<BeremelesSor> beremelesListaBetoltes(double szuro = 0);
// The keys read back from a line (characters 1-4, 6-9, 11-14).
struct BeremelesKulcs {
    Integer ssz = 0, jvssz = 0, JVMssz = 0;
};
BeremelesKulcs beremelesKulcs(const std::string& sor);
std::string beremelesCimke(int jeloltDb, int osszesDb);

// "Mindet": true when every line is to be ticked.
bool mindetKerdes();
// "Kijelölés bruttó alapján": the amount asked (prefilled with the new-wage
// text); nullopt when cancelled.
std::optional<double> kijelolesBruttoAlapjan(const std::string& ujber);

struct BeremelesAdatok {
    std::string ujber;        // Ujber
    std::string hatalyDatum;  // EDatum
    std::string kelt;         // EKelt
    bool ertesito = true;     // CheckBox1
    bool feorCsere = false;   // CBFEOR
};
// "Rögzítés": the checks and the question, then BruttoAllitas for the ticked
// lines. True when the change ran (the caller reloads the list and, with a
// notice, shows the preview).
bool beremelesRogzites(const BeremelesAdatok& a, const std::vector<std::string>& jeloltSorok);
// The change itself; with a notice the print file holds one page per changed
// relationship afterwards.
void BruttoAllitas(const BeremelesAdatok& a, const std::vector<std::string>& jeloltSorok);

// The notice of the relationship in DRrek / JVMrek (current code and job
// title, pay mode) for the company in ZorqYrek, into the open print file.
void AtsorolasErtesito(const std::string& regiFeor, double ujber, const BeremelesAdatok& a);

}  // namespace lbx
