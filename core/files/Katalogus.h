// The catalogue of data files as data: name pattern, folder level, record
// size, file variable and opener. "<mm>", "<yyyy>" and "<nn>" in a name stand
// for a two-digit month, the four-digit year and a two-digit number.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"

namespace lbx {

struct KatalogusElem {
    const char* minta;  // file name pattern
    Szint szint;
    std::size_t meret;  // record size
    RecordFile* fajl;   // file variable
    void (*nyito)();    // opener
    bool egyRekordos;   // settings file holding one record
};

const std::vector<KatalogusElem>& katalogus();
const KatalogusElem* katalogusElem(const std::string& minta);

// The name with its placeholders filled (month 1-12; year = EvSzam).
std::string katalogusNev(const KatalogusElem& e, int honap = 1);

// Assigns every file of the catalogue its standard name in the open company
// year (monthly files for `honap`) and opens and closes each, creating the
// missing ones.
void katalogusMegnyitas(int honap = 1);

// The central tables the program ships for a year, in the order they are
// written: JOGC<ev>.DTA, BT01<ev>.DTA to BT44<ev>.DTA, KONT<ev>.DTA, then the
// tables the user supplies, FEORTABL.DTA, irszam.dta and ADATLAP<ev>.DEF.
inline constexpr int ALAPTABLAK_SZAMA = 44;
std::vector<std::string> kozpontiTablaNevek(const std::string& ev);

}  // namespace lbx
