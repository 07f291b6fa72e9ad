// The register as the form shows it: list lines, the company shown in the
// edit controls, the folder proposal, type-ahead on the list, entering a
// company and closing the register.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/ceg/ZorqY.h"

namespace lbx {

// The edit controls of the register form, as texts (UTF-8).
struct CegAdatok {
    std::string nev, irsz, varos, cim, adosz, konyvt;
    int status = 1;  // index of CBstatus; -1 when none is chosen
};

CegAdatok cegAdatok(const ZorqYtype& rek);  // a registered company
CegAdatok uresCegAdatok();                  // blank company: postal code "0000", status 1

// The items of CBstatus.
extern const char* const CEG_STATUSZOK[4];

struct CegLista {
    std::vector<std::string> sorok;   // line i shows record i
    std::vector<ZorqYtype> rekordok;  // record i, as line i shows it
    std::string cegszam;              // "<n> cég a listában."
};

// Builds the list (CegListaBeolvasas); records without a company code get a
// new one, written back.
CegLista CegListaBeolvasas();

// Opening the form (CegValasztas): the list and the line to select (-1 when
// the register is empty, after the message "Vigyen be céget!").
struct CegValasztasKezdet {
    CegLista lista;
    int kijelolt = -1;
};
CegValasztasKezdet CegValasztas();

// The record shown by line `index`; nullopt when there is none.
std::optional<ZorqYtype> ZorqYinput(int index);

// The folder proposed from the tax number as typed and the status; nullopt
// for a status outside 0-3.
std::optional<std::string> konyvtarJavaslat(const std::string& adosz, int status);
inline constexpr const char* URES_ADOSZAM = "        - -  ";
// Leaving EADOSZ: 13 characters or the message (the caller empties the field).
bool AdoszamEllenorzes(const std::string& adosz);

// One company of the register: its code and folder.
bool ugyanazCeg(const ZorqYtype& a, const ZorqYtype& b);

// Entering the company a list line showed (BelepoGombClick; null: none
// chosen), found again in the register by its code and folder: ZorqYrek,
// CegKonyvtar, the main window's company name and the position file (where
// it stands now). One gone meanwhile is refused with a message.
bool CegBelepes(const ZorqYtype* mutatott);

// FormCloseQuery: true when the form may close. With no company open it asks
// whether to leave the program and, on Yes, ends it.
bool CegZarasKerdes();

// Type-ahead on the list. Each call gives the line to select, or -1 for no change.
struct CegKereso {
    std::string kereso;
    int karakter(const std::vector<std::string>& sorok, int kijelolt, const std::string& c);
    int kovetkezo(const std::vector<std::string>& sorok, int kijelolt) const;
    bool fut() const { return !kereso.empty(); }
    std::string felirat() const { return "Keressük: " + kereso; }
};
inline constexpr const char* KERESO_TAJEKOZTATO = " A keresésből az ESC lenyomásával tud kilépni ";

}  // namespace lbx
