#include "tests/maintenance/JavitoTeszt.h"

#include <filesystem>

namespace lbx::test {

void JavitoTeszt::SetUp() {
    AdatTeszt::SetUp();
    cegEv();
    MaiDatum = "2025.04.10";
    setFixedNow(DateTime{2025, 4, 10, 9, 30, 5});
}

std::map<std::string, std::string> JavitoTeszt::pillanatkep() const {
    std::map<std::string, std::string> kep;
    namespace fs = std::filesystem;
    for (const auto& e : fs::recursive_directory_iterator(MunkaKonyvtar))
        if (e.is_regular_file())
            kep[fs::relative(e.path(), MunkaKonyvtar).string()] = readFile(e.path().string());
    return kep;
}

}  // namespace lbx::test
