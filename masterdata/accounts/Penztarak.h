// Pension-fund and health-fund memberships of the employee in DRrek. Both
// kinds share one layout and one set of rules; PenztarLeiras holds what
// differs (files, buffer, texts, whether the sheet shows the kind).
#pragma once

#include <string>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/records/Kotelezettseg.h"

namespace lbx {

enum class PenztarFajta { Nyugdij, Egeszseg };

struct PenztarLeiras {
    PenztarFajta fajta;
    const char* fajl;   // data file of the company year
    const char* naplo;  // log of the deleted memberships
    RecordFile* fajlValtozo;
    NYPtype* rek;  // NYPrek / EGPrek
    void (*nullazas)();
    const char* listaFelirat;  // caption of the list form at design time
    const char* listaCim;      // caption on activation: + number + ") " + name
    const char* oszlopok;      // column heads
    const char* lapFelirat;
    const char* torlesKerdes;  // after the quoted fund code
    const char* atfedes;       // a second mandatory membership at the same time
    bool jellegMezo;           // the sheet shows the kind and the mandatory contribution
};

const PenztarLeiras& penztarLeiras(PenztarFajta fajta);

inline constexpr const char* PENZTAR_VALASSZON = "Válasszon pénztárt!";
inline constexpr const char* PENZTAR_EGYFELE =
    "Csak egyféle értéket adhat meg, a másikat külön, új tételként kell rögzíteni!";
inline constexpr const char* PENZTAR_NINCS_KIVALASZTVA =
    "A pénztárt mindenképpen ki kell választani!";

// The lines of the fund box: "Válasszon pénztárt!", then code, blank, name.
std::vector<std::string> PenztarKodSorok(const PenztarLeiras& p);
std::string PenztarListaSor(const PenztarLeiras& p, const NYPtype& r, int rekordszam);
// One line of the list and the membership it shows.
struct PenztarSor {
    std::string sor;
    NYPtype rekord;
};
// The employee's memberships, in file order, from the refreshed read copy.
std::vector<PenztarSor> PenztarListaSorok(const PenztarLeiras& p);
std::vector<std::string> PenztarListaBetoltes(const PenztarLeiras& p);
// Reads record n of the data file into the buffer; false when there is none.
bool PenztarOlvasas(const PenztarLeiras& p, int rekordszam);
inline constexpr const char* PENZTAR_ELTUNT_MEGNYITAS =
    "A pénztártagságot időközben törölték vagy megváltozott a pénztár kódja vagy a tagsági "
    "szám, ezért nem nyitottam meg. Frissítse a listát!";
// The membership of the list line `valasztott` into the buffer, to open its
// sheet: found again by employee, fund code and membership number
// (mutatottMegnyitasa), never by the line's record number alone. Its record
// number now; -1 after PENZTAR_ELTUNT_MEGNYITAS when it is gone.
int PenztarMegnyitas(const PenztarLeiras& p, const PenztarSor& valasztott);
// Asks about the membership of the list line `valasztott`, then finds it
// again by employee, fund code and membership number under the data file's
// exclusive lock (never by the line's record number), logs and removes it;
// the buffer holds it. One no longer there is refused with a message
// (eltunt).
TorlesEredmeny PenztarTorles(const PenztarLeiras& p, const PenztarSor& valasztott);
// The buffer as a new membership: mandatory when the employee has none
// listed yet, voluntary otherwise.
void PenztarUj(const PenztarLeiras& p, int meglevoSorok);

// The sheet's controls as texts; kodSor is the chosen line of the fund box
// (index 0 is "Válasszon pénztárt!").
struct PenztarLapAdatok {
    int jelleg = 0;
    int kodIndex = 0;
    std::string nysz, kezd, vege, jarsz, djarsz, djarft, mjarsz, mjarft;
};
// The controls from the buffer; the fund line is looked up in kodSorok.
PenztarLapAdatok PenztarBetoltes(const PenztarLeiras& p, const std::vector<std::string>& kodSorok);
// The kind changed: no mandatory contribution; a mandatory membership
// carries no supplements.
void PenztarJellegValtas(PenztarLapAdatok& a);
bool PenztarKiegeszitesSzerkesztheto(const PenztarLapAdatok& a);

inline constexpr const char* PENZTAR_ELTUNT_MENTES =
    "A pénztártagságot időközben törölték vagy módosították, ezért nem mentettem. Frissítse a "
    "listát!";
enum class PenztarEredmeny { Hibas, Atfedes, Tarolva, Eltunt };
// Takes the controls into the buffer, checks and stores: new, appended for
// the employee (the overlap check and the append under the file's lock);
// otherwise over the membership the sheet opened (`megnyitott`, as loaded
// from record pozicio), found again by its bytes under the file's exclusive
// lock (megnyitottFelulirasa): one another workstation deleted or changed
// meanwhile is not stored (Eltunt after PENZTAR_ELTUNT_MENTES, the buffer as
// before). Hibas, Atfedes and Eltunt leave the sheet open; Atfedes, Eltunt
// and Tarolva count as a change.
PenztarEredmeny PenztarRogzites(const PenztarLeiras& p, const PenztarLapAdatok& a,
                                const std::vector<std::string>& kodSorok, NYPtype megnyitott,
                                int pozicio);

}  // namespace lbx
