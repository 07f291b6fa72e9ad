// The taxpayer data of the returns (the ABEV master-data form): the single
// record of ABEVCONF.DTA in the company year and the period of activity in
// tevdatum.txt of the company folder. The form's controls are held by name;
// the logic moves them to and from ABEVCONFrek and the files.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/records/Beallitasrekordok.h"

namespace lbx {

// One text control of the form and its field of ABEVCONFtype.
struct ABEVtMezo {
    const char* nev;    // the control ("Eadoszam")
    const char* cimke;  // its label
    int hossz;          // characters the field holds
    bool maszkolt;      // masked: stored as the mask gives it, untrimmed
    bool nagybetus;     // the control writes capitals
    std::string (*olvas)(const ABEVCONFtype&);
    void (*ir)(ABEVCONFtype&, const std::string&);
};

// The text controls in the order of the form.
const std::vector<ABEVtMezo>& ABEVtMezok();

// The title choices of Etitulus1 and Etitulus2 (another text may be typed).
extern const std::array<const char*, 11> ABEV_TITULUSOK;

struct ABEVtVezerlok {
    std::map<std::string, std::string> E;  // text controls by name, Eallamp among them
    bool CBkulfoldi = false;
    int CBall_jell = 0;
    int CBlev_jell = 0;
    int CBth_jell = 0;
    std::string ETevKezd;  // yyyy.mm.dd or the empty date
    std::string ETevVege;
};

// The record of ABEVCONF.DTA of the company year into ABEVCONFrek (the file
// made with its default record when missing).
void ABEVCONFbeolvasas();

// Asked by an export before it writes anything when ABEVCONFrek lacks what
// its sheets name the taxpayer by (core/records/ABEVadozo.h).
inline constexpr const char* FOGLALKOZTATO_NELKUL_KERDES =
    "Az ÁNYK beállításokban nincs megadva az adózó (foglalkoztató) neve vagy adószáma, így ezek "
    "üresen maradnak a lapokon.\nEnnek ellenére folytassuk az exportálást?";
// True when nothing is missing (hianyzik false) or the operator goes on.
bool FoglalkoztatoNelkulFolytatas(bool hianyzik);

namespace abevt {

// The citizenship line of a stored code: the first line of the country list
// whose first two characters are the code's; the code itself when none is.
std::string AllampSor(const std::string& kod);
// ABEVCONFrek and tevdatum.txt into the controls.
void Betoltes(ABEVtVezerlok& v);
// The controls into ABEVCONFrek, and tevdatum.txt rewritten.
void Mentes(const ABEVtVezerlok& v);
// ABEVCONF.DTA opened (made with its default record when missing) and read,
// then Betoltes.
void FormActivate(ABEVtVezerlok& v);
// "Rögzítés": Mentes, the record written as the first of ABEVCONF.DTA, the
// usage-log line.
void RogzitesGombClick(const ABEVtVezerlok& v);
// Leaving a postal-code field: an empty town gets the town of the code from
// irszam.dta; a typed town stays.
void IrszamExit(const std::string& irsz, std::string& varos);
// The seat's kind changed to uj: the residence and mailing kinds that were
// stored equal to the stored seat kind follow it.
void CBall_jellChange(ABEVtVezerlok& v, int uj);
// C\tevdatum.txt.
std::string TevdatumUtvonal();

}  // namespace abevt

}  // namespace lbx
