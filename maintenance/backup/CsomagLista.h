// The backup packages of the open company year: their names, the list of
// files they hold (in the ZIP order or in the DCF order) and the progress
// lines of the backup form.
#pragma once

#include <string>
#include <vector>

#include "shell/open/MentesFigyelo.h"

namespace lbx {

namespace setting {
// Customer codes (comma list) whose packages leave out the usage logs.
inline constexpr const char* MentesNaploNelkulUgyfelKodok = "MentesNaploNelkulUgyfelKodok";
}  // namespace setting

// The list box of the backup form: every routine appends its progress lines,
// whether the form is shown or not.
using FlistaSorok = std::vector<std::string>;

struct CsomagFajl {
    std::string utvonal;  // the file on disk
    std::string nev;      // the entry name (the bare file name)
    int sor = 0;          // its row of the list (1: safety copies, 2: usage logs, 3...)
};

// The files of the package that exist now, in package order: the ZIP order
// (rows 1, 2, 3..49) or the DCF order (rows 2, 1, 3..47). The year's
// AUTOMENT folder is created when missing.
std::vector<CsomagFajl> csomagFajlLista(bool dcf);
std::vector<CsomagFajl> zipCsomagFajlok();  // the ZIP order

// The short tax code of the open company (letters and digits, "_" otherwise).
std::string rovidAdoszam();
// C\CSOMAG<yyyy>_<short tax code>.DZP
std::string zipCsomagNev();
// The support service's copy of the ZIP backup, under the same name in the
// company folder's UGYFELSZOLGALAT folder (without the secrets, see
// TitkokNelkuliMasolat).
std::string tamogatasiCsomagNev();
// The dated package name (datumosCsomagNev): shell/open/MentesFigyelo.h.
// C\CSOMAG.DCF (an existing pack is found in any letter case).
std::string dcfCsomagNev();

// The company-level files that a restore copies back, in that order.
std::vector<std::string> cegSzintuFajlok();

}  // namespace lbx
