#include "tests/support/OlvasasSzunet.h"

#include <chrono>
#include <thread>

#include "core/files/RecordFile.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

std::string jelFajl, tovabbFajl;
int tartas = 0;

void megall(const std::string&) {
    zaroltOlvasasUtan = nullptr;
    writeFile(jelFajl, "olvasott");
    fajlraVar(tovabbFajl, tartas);
}

}  // namespace

void olvasasUtanMegall(const std::string& jel, const std::string& tovabb, int tartasMs) {
    jelFajl = jel;
    tovabbFajl = tovabb;
    tartas = tartasMs;
    zaroltOlvasasUtan = megall;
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
