#include "shell/startup/KozpontiTablak.h"

#include <filesystem>

#include "core/files/Katalogus.h"
#include "core/files/RecordFile.h"
#include "platform/Paths.h"

namespace lbx {
namespace {

namespace fs = std::filesystem;

bool telepitendo(const fs::path& be, const fs::path& ki) {
    std::error_code ec;
    const auto meret = fs::file_size(be, ec);
    if (ec) return false;
    if (!fs::exists(ki, ec)) return true;
    if (meret == 0) return false;
    if (fs::file_size(ki, ec) == 0 && !ec) return true;
    auto beIdo = fs::last_write_time(be, ec);
    if (ec) return false;
    auto kiIdo = fs::last_write_time(ki, ec);
    return !ec && kiIdo < beIdo;
}

}  // namespace

std::string szallitottTablakKonyvtara(const std::string& programFajl, const std::string& ev) {
    if (programFajl.empty()) return std::string();
    fs::path bin = fs::path(programFajl).parent_path();
    return (bin.parent_path() / "share" / "lonbrix" / ev).string();
}

std::vector<std::string> KozpontiTablakTelepitese(const std::string& forras,
                                                  const std::string& programKonyvtar,
                                                  const std::string& ev) {
    std::vector<std::string> masolt;
    if (forras.empty() || !folderExists(forras) || !folderExists(programKonyvtar)) return masolt;
    for (const std::string& nev : kozpontiTablaNevek(ev)) {
        fs::path be = pathJoin({forras, nev});
        fs::path ki = findPath(pathJoin({programKonyvtar, nev}));
        if (!telepitendo(be, ki)) continue;
        RecordFile forrasFajl(1);
        forrasFajl.assign(be.string());
        if (forrasFajl.tryOpen() != IOEredmeny::Rendben) continue;
        std::vector<char> tartalom = forrasFajl.readAllBytes();
        forrasFajl.close();
        RecordFile cel(1);
        cel.assign(ki.string());
        cel.replaceAll(tartalom);
        cel.close();
        std::error_code ec;
        fs::last_write_time(ki, fs::last_write_time(be, ec), ec);
        masolt.push_back(nev);
    }
    return masolt;
}

}  // namespace lbx
