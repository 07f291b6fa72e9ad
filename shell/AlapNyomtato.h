// The default printer of this computer: the index of the chosen printer in
// the system's printer list, kept in alapnyom.dta of the program folder, and
// the caption of the main window's printer button. The list of printers
// comes from the caller (the forms ask the system).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/print/Nyomtato.h"  // programNyomtato: what the choice selects

namespace lbx {

inline constexpr const char* ALAPNYOMTATO_FAJL = "alapnyom.dta";
inline constexpr const char* NINCS_ALAPNYOMTATO = "Állítson be alapnyomtatót!";
inline constexpr const char* NINCS_NYOMTATO = "Nincs telepített nyomtató.";

struct NyomtatoAllapot {
    int index = -1;       // the program's printer; -1 when no valid one is stored
    std::string felirat;  // the button's caption
};

// The button's caption for a printer index.
std::string nyomtatoFelirat(const std::vector<std::string>& nyomtatok, int index);

// NyomtatoKiiras: the stored printer (the file is created holding
// `kijelolt`, the printer selected now, when missing). With no printer the
// file is left alone.
NyomtatoAllapot NyomtatoKiiras(const std::vector<std::string>& nyomtatok, int kijelolt);

// Nyomtatbelltsa1Click after the set-up dialog: `valasztott` is the printer
// confirmed in the dialog (nullopt when cancelled), `kijelolt` the printer
// selected before. Stores a confirmed choice and writes the usage-log entry.
NyomtatoAllapot nyomtatoValasztas(const std::vector<std::string>& nyomtatok, int kijelolt,
                                  std::optional<int> valasztott);

}  // namespace lbx
