// The year lock within one copy: the description a killed restore left
// refuses the writes of the year's files (the year folder and the company
// folder) and no others; a restore of this copy writes the year under its
// own lock and empties the description when the year is whole.
#include <gtest/gtest.h>

#include "core/files/EvZar.h"
#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

const char* const LEIRAS = "a(z) Próba Kft cég 2025. évének visszatöltése";

class EvZarTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
    }
    // Appends one record to the file; the refusal's text, empty when written.
    static std::string iras(const std::string& ut) {
        RecordFile f(4);
        f.assign(ut);
        try {
            if (f.tryOpen() != IOEredmeny::Rendben && !f.create()) return "nem nyitható";
            f.append("abcd");
        } catch (const EvZarHiba& h) {
            return h.uzenet();
        }
        return {};
    }
};

TEST_F(EvZarTeszt, AnInterruptedRestoreRefusesWritesOfTheYearOnly) {
    writeFile(szintUtvonal(Szint::Y, "A.DTA"), "");
    writeFile(szintUtvonal(Szint::C, "B.DTA"), "");
    writeFile(szintUtvonal(Szint::C, "EVZAR2025.LCK"), LEIRAS);
    EXPECT_EQ(evZarLeiras(), LEIRAS);
    for (const char* n : {"A.DTA", "UJ.DTA"})
        EXPECT_EQ(iras(szintUtvonal(Szint::Y, n)), evZarMegszakadtSzoveg(LEIRAS)) << n;
    EXPECT_EQ(iras(szintUtvonal(Szint::C, "B.DTA")), evZarMegszakadtSzoveg(LEIRAS));
    EXPECT_FALSE(fileExists(szintUtvonal(Szint::Y, "UJ.DTA")));
    // The program folder and the data folder are no year's files.
    EXPECT_EQ(iras(pathJoin({ProgramKonyvtar, "P.DTA"})), "");
    EXPECT_EQ(iras(pathJoin({MunkaKonyvtar, "D.DTA"})), "");
    // Another company's year is not this one.
    makeFolders(pathJoin({MunkaKonyvtar, "MASIK", "2025"}));
    EXPECT_EQ(iras(pathJoin({MunkaKonyvtar, "MASIK", "2025", "A.DTA"})), "");

    EvKizaras(LEIRAS).kesz();  // as the opening does once the year is settled
    EXPECT_EQ(iras(szintUtvonal(Szint::Y, "A.DTA")), "");
    EXPECT_EQ(readFile(szintUtvonal(Szint::Y, "A.DTA")), "abcd");
}

TEST_F(EvZarTeszt, ARestoreWritesTheYearUnderItsOwnLockAndLeavesItEmptyWhenWhole) {
    {
        EvKizaras zar(LEIRAS);
        ASSERT_TRUE(zar.megvan());
        EXPECT_EQ(zar.elozo(), "");
        EXPECT_EQ(evZarLeiras(), LEIRAS);
        EXPECT_EQ(iras(szintUtvonal(Szint::Y, "A.DTA")), "");
        {
            const EvIras iro;  // nested in the restore's own hold
        }
        zar.kesz();
        EXPECT_EQ(evZarLeiras(), "");
    }
    {
        // Left without kesz(), as by a kill: the next hold finds it.
        EvKizaras zar(LEIRAS);
    }
    EXPECT_EQ(iras(szintUtvonal(Szint::Y, "A.DTA")), evZarMegszakadtSzoveg(LEIRAS));
    EvKizaras zar("");
    EXPECT_EQ(zar.elozo(), LEIRAS);
    EXPECT_EQ(evZarLeiras(), LEIRAS);  // the finishing keeps the words
    zar.kesz();
    EXPECT_EQ(iras(szintUtvonal(Szint::Y, "A.DTA")), "");
}

}  // namespace
}  // namespace lbx::test
