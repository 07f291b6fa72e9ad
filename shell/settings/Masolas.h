// Copying a settings file of the open company to companies chosen from the
// register: 1 the posting settings of the year (KONT<yyyy>.DTA), 2 the folder
// of the tax authority's form-filling program (ABEVUTV.TXT of the company's
// folder under the program folder), 3 the mail settings (EMC2.DTA).
//
// A company is a target when its line is checked and its folder is not the
// open company's. A folder name that is not a plain folder name is never
// used in a path. In every mode the settings go only to companies the
// logged-in operator has the right to enter (with one forbidden target
// nothing is copied), and a copy that fails is reported as such.
#pragma once

#include <string>
#include <vector>

#include "shell/ceg/ZorqY.h"

namespace lbx {

// The list line of a register record: the first 8 characters of the folder
// padded to 8, a blank, the company name.
std::string MasolasListaSor(const ZorqYtype& ceg);

// kijelolt[i] says whether line i (register record i) is checked.
void MasolasCegekbe(const std::vector<ZorqYtype>& cegek, const std::vector<bool>& kijelolt);
void UtvonalMasolas(const std::vector<ZorqYtype>& cegek, const std::vector<bool>& kijelolt,
                    const std::string& Eutvonal);
void MailBeallitasMasolas(const std::vector<ZorqYtype>& cegek, const std::vector<bool>& kijelolt);

// "&Másolás a kijelölt cég(ek)be": the question, then the routine of mit.
void MasolasRendben(int mit, const std::vector<ZorqYtype>& cegek, const std::vector<bool>& kijelolt,
                    const std::string& Eutvonal);

}  // namespace lbx
