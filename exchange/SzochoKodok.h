// The codes under which the social contribution tax allowances of the pay
// items 4401-4422 are declared in the employer's monthly 08 return.
#pragma once

#include <string>
#include <string_view>

namespace lbx {

// The return code of a pay-item number ("18" for 4401); empty for 4402,
// 4403 and every number outside 4401-4422.
std::string Szocho08Kod(long long jogcim);
// The same of a pay-item code as stored (blanks allowed around it); empty
// when the code is no whole number ("44.1", "44-1").
std::string Szocho08KodSzovegbol(std::string_view kod);

}  // namespace lbx
