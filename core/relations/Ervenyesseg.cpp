/*
 * Decides whether a date or month falls within the stored bounds of a bank account or fund
 * membership, and picks the pay-table file of a relationship kind. Both fund tests hand their own
 * buffer and code prefixes to one shared check. Dates stay text throughout: year, month and day
 * have fixed widths in falling order, so comparing characters compares dates. The buffers must be
 * filled beforehand, since nothing here loads them.
 */
#include "core/relations/Ervenyesseg.h"

#include <string_view>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {

namespace {

struct BertablaSor {
    int jelleg;
    const char* nn;
};

// Kinds may share a table, as 0, 9 and 17 do. Kind 49 is listed with 00, so it reaches that file
// without the message.
constexpr BertablaSor BERTABLAK[] = {
    {0, "01"},  {9, "01"},  {17, "01"}, {2, "02"},  {5, "03"},  {44, "03"}, {1, "04"},
    {3, "05"},  {25, "05"}, {26, "05"}, {6, "06"},  {7, "07"},  {22, "08"}, {23, "08"},
    {24, "08"}, {4, "09"},  {19, "13"}, {50, "17"}, {51, "18"}, {32, "19"}, {31, "20"},
    {28, "21"}, {38, "22"}, {36, "23"}, {29, "24"}, {16, "25"}, {52, "26"}, {27, "27"},
    {53, "29"}, {54, "30"}, {18, "31"}, {55, "32"}, {56, "35"}, {57, "36"}, {58, "37"},
    {59, "38"}, {60, "39"}, {61, "40"}, {62, "43"}, {63, "44"}, {49, "00"},
};

bool kezdodik(std::string_view s, std::string_view elotag) {
    return s.substr(0, elotag.size()) == elotag;
}

// The prefix chooses which pair of fields counts; a code with neither prefix gives false even
// inside the period.
bool penztarJar(const NYPtype& tag, const std::string& honap, const std::string& kod,
                std::string_view dolgozoi, std::string_view munkaltatoi) {
    std::string kezd = tag.kezd.raw(), vege = tag.vege.raw();
    // Whole months are compared, so a membership starting on the 20th covers that month from its
    // first day.
    if (!lbx::uresDatum(kezd) && lbx::evHonap(kezd) > honap) return false;
    if (!lbx::uresDatum(vege) && lbx::evHonap(vege) < honap) return false;
    if (kezdodik(kod, dolgozoi)) return tag.djarsz != 0 || tag.djarft != 0;
    if (kezdodik(kod, munkaltatoi)) return tag.mjarsz != 0 || tag.mjarft != 0;
    return false;
}

}  // namespace

std::string BertablaSzam(int jelleg) {
    for (const BertablaSor& s : BERTABLAK)
        if (s.jelleg == jelleg) return s.nn;
    return {};
}

void BertablaFileBeallitas(int jelleg) {
    std::string nn = BertablaSzam(jelleg);
    if (nn.empty()) {
        lbx::ui().message("Nem tudom betölteni a bértáblát(" + std::to_string(JVrek.jelleg) +
                          ")!\n" + JogviszonyJellegNev() +
                          "\nHívja a forgalmazót és adja meg, melyik jogviszony típussal volt "
                          "probléma!");
        nn = "00";
    }
    BERDfile.assign(lbx::pathJoin({MunkaKonyvtar, "BT" + nn + EvSzam + ".DTA"}));
}

bool BankszamlaErvenyes(const std::string& datum, bool ellenoriz) {
    return !ellenoriz || BankszamlaErvenyes(DBrek, datum);
}

bool BankszamlaErvenyes(const DBtype& db, const std::string& datum) {
    std::string kezd = db.kezd.raw(), vege = db.vege.raw();
    // Both bounds are inclusive: only a date before the start or after the end is refused.
    if (!lbx::uresDatum(kezd) && kezd > datum) return false;
    if (!lbx::uresDatum(vege) && vege < datum) return false;
    return true;
}

bool EgeszsegpenztarJogcimJar(const std::string& honap, const std::string& kod) {
    return penztarJar(EGPrek, honap, kod, "3202", "3203");
}

bool NyugdijpenztarJogcimJar(const std::string& honap, const std::string& kod) {
    return penztarJar(NYPrek, honap, kod, "2202", "2203");
}

}  // namespace lbx
