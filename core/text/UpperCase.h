// Upper case of UTF-8 texts as the operator's system gives it: ASCII and the
// Latin letters of code page 1250 (the Hungarian accented ones included).
#pragma once

#include <string>
#include <string_view>

namespace lbx {

char32_t upperCase(char32_t c);
std::string upperCase(std::string_view utf8);

}  // namespace lbx
