// The usage-log browser's rules: which entries a listing or a printout
// selects, and how their lines read. One predicate serves both.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/Naplo.h"

namespace lbx {

struct HNszuro {
    std::string kezd;        // from, "yyyy.mm.dd hh:mm" (compared as text)
    std::string vege;        // to
    std::string userSsz;     // operator number; empty = every operator
    std::string szoveg;      // text the action must contain; empty = any
    Integer cegkod = 0;      // the open company
    bool mindenCeg = false;  // every company's entries (installation setting)
};

// What a showing of the browser starts with: the month and the bounds of the
// working date's year, no operator or text, the open company.
std::string HNaktivHo();
HNszuro HNalapSzuro();

bool HNkivalasztott(const HNtype& r, const HNszuro& sz);

// The operator number as lists show it: three digits, blanks for the system operator.
std::string HNkezeloSzam(Integer kezelo);
std::string HNlistaSor(const HNtype& r, std::int64_t rekordszam);
std::string HNnyomtatottSor(const HNtype& r);
// The selection as the printout's head names it.
std::string HNlekerdezes(const HNszuro& sz);

// The month file of "yyyy.mm" in the data folder; empty when the text is no month.
std::string HNhonapUtvonal(std::string_view aktivHo);

// Every entry of the month's file (created empty when missing). A text that
// is no month gives no entries and creates no file.
std::vector<HNtype> HNhonapBeolvasas(std::string_view aktivHo);
// Position of entry i of n in percent, for the progress bar.
int HNszazalek(std::size_t i, std::size_t darab);
// The list lines of the selected entries, each ending in its record number;
// `csik` gets the position in percent at each entry.
std::vector<std::string> HNlistaBetoltes(std::string_view aktivHo, const HNszuro& sz,
                                         const std::function<void(int)>& csik = {});

}  // namespace lbx
