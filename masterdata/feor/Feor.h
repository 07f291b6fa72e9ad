// The occupation-code table FEORTABL.DTA of the data folder: its list lines,
// the chosen line handed back to the caller, and the build of the table from
// FEORKONV.TXT of the program folder, which only adds missing codes.
#pragma once

#include <string>
#include <vector>

struct FEORtype;

namespace lbx {

inline constexpr const char* FEOR_FEJSOR = "FEOR     Megnevezés";

// A blank, the code in 8, a blank, the name without leading blanks in 60.
std::string feorListaSor(const FEORtype& r);
std::vector<std::string> feorListaSorok();
// What the chooser hands back: the first 60 characters of the line.
std::string feorEredmeny(const std::string& sor);

// Adds the codes of FEORKONV.TXT that the table lacks, then tells how many
// it added. A missing text file raises lbx::IOError. Gives the count.
int FEORtablaOlvasas();

}  // namespace lbx
