// An amount, a percentage or hours asked in an input box of the Ui port.
#pragma once

#include <optional>
#include <string>

namespace lbx {

// Asks as Ui::input does; an answer that is no number (see szamOlvasas in
// Bevitel.h) shows "<cim>: a beírt érték nem szám („...”)!" and the box is
// asked again with that answer. The answer once it reads as a number (a blank
// one too: its reader takes it as 0); nullopt when cancelled.
std::optional<std::string> szamValasz(const std::string& cim, const std::string& kerdes,
                                      const std::string& alap);

}  // namespace lbx
