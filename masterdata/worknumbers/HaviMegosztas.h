// The monthly split of wages by work number (MSZH<mm>.DTA): the month the
// form opens on, the relationships employed in a month with the number of
// work numbers each is split among, a relationship's split with its sum,
// the line sheet and the copying of a whole month.
#pragma once

#include <string>
#include <vector>

#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"

#include "core/records/RekordSegito.h"

namespace lbx {

inline constexpr const char* HMSZ_KILEPES_TILTVA =
    "Csak akkor léphet ki, ha 100% a megosztás, vagy nincs egy tétel sem!";
inline constexpr const char* HMSZ_VALASSZON_DOLGOZOT = "Válasszon ki egy dolgozót!";
inline constexpr const char* HMSZ_VALASSZON_SORT = "Válassza ki a listában, melyiket.";
inline constexpr const char* HMSZ_NEM_LETEZO_MUNKASZAM =
    "Adjon meg létező munkaszámot, vagy hagyja üresen!";
inline constexpr const char* HMSZ_CELTORLES_KERDES =
    "Amennyiben ezt bejelöli, a célhónap adatai törlődnek a másolás előtt (ha volt már tárolt "
    "adat)! Biztosan ezt szeretné?";
inline constexpr const char* HMSZ_MASOLAS_KERDES = "Biztosan másolhatom?";
inline constexpr const char* HMSZ_HONAP_HIANYZIK = "Válassza ki a forrás és a cél hónapot!";
inline constexpr const char* HMSZ_ONMAGARA = "Egy hónap nem másolható önmagára!";

// The month file of a month (1-12) in the open year's folder.
std::string HMSZfajl(int honap);
// The month the month form opens on: the working date's month less one; in
// January, January when the working date is in the open year, else December.
int HMSZkezdoHonap(const std::string& maiDatum, const std::string& evSzam);
// The relationship is listed in the month of the open year: active, entered
// by then and not left before it.
bool HMSZhonapbanAll(const JVtype& jv, int honap);

// The month list: the line of every relationship in JOGVISZ.DTA order that
// is listed in the month.
std::vector<std::string> HMSZlistaBetoltes(int honap);
// The line of the relationship in JVrek (employee in DRrek, work data in
// JVMrek) with its record number, counting its records in the month file.
std::string HMSZlistaSor(int honap, const std::string& munkakor, int rekordszam);
// The opened line again after the detail form: the job title from
// MunkakorDatumra for the month (first 19 characters) and the new count.
std::string HMSZsorFrissites(int honap, int rekordszam);
inline constexpr const char* HMSZ_ELTUNT_MEGNYITAS =
    "A jogviszonyt időközben törölték, ezért nem nyitottam meg. Frissítse a listát!";
inline constexpr const char* HMSZ_SOR_ELTUNT_MEGNYITAS =
    "A megosztás sorát időközben törölték vagy módosították, ezért nem nyitottam meg. Frissítse "
    "a listát!";
inline constexpr const char* HMSZ_ELTUNT_MENTES =
    "A megosztás sorát időközben törölték vagy módosították, ezért nem mentettem. Frissítse a "
    "listát!";
// Opening the month-list line `sor`: the relationship into JVrek, found
// again by the employee and relationship numbers the line begins with
// (never by its record number alone), and its employee into DRrek. Its
// record number now; -1 (said so) with no line (empty) or when the
// relationship is gone, -1 when the employee is missing.
int HMSZmegnyitas(const std::string& sor);

// The split of the relationship in JVrek in the month.
struct HMSZreszlet {
    std::vector<std::string> sorok;
    std::vector<MHSZtype> rekordok;  // the record each line shows
    double osszeg = 100;             // 100 for an empty split
    std::string cimke;               // "Megosztás összesen : <sum> %"
};
HMSZreszlet HMSZreszletBetoltes(int honap);
// The detail form may close: the sum, rounded to two decimals as the label
// shows it, is 100; otherwise it says so.
bool HMSZbezarhato(double osszeg);
// The percentage a new line proposes: 100 less the shown sum; 0 at 100.
double HMSZjavaslat(double osszeg);
// Removes the split line shown as `mutatott` (nullptr: no line chosen, said
// so) from the month file, without a question: found again by its bytes
// under the file's exclusive lock, never by the line's record number; one
// deleted or changed meanwhile is refused with a message (eltunt).
TorlesEredmeny HMSZtorles(int honap, const MHSZtype* mutatott);
// Record n of the month file into MHSZrek; false when there is none.
bool HMSZolvasas(int honap, int rekordszam);
// The split line shown as `mutatott` (from record `rekordszam`) into
// MHSZrek, to open its sheet: found again by its bytes (mutatottMegnyitasa).
// Its record number now; -1 after HMSZ_SOR_ELTUNT_MEGNYITAS when it is gone
// or changed.
int HMSZsorMegnyitas(int honap, const MHSZtype& mutatott, int rekordszam);

// Leaving the sheet's work-number field: the field trimmed and the name of
// its work number; false (said so) when a non-empty number does not exist.
bool EkodExit(std::string& kod, std::string& nev);
// Stores the line for the relationship in JVrek: appended (pozicio -1) or
// over the line the sheet opened (`megnyitott`, as loaded from record
// pozicio), found again by its bytes under the month file's exclusive lock
// (megnyitottFelulirasa); nothing happens (false) with an empty number or a
// zero percentage, and (false, MHSZrek as before) after HMSZ_ELTUNT_MENTES
// when another workstation deleted or changed the line meanwhile.
bool HMSZrogzites(int honap, const std::string& kod, const std::string& arany, MHSZtype megnyitott,
                  int pozicio);

// Copies the source month's split after the target's records (from the
// previous year's month with `elozoEv`), emptying the target first with
// `celTorles`. Refuses an unchosen month (0) and a month onto itself within
// the year; a missing previous-year file is named and nothing changes.
// Asks first; true when copied.
bool HMSZmasolas(int forras, int cel, bool elozoEv, bool celTorles);

}  // namespace lbx
