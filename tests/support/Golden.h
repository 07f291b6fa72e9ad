// Golden files: a printout, an export or a bank file compared byte by byte
// with the expected file tests/<folder>/expected/<name>. A difference is
// reported as a line diff of both, decoded from CP1250, with the control
// bytes shown as <nn>. With LBX_GOLDEN_UPDATE=1 in the environment the
// expected file is written from the result instead (look at the diff of the
// commit before keeping it).
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace lbx::test {

// `mappa`: the test folder holding expected/ (LBX_TEST_DATA of the test).
::testing::AssertionResult goldenEgyezikMappaban(const std::string& tenyleges,
                                                 const std::string& mappa,
                                                 const std::string& vartNev);

// A line of the file as shown in a report: CP1250 decoded, control bytes as <nn>.
std::string goldenSor(const std::string& cp1250);

#ifdef LBX_TEST_DATA
inline ::testing::AssertionResult goldenEgyezik(const std::string& tenyleges,
                                                const std::string& vartNev) {
    return goldenEgyezikMappaban(tenyleges, LBX_TEST_DATA, vartNev);
}
#endif

}  // namespace lbx::test
