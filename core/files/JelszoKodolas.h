// The reversible scrambler of the stored mail-settings texts. It works on
// single-byte (code page 1250) texts, as they lie in the record; the key is
// the installation setting JelszoKulcs (49 printable characters).
#pragma once

#include <string>
#include <string_view>

namespace lbx {

std::string JelszoKodolas(std::string_view szoveg);

}  // namespace lbx
