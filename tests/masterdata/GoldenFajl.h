// Printouts compared byte for byte with the expected files under expected/.
// A difference is reported as the first differing line of both, with the
// control bytes shown as <nn>. LBX_GOLDEN_IRAS=1 writes the expected file
// from the result instead (then check it by eye before committing).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/support/TestKornyezet.h"

namespace lbx::test {

inline std::string lathato(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c < 32 && c != '\n') {
            char b[8];
            std::snprintf(b, sizeof b, "<%02d>", c);
            out += b;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

inline ::testing::AssertionResult goldenEgyezik(const std::string& tenyleges,
                                                const std::string& vartNev) {
    const std::string vartUtvonal = std::string(LBX_TEST_DATA) + "/expected/" + vartNev;
    if (std::getenv("LBX_GOLDEN_IRAS")) writeFile(vartUtvonal, tenyleges);
    const std::string vart = readFile(vartUtvonal);
    if (vart == tenyleges) return ::testing::AssertionSuccess();
    std::istringstream a(vart), b(tenyleges);
    std::string la, lb;
    for (int sor = 1;; ++sor) {
        bool va = static_cast<bool>(std::getline(a, la));
        bool vb = static_cast<bool>(std::getline(b, lb));
        if (!va && !vb) break;
        if (!va || !vb || la != lb)
            return ::testing::AssertionFailure()
                   << vartNev << " differs at line " << sor
                   << "\n  expected: " << (va ? lathato(la) : "<end>")
                   << "\n  actual:   " << (vb ? lathato(lb) : "<end>");
    }
    return ::testing::AssertionFailure() << vartNev << " differs (line ends)";
}

}  // namespace lbx::test
