#include "tests/support/OlvasasSzunet.h"

#include <chrono>
#include <thread>

#include "core/files/RecordFile.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

std::string szunetJel, szunetTovabb;
int szunetTartasMs = 0;

void szunetMegall(const std::string&) {
    zaroltOlvasasUtan = nullptr;
    writeFile(szunetJel, "olvasott");
    fajlraVar(szunetTovabb, szunetTartasMs);
}

}  // namespace

void olvasasUtanMegall(const std::string& jel, const std::string& tovabb, int tartasMs) {
    szunetJel = jel;
    szunetTovabb = tovabb;
    szunetTartasMs = tartasMs;
    zaroltOlvasasUtan = szunetMegall;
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
