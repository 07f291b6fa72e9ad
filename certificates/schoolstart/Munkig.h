// The employer's certificate for school start ("Munkáltatói igazolás") of the
// relationship in JVrek with its work data in JVMrek, and the employer's
// representative kept per company in cegkepviselo.txt.
#pragma once

#include <string>

namespace lbx::munkig {

inline constexpr const char* MUNKIG_FAJTA = "munkáltatói igazolás iskolakezdéshez";

// The form's entries as typed.
struct MunkigBeallitas {
    int CBfajta = 0;            // "Igazolás jellege": item 0 is the only kind
    std::string EKepviselo;     // "Munkáltató képviselője"
    std::string CBkiadasCelja;  // "Kiadás célja"
    std::string EDatum;         // "Nyomtatás dátuma"
};

// cegkepviselo.txt of the company's folder in the data folder: one line in
// code page 1250 ended by CR LF.
std::string kepviseloFajl();
// Its first line; empty when there is no file.
std::string KapviseloBetoltes();
// Leaving the field: the file rewritten (a side file renamed over it) with
// the text trimmed at both ends.
void EKepviseloExit(const std::string& szoveg);

// "Rendben": the employee of JVrek looked up in DOLGADAT.DTA (a missing one
// is reported and nothing printed), the question for an empty representative
// (No prints nothing), then the certificate. True when it was printed.
bool RendbenGombClick(const MunkigBeallitas& b);
// The certificate in its own print job with its preview.
void MunkaltatoiIgazolas1(const MunkigBeallitas& b);

}  // namespace lbx::munkig
