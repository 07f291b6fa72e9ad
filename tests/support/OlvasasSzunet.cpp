#include "tests/support/OlvasasSzunet.h"

#include <chrono>
#include <thread>

#include "core/files/RecordFile.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

std::string szunetFajl, szunetJel, szunetTovabb;
int szunetTartasMs = 0, szunetHatra = 0;  // the reads of the file still to come

void szunetMegall(const std::string& path) {
    if (path.size() < szunetFajl.size() ||
        path.compare(path.size() - szunetFajl.size(), szunetFajl.size(), szunetFajl) != 0)
        return;
    if (--szunetHatra > 0) return;
    olvasasUtan = nullptr;
    writeFile(szunetJel, "olvasott");
    fajlraVar(szunetTovabb, szunetTartasMs);
}

}  // namespace

void olvasasUtanMegall(const std::string& fajl, const std::string& jel, const std::string& tovabb,
                       int tartasMs, int hanyadik) {
    szunetFajl = fajl;
    szunetJel = jel;
    szunetTovabb = tovabb;
    szunetTartasMs = tartasMs;
    szunetHatra = hanyadik;
    olvasasUtan = szunetMegall;
}

bool fajlraVar(const std::string& utvonal, int ms) {
    const auto hatar = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!fileExists(utvonal)) {
        if (std::chrono::steady_clock::now() >= hatar) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace lbx::test
