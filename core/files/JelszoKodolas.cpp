#include "core/files/JelszoKodolas.h"

#include "platform/InstallSettings.h"

namespace lbx {

std::string JelszoKodolas(std::string_view szoveg) {
    std::string kulcs = lbx::installSettings().get(lbx::setting::JelszoKulcs);
    std::string s(szoveg.substr(0, 50));
    for (std::size_t i = 0; i < s.size() && i < 49; ++i) {
        char k = i < kulcs.size() ? kulcs[i] : '\0';
        s[i] = static_cast<char>(static_cast<unsigned char>(s[i]) ^ static_cast<unsigned char>(k));
    }
    return s;
}

}  // namespace lbx
