// An amount, a percentage or hours asked in an input box of the Ui port.
#pragma once

#include <optional>
#include <string>

#include "core/text/Bevitel.h"

namespace lbx {

// Asks as Ui::input does; an answer that is no number (see szamOlvasas in
// Bevitel.h) shows "<cim>: a beírt érték nem szám („...”)!", and a forint
// amount whose dot may group the thousands ("250.000") says how to write it;
// the box is then asked again with that answer. The answer once it reads as a
// number (a blank one too: its reader takes it as 0); nullopt when cancelled.
std::optional<std::string> szamValasz(const std::string& cim, const std::string& kerdes,
                                      const std::string& alap, SzamFajta fajta = SzamFajta::forint);

}  // namespace lbx
