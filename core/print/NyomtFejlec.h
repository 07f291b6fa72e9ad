// The standard page header of the reports: a title line with the registered
// user's name and address, the company line with its tax number, and an
// empty line.
#pragma once

#include <functional>
#include <string>

namespace lbx {

// What the header prints of the chosen company (from its register record).
struct FejlecCegadat {
    std::string nev;
    std::string irsz;
    std::string varos;
    std::string cim;
    std::string adosz;
};

// The company register installs where the header takes the chosen company
// from; with none installed the company fields are empty.
void setFejlecCegForras(std::function<FejlecCegadat()> forras);

// The three lines (UTF-8, without line ends) for the given company and
// registered user; `fekvo` = landscape.
std::string FejlecCimsor(const std::string& konyveloNev, const std::string& konyveloCim,
                         bool fekvo);
std::string FejlecCegsor(const FejlecCegadat& ceg, bool fekvo);

// Writes the three header lines at the end of NyomtatFile.
void NyomtFejlec();

}  // namespace lbx
