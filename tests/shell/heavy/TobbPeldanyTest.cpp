// Copies of the program adding companies and operators to one data folder at
// once, as real processes: no code is handed out twice, no record is lost.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "core/files/Nyitas.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Bejelentkezes.h"
#include "shell/kezelo/Kezelok.h"
#include "tests/shell/ShellTeszt.h"
#include "tests/support/Folyamatok.h"

namespace lbx {
namespace {

class TobbPeldanyShell : public test::ShellTeszt {};

TEST_F(TobbPeldanyShell, CompanyCodesAndOperatorsOfFourCopies) {
    constexpr int kPeldanyok = 4, kCegek = 200, kKezelok = 5;
    // The program's own limits: an open waits in line for the others' locks.
    nyitasSzunetMs = NYITAS_SZUNET_MS;
    nyitasKiserletek = NYITAS_KISERLETEK;
    ASSERT_TRUE(test::parhuzamosan(kPeldanyok, [&](int p) {
        for (int n = 0; n < kCegek; ++n) {
            ZorqYtype r = ceg(0, "Cég " + std::to_string(p) + " " + std::to_string(n),
                              "C" + std::to_string(p) + "_" + std::to_string(n));
            CEGEKiras(-1, r);
            if (n % (kCegek / kKezelok) == 0 &&
                !UjKezelo("K" + std::to_string(p) + "_" + std::to_string(n), "jelszo"))
                throw std::runtime_error("operator refused");
        }
    }));
    std::set<Integer> kodok;
    std::set<std::string> konyvtarak;
    for (const ZorqYtype& r : cegekOlvasasa()) {
        EXPECT_TRUE(kodok.insert(r.cegkod).second) << "code " << r.cegkod << " twice";
        konyvtarak.insert(r.konyvt.get());
    }
    EXPECT_EQ(kodok.size(), static_cast<std::size_t>(kPeldanyok * kCegek));
    EXPECT_EQ(konyvtarak.size(), static_cast<std::size_t>(kPeldanyok * kCegek));

    ULSTnyitas();
    auto kezelok = ULSTfile.readAll<ULSTtype>();
    ULSTfile.close();
    ASSERT_EQ(kezelok.size(), static_cast<std::size_t>(kPeldanyok * kKezelok));
    std::set<std::string> nevek;
    for (std::size_t i = 0; i < kezelok.size(); ++i) {
        EXPECT_EQ(kezelok[i].kod, static_cast<Integer>(i + 1));
        nevek.insert(kezeloNeve(kezelok[i]));
    }
    EXPECT_EQ(nevek.size(), kezelok.size());
}

}  // namespace
}  // namespace lbx
