// The obligation sheet's rules: the code lists whose texts screens and
// printouts show, the controls' texts from and into TKrek, the store button's
// rule, the decision date taken on entry, and storing with the duplicate
// decision-number test.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/Kotelezettseg.h"

namespace lbx {

// Kind of obligation ("Letiltás jelleg"), index = TKtype.fajta.
inline constexpr std::array<const char*, 7> TK_FAJTAK = {
    "Gyermektartás",      "Egyéb tartásdíj", "Jogalap nélkül felvett", "BV/szabálysértés",
    "Adó/TB/köztartozás", "Egyéb követelés", "VH rendbírság"};
// Issued by ("Végzést hozta"), index = TKtype.elrend.
inline constexpr std::array<const char*, 2> TK_ELRENDELOK = {"Bíróság", "Egyéb"};
// Limit rule ("Letiltás határa"), index = TKtype.vht63.
inline constexpr std::array<const char*, 2> TK_VHT63 = {
    "A Vht. 63.§ szerint a 200e feletti teljes nettó letiltandó",
    "Ne alkalmazza a 200e feletti teljes letiltást"};

inline constexpr const char* TK_DUPLIKALT_UJ =
    "Már van ilyen határozatszám, nem menthető! Amennyiben többfelé szeretné bontani, használja "
    "a \"Letiltás megbontása\" gombot!";
inline constexpr const char* TK_DUPLIKALT_MODOSITAS =
    "Nem módosíthatja a határozatszámot erre, mert már van ilyen!";

// The texts of the sheet's controls (the three lists as item indexes).
struct TKlapMezok {
    bool aktiv = true;
    std::string kelte, hatsz, vhugysz;
    int fajta = 0, elrend = 0, vht63 = 0;
    std::string hszaz, hmin, ossz, hatra;
    std::string kedvn, kirsz, kcim, banksz, iban, bankn, birsz, bcim, megj;
};

// The controls from a record (TKrekFeltoltes) and back (TKrekMentes): see
// the sheet for which texts are trimmed, padded or kept as the mask shows them.
TKlapMezok TKrekFeltoltes(const TKtype& r);
void TKrekMentes(const TKlapMezok& m, TKtype& r);

// "&Rögzítés" is enabled only while the decision number is not blank.
bool TKrogzitheto(std::string_view hatsz);
// The date field on entry: the empty mask takes the working date.
std::string TKkelteBelepeskor(const std::string& kelte);

// The obligation a list line showed (`mutatott`: its bytes, from record
// `rekordszam`) into TKrek, to open its sheet or its details: found again by
// its bytes, never by the line's number alone. Its place; -1 (the operator
// told) when it is gone or changed meanwhile.
std::int64_t TKmegnyitas(const std::vector<char>& mutatott, std::int64_t rekordszam);

// Stores TKrek (the controls already taken back) for the employee in DRrek,
// under the file's exclusive lock: a new obligation (pozicio < 0) after
// every record of TARTASIKOT.DTA, a changed one over the record the sheet
// opened (`megnyitott`, from record `pozicio`), found again by its bytes;
// logs "<number> felvitel" / "<number> módosítás". A decision number that
// another record of the employee already has (the 20 stored characters
// compared exactly) shows its message and writes nothing: false; so does an
// opened record gone or changed meanwhile.
bool TKlapTarolas(int pozicio, TKtype megnyitott = {});

inline constexpr const char* TK_ELTUNT_MEGNYITAS =
    "A letiltást időközben törölték vagy módosították. Frissítse a listát!";
inline constexpr const char* TK_ELTUNT_MENTES =
    "A letiltást időközben törölték vagy módosították, ezért nem mentettem. Frissítse a listát!";

}  // namespace lbx
