// Safety copies taken at once by several workstations, as real processes: in
// a year without an AUTOMENT folder every copy is taken, each under a serial
// of its own, and the folder another workstation makes at the same moment is
// no error.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "core/files/Globalis.h"
#include "core/files/Masolas.h"
#include "platform/Paths.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx {
namespace {

class AutomentTobbPeldany : public test::AdatTeszt {
  protected:
    test::MemoriaMappa memoria;
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
    }
};

TEST_F(AutomentTobbPeldany, CopiesTakenAtOnceEachGetTheirOwnSerial) {
    constexpr int kMasolok = 4, kKorok = 30;
    const std::string mappa = szintUtvonal(Szint::Y, "AUTOMENT");
    for (int kor = 0; kor < kKorok; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        std::filesystem::remove_all(mappa);
        const std::string tartalom = "dolgozok " + std::to_string(kor);
        test::writeFile(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), tartalom);
        ASSERT_TRUE(test::parhuzamosan(kMasolok, [&](int p) {
            if (!AutomentMasolat("DOLGADAT", "DTA"))
                throw std::runtime_error("copy " + std::to_string(p) + " not taken");
        }));
        std::set<std::string> nevek;
        for (const auto& f : std::filesystem::directory_iterator(mappa)) {
            nevek.insert(f.path().filename().string());
            EXPECT_EQ(test::readFile(f.path().string()), tartalom) << f.path();
        }
        EXPECT_EQ(nevek, (std::set<std::string>{"DOLGADAT.001", "DOLGADAT.002", "DOLGADAT.003",
                                                "DOLGADAT.004"}));
        if (HasFailure()) return;
    }
}

// The moment between one workstation's look for the folder and its making it
// is short: many workstations, many rounds, each of them making the folder.
TEST_F(AutomentTobbPeldany, AFolderAnotherWorkstationMakesMeanwhileIsNoError) {
    constexpr int kMasolok = 8, kKorok = 200;
    const std::string mappa = szintUtvonal(Szint::Y, "AUTOMENT");
    test::writeFile(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), "dolgozok");
    for (int kor = 0; kor < kKorok; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        std::filesystem::remove_all(mappa);
        ASSERT_TRUE(test::parhuzamosan(kMasolok, [&](int p) {
            if (!AutomentMasolat("DOLGADAT", "DTA"))
                throw std::runtime_error("copy " + std::to_string(p) + " not taken");
        }));
        ASSERT_EQ(std::distance(std::filesystem::directory_iterator(mappa),
                                std::filesystem::directory_iterator()),
                  kMasolok);
    }
}

}  // namespace
}  // namespace lbx
