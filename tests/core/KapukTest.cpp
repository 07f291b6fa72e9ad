#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "platform/Clock.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Secrets.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {
class Kapuk : public test::AdatTeszt {};
std::string maiKod() { return std::to_string(napiEngedelykod(2025, 3, 14)); }
}  // namespace

TEST_F(Kapuk, PermissionCodeCancelWrongEmptyAndRight) {
    struct Eset {
        std::optional<std::string> beirt;
        const char* uzenet;
        bool eredmeny;
    };
    const Eset esetek[] = {
        {std::nullopt, "Hozzáférés megtagadva", false},
        {std::string(""), "Hibás kód", false},
        {std::string("123"), "Hibás kód", false},
        {maiKod(), nullptr, true},
        {" " + maiKod().substr(0, 3) + "'" + maiKod().substr(3), nullptr, true},
    };
    for (const auto& e : esetek) {
        ui->expectSecret("Kérem adja meg az engedélykódot:", e.beirt);
        if (e.uzenet) ui->expectMessage(e.uzenet);
        EXPECT_EQ(EngedelykodKeres(), e.eredmeny) << e.beirt.value_or("<mégse>");
    }
}

TEST_F(Kapuk, CodesDependOnTheInstallationSecret) {
    std::string kod = maiKod();
    installSettings().set(setting::KodTitok, "masik titok");
    ui->expectSecret("engedélykód", kod).expectMessage("Hibás kód");
    EXPECT_FALSE(EngedelykodKeres());
}

TEST_F(Kapuk, DeveloperEnvironmentIsOnlyTheSettingAndOpensWithoutTheCode) {
    MunkaKonyvtar = "/tmp/FEJLESZTES/adat";
    EXPECT_FALSE(FejlesztoiKornyezet());
    ui->expectSecret("engedélykód", std::nullopt).expectMessage("Hozzáférés megtagadva");
    EXPECT_FALSE(EngedelykodKeres());
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    EXPECT_TRUE(FejlesztoiKornyezet());
    EXPECT_TRUE(EngedelykodKeres());  // nothing asked
    EXPECT_TRUE(ui->done()) << ui->report();
}

// `--mesterjelszo` rewrites the settings file while the program runs: the
// password it set counts without a restart, and one it removed no longer.
TEST_F(Kapuk, MasterPasswordSetWhileRunningCountsAtOnce) {
    const std::string f = pathJoin({ProgramKonyvtar, "TELEPITES.TXT"});
    test::writeFile(f, "UgyfelKod=5\n");
    ASSERT_TRUE(installSettings().load(f));
    EXPECT_FALSE(MesterJelszoTeszt("Mester12"));

    auto parancs = [&](const std::string& hash) {
        InstallSettings masik;
        ASSERT_TRUE(masik.load(f));
        masik.set(setting::MesterJelszo, hash);
        ASSERT_TRUE(masik.save());
    };
    parancs(hashPassword("Mester12", 1000));
    EXPECT_TRUE(MesterJelszoTeszt("Mester12"));
    EXPECT_EQ(mesterJelszoTalalat("Mester12"), MesterTalalat::MesterJelszo);
    parancs("");
    EXPECT_FALSE(MesterJelszoTeszt("Mester12"));
}

TEST_F(Kapuk, MasterPasswordAndForgottenPasswordCode) {
    EXPECT_FALSE(MesterJelszoTeszt(""));  // no master password set: nothing lets in
    installSettings().set(setting::MesterJelszo, hashPassword("Mester12", 1000));
    EXPECT_TRUE(MesterJelszoTeszt("Mester12"));
    EXPECT_FALSE(MesterJelszoTeszt("mester12"));
    EXPECT_FALSE(MesterJelszoTeszt(""));
    std::string kod = std::to_string(napiJelszoKod(2025, 3, 14));
    EXPECT_EQ(mesterJelszoTalalat(kod), MesterTalalat::ElfelejtettJelszo);
    EXPECT_EQ(mesterJelszoTalalat("Mester12"), MesterTalalat::MesterJelszo);
    setFixedNow(DateTime{2025, 3, 15, 0, 0, 0});
    EXPECT_FALSE(MesterJelszoTeszt(kod));
}

TEST_F(Kapuk, ConfirmationAndTimeText) {
    ui->expectAsk("Biztosan ezt szeretné?", false).expectAsk("Biztosan ezt szeretné?", true);
    EXPECT_FALSE(BiztosanKerdes());
    EXPECT_TRUE(BiztosanKerdes());
    EXPECT_EQ(IdoSzoveg(), "09:05:07");
}

TEST_F(Kapuk, UpdateSwitches) {
    EXPECT_FALSE(AutomataFrissites());
    test::writeFile(pathJoin({MunkaKonyvtar, "automatafrissites.dta"}), "");
    EXPECT_TRUE(AutomataFrissites());
    EXPECT_TRUE(InternetHibaRendben());
    std::string p = pathJoin({ProgramKonyvtar, "inthiba.dta"});
    test::writeFile(p, std::string("\x02\0\0\0", 4));
    EXPECT_TRUE(InternetHibaRendben());
    test::writeFile(p, std::string("\x03\0\0\0", 4));
    EXPECT_FALSE(InternetHibaRendben());
    test::writeFile(p, "x");
    EXPECT_ANY_THROW(InternetHibaRendben());
}

TEST_F(Kapuk, CustomerSpecificSpreadsheetExport) {
    EXPECT_FALSE(EgyediXLSugyfel());
    installSettings().set(setting::EgyediXLSugyfelKodok, "17,42");
    UgyfelKod = 42;
    EXPECT_TRUE(EgyediXLSugyfel());
    UgyfelKod = 4;
    EXPECT_FALSE(EgyediXLSugyfel());
}
