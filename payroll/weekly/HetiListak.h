// The list form of the weekly payments: the month's legal relationships, the
// payments of one relationship in the month, the look-up of a payment, the
// ticks of "Számfejtettek jelölése", the settlement sheet of a payment
// (HBlapNyomt) alone or for the ticked relationships of one payment date, and
// the sort of the weekly pay file's read copy (HetiberRendezes).
//
// The lists read the read copies of the program folder, refreshed first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/Jogviszony.h"
#include "core/records/Mezok.h"
#include "core/records/Munkaido.h"

namespace lbx::heti {

inline constexpr const char* NINCS_DOLGOZO =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";
inline constexpr const char* JELOLJE_KI = "Először jelölje ki, melyiket!";

// EvSzam + "." + the month with two digits.
std::string HBhonapKod(int honap);

// Listed for the month: active, entered by the month and not left before it
// (year and month compared).
bool HBlistabaJogviszony(const JVtype& jv, int honap);

// A line of the relationship list with its record number in JOGVISZ.DTA.
struct JVlistaSor {
    std::string szoveg;
    int rekordszam = -1;
    Integer ssz = 0;
    Integer jvssz = 0;
};
// The month's relationships in file order. The FEOR code and job title are
// those of the work data valid on the month's last day. A missing employee is
// reported and the line keeps an empty name.
std::vector<JVlistaSor> JVlistaBetoltes(int honap);
// For each line: the relationship has a payment dated in the month.
std::vector<bool> SzamfejtettekJelolese(const std::vector<JVlistaSor>& sorok, int honap);

// The relationship a list line showed, from the read copy into JVrek: the
// record at the line's number when it is still that relationship, else where
// the relationship stands now, never another's. False (the operator told)
// when it is gone.
bool HBjogviszonyBetoltes(const JVlistaSor& sor);
inline constexpr const char* HB_JOGVISZONY_ELTUNT =
    "A jogviszonyt időközben törölték, ezért nem nyitottam meg. Frissítse a listát!";

// The payment lines of the relationship in JVrek for the month.
std::vector<std::string> HBlistaSorok(int honap);
// "(ssz) name, job title" of the relationship in JVrek (DRrek loaded too).
std::string HBkivalasztvaSzoveg(int honap);
// The payment of the relationship in JVrek with the number, from the read copy.
std::optional<HBtype> HBkereses(Integer sorszam);

// The settlement sheet of the payment in HBrek for JVrek and DRrek into the
// print file (the work data valid on the payment's date is loaded first).
void HBlapNyomt();
// The whole print job of one payment: an advance twice on the page with a
// rule between, a full computation once, then a page break.
void HBelszamoloLapNyomtatas(const HBtype& r);
// One print job: the settlement sheets of the payments dated `datum` of the
// relationships (record numbers of JOGVISZ.DTA); with a postal code only
// those whose workplace postal code begins with it.
void KijeloltekNyomtatasa(const std::vector<int>& jvRekordok, const std::string& datum,
                          const std::string& irsz);

// Sorts the read copy of HETIBER.DTA by date, employee, relationship and
// payment number (one rewrite); HBrek receives the last pivot record.
void HetiberRendezes();

}  // namespace lbx::heti
