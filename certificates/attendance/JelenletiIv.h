// The blank attendance sheet ("Jelenléti ív"): the list of the relationships
// active in a month (optionally of one workplace postal-code prefix), the
// three print options kept per company in jeliv_alair.dta, and the sheet of
// each ticked relationship: one page in elite pitch, days 1-16 on the left
// and 17 to the month's end on the right, with empty cells to fill in by hand.
#pragma once

#include <string>
#include <vector>

#include "core/records/Dolgozo.h"

namespace lbx::jelenleti {

// The options of the form's three check boxes; CBnapNev is kept with the
// others and changes nothing on the sheet.
struct JelenletiOpciok {
    bool CBalairas = false;  // "Aláírás nyomtatása"
    bool CBnapOssz = false;  // "Összesítő adatok nyomtatása"
    bool CBnapNev = false;   // "Nap nevek nyomtatása"
};

// jeliv_alair.dta of the company's folder in the data folder: one byte per
// option (non-zero = checked). A missing or short file leaves the rest
// unchecked; loading never creates the file.
std::string opcioFajl();
JelenletiOpciok AlairasNyomtBetoltes();
// Rewrites the three bytes from the start of the file (created when missing).
void AlairasNyomtTarolas(const JelenletiOpciok& o);

// The employee `ssz` of the list being built (first match); when there is
// none, "Súlyos hiba! ..." is shown and the reset record stands for it.
DRtype ListaDolgozo(const std::vector<DRtype>& dolgozok, Integer ssz);

// The list lines of month `honap` (0-12), filtered by the postal-code prefix
// `irszam` (empty: every workplace), in the order of JOGVISZ.DTA; each ends
// with " [" + the record number + "]". A relationship without employee is
// reported and still listed with empty employee fields.
std::vector<std::string> JVlistaBetoltes(int honap, const std::string& irszam);

// Page state of one sheet: page number and line counter.
struct JelenletiLap {
    int lap = 1;
    int sor = 0;
};

// The three parts of a sheet for the relationship in JVrek, the employee in
// DRrek and the work data in JVMrek, written into the print file.
void JelenletiIvFej(JelenletiLap& l, int honap);
void JelenletiIvNapok(JelenletiLap& l, int honap);
void JelenletiIvLab(JelenletiLap& l, const JelenletiOpciok& o);

// "Rendben": one sheet per checked line in list order, in one print job with
// its preview. Month 0 is refused with its message and nothing is printed.
void JelenletiIvNyomtatas(int honap, const std::vector<std::string>& jeloltSorok,
                          const JelenletiOpciok& o);

}  // namespace lbx::jelenleti
