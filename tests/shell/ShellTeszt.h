// Fixture of the shell's tests: the data-layer fixture plus empty shell
// hooks, no open company, the usage-log entries collected in `naplo`, and a
// low hashing cost so that logins stay fast.
#pragma once

#include <string>
#include <vector>

#include "shell/ceg/ZorqY.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

class ShellTeszt : public AdatTeszt {
protected:
    void SetUp() override;
    void TearDown() override;

    // A register record.
    static ZorqYtype ceg(Integer kod, const std::string& nev, const std::string& konyvt,
                         const std::string& adosz = "12345678-2-07");
    // Writes register-shaped records straight into a file of the data folder.
    void cegFajl(const std::string& fajl, const std::vector<ZorqYtype>& cegek);
    // Appends a rights record straight to JLST.DTA.
    void jog(int kezelo, int ceg, int jog, bool engedely);
    // Appends an operator with UjKezelo and sets its active flag.
    void kezelo(const std::string& nev, const std::string& jelszo, bool aktiv = true);

    std::vector<std::string> naplo;
};

}  // namespace lbx::test
