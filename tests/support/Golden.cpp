#include "tests/support/Golden.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

std::vector<std::string> goldenSorok(const std::string& s) {
    std::vector<std::string> v;
    std::istringstream in(s);
    std::string sor;
    while (std::getline(in, sor)) v.push_back(sor);
    return v;
}

bool goldenFrissites() {
    const char* e = std::getenv("LBX_GOLDEN_UPDATE");
    return e && std::strcmp(e, "1") == 0;
}

}  // namespace

std::string goldenSor(const std::string& cp1250) {
    std::string bajtok;
    for (unsigned char c : cp1250) {
        if (c < 32) {
            char b[8];
            std::snprintf(b, sizeof b, "<%02d>", c);
            bajtok += b;
        } else {
            bajtok += static_cast<char>(c);
        }
    }
    return toUtf8(bajtok, Codepage::Cp1250);
}

::testing::AssertionResult goldenEgyezikMappaban(const std::string& tenyleges,
                                                 const std::string& mappa,
                                                 const std::string& vartNev) {
    const std::string utvonal = mappa + "/expected/" + vartNev;
    if (goldenFrissites()) {
        writeFile(utvonal, tenyleges);
        return ::testing::AssertionSuccess() << vartNev << " rewritten";
    }
    if (!fileExists(utvonal))
        return ::testing::AssertionFailure()
               << "no expected file " << utvonal << " (LBX_GOLDEN_UPDATE=1 writes it)";
    const std::string vart = readFile(utvonal);
    if (vart == tenyleges) return ::testing::AssertionSuccess();

    // The differing lines, each shown from both sides (at most 20).
    const std::vector<std::string> a = goldenSorok(vart), b = goldenSorok(tenyleges);
    std::ostringstream diff;
    int mutatott = 0;
    const size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n && mutatott < 20; ++i) {
        const bool va = i < a.size(), vb = i < b.size();
        if (va && vb && a[i] == b[i]) continue;
        diff << "\n@@ line " << (i + 1);
        if (va) diff << "\n- " << goldenSor(a[i]);
        if (vb) diff << "\n+ " << goldenSor(b[i]);
        ++mutatott;
    }
    if (mutatott == 0) diff << "\n(the lines agree; the line ends or the last newline differ)";
    return ::testing::AssertionFailure()
           << vartNev << " differs from the expected file (- expected, + actual; "
           << "LBX_GOLDEN_UPDATE=1 rewrites it):" << diff.str();
}

}  // namespace lbx::test
