// The early-retirement occupation list as data: the code ranges of the
// statutory list and the occupation texts kept with their codes.
#include "masterdata/workdata/Korkedvezmeny.h"

#include <cstdio>
#include <map>

namespace lbx {
namespace {

struct KodTartomany {
    int csoport;
    int elso, utolso;
};

const KodTartomany KORKEDV_TARTOMANYOK[] = {
    {1, 1, 141}, {2, 1, 6}, {3, 1, 2},   {4, 1, 5},   {5, 1, 388}, {6, 2, 5},  {7, 1, 13},
    {8, 1, 3},   {9, 1, 1}, {10, 1, 50}, {11, 1, 65}, {12, 1, 23}, {13, 1, 5}, {14, 1, 32},
};

// Occupation texts by code; a code without a text here shows the code alone.
const std::map<std::string, const char*> KORKEDV_SZOVEGEK = {
    {"01001", "vájár"},
    {"01002", "segédvájár"},
    {"07004", "szelfaktor-kötő"},
    {"14032", "harcálláspont-technikus"},
};

// The wrapped end of the 07003 occupation, an item of its own.
const char* const KORKEDV_07003_VEGE = "szelfaktorfonás)";

std::vector<std::string> korkedvFelepites() {
    std::vector<std::string> l;
    l.reserve(KORKEDV_DB);
    l.emplace_back("Nem korkedvezményes munkakör");
    for (const KodTartomany& t : KORKEDV_TARTOMANYOK) {
        for (int k = t.elso; k <= t.utolso; ++k) {
            char kod[8];
            std::snprintf(kod, sizeof kod, "%02d%03d", t.csoport, k);
            auto it = KORKEDV_SZOVEGEK.find(kod);
            l.push_back(it == KORKEDV_SZOVEGEK.end() ? std::string(kod)
                                                     : std::string(kod) + " " + it->second);
            if (t.csoport == 7 && k == 3) l.emplace_back(KORKEDV_07003_VEGE);
        }
    }
    return l;
}

const std::vector<std::string> KORKEDV_LISTA = korkedvFelepites();

}  // namespace

const std::vector<std::string>& korkedvLista() { return KORKEDV_LISTA; }

}  // namespace lbx
