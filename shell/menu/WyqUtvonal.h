// The remembered target folder of the posting file: the first line of
// WyqUTV.TXT in the company folder, or the company folder itself.
#pragma once

#include <string>

namespace lbx {

std::string WyqUtvonalBeolvasas();

}  // namespace lbx
