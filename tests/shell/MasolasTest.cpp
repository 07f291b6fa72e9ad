// Copying the posting settings, the form-filling program's folder and the
// mail settings from the open company to the chosen ones.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/Globalis.h"
#include "core/files/SMTPjelszo.h"
#include "core/records/Beallitasrekordok.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/settings/Masolas.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

// A company with the three fields the copying looks at: code for the rights, folder for the
// target, name for the list.
ZorqYtype ceg(int kod, const std::string& konyvt, const std::string& nev) {
    ZorqYtype r{};
    r.cegkod = kod;
    r.konyvt.set(konyvt);
    r.nev.set(nev);
    return r;
}

// The bytes of n settings records whose codes start with the given letter: 2 and 'S' give S0 and
// S1. Letter and count together make each company's file different, and equal arguments must give
// equal bytes, since the tests build the expected content again with a second call.
std::string kontRekordok(int n, char jel) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        KONTtype r{};
        r.Jogcim.set(std::string(1, jel) + std::to_string(i));
        r.Nev.set("Jogcím " + std::to_string(i));
        s.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return s;
}

class Masolas : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv("SAJAT");
        KezeloKod = 1;
        // The tick lists in the tests follow this order: 0 is the open company SAJAT, then BETA,
        // GAMMA and DELTA. A tick list may be shorter than this one; companies beyond its end
        // count as not ticked.
        cegek = {ceg(100, "SAJAT", "Saját Kft."), ceg(200, "BETA", "Béta Bt."),
                 ceg(300, "GAMMA", "Gamma Zrt."), ceg(400, "DELTA", "Delta Kft.")};
    }
    std::string adat(const std::string& rest) { return *dir / ("adat/" + rest); }
    std::vector<ZorqYtype> cegek;
};

}  // namespace

TEST_F(Masolas, ListLinesPadTheFolderToEight) {
    // Two letters, six blanks of padding and one separating blank put the name in the tenth
    // column; the ten-letter folder below ends up cut to eight.
    EXPECT_EQ(MasolasListaSor(ceg(1, "AB", "Árvíz Kft.")), "AB       Árvíz Kft.");
    EXPECT_EQ(MasolasListaSor(ceg(1, "HOSSZUNEV1", "X")), "HOSSZUNE X");
}

TEST_F(Masolas, PostingSettingsBecomeByteIdenticalAndTheOpenCompanyIsNeverATarget) {
    const std::string forras = kontRekordok(3, 'S');
    test::writeFile(adat("SAJAT/2025/KONT2025.DTA"), forras);
    // Five records against three in the source: if the target were overwritten without being
    // shortened, two old records would stay at its end.
    test::writeFile(adat("BETA/2025/KONT2025.DTA"), kontRekordok(5, 'B'));  // longer
    test::makeFolders(adat("GAMMA"));                                       // no year folder
    test::writeFile(adat("DELTA/2025/KONT2025.DTA"), kontRekordok(1, 'D'));

    ui->expectAsk("Egészen biztosan másolhatom?", true);
    ui->expectAskYes("GAMMA/2025 könyvtár nem létezik! Létrehozzam?", true);
    ui->expectMessage("2025 könyvtár létrehozva");
    ui->expectMessage("A másolás megtörtént.");
    // Mode 1 copies the posting settings. SAJAT is ticked too but is the source itself, and DELTA
    // is not ticked, so both must keep their content.
    MasolasRendben(1, cegek, {true, true, true, false}, "");

    EXPECT_EQ(test::readFile(adat("BETA/2025/KONT2025.DTA")), forras);
    EXPECT_EQ(test::readFile(adat("GAMMA/2025/KONT2025.DTA")), forras);
    EXPECT_EQ(test::readFile(adat("DELTA/2025/KONT2025.DTA")), kontRekordok(1, 'D'));
    EXPECT_EQ(test::readFile(adat("SAJAT/2025/KONT2025.DTA")), forras);
}

TEST_F(Masolas, ACompanySkippedInThePostingCopyIsNamed) {
    test::writeFile(adat("SAJAT/2025/KONT2025.DTA"), kontRekordok(2, 'S'));
    // Refusing the new folder skips this company without counting as a failure; the closing
    // message has to name it, and no folder may be left behind.
    ui->expectAskYes("BETA/2025 könyvtár nem létezik! Létrehozzam?", false);
    ui->expectMessage("A másolás megtörtént, kivéve ezeket a cégeket: BETA.");
    MasolasCegekbe(cegek, {false, true});
    EXPECT_FALSE(folderExists(adat("BETA")));

    ui->expectMessage("A másolás megtörtént.");  // only the open company checked
    MasolasCegekbe(cegek, {true});
}

TEST_F(Masolas, TheFormFillingFolderIsWrittenWithItsSeparatorAndCounted) {
    test::makeFolders(*dir / "prog/BETA");
    test::makeFolders(*dir / "prog/DELTA");
    // This folder name leads out of the program folder: ABEVUTV.TXT would land directly under the
    // test's root, which is checked below.
    cegek.push_back(ceg(500, "..", "Rossz mappa"));
    ui->expectMessage("A másolás 2 cégbe megtörtént.");  // GAMMA has no folder here
    // Of the five ticked companies the open one, GAMMA and the one named with dots drop out,
    // leaving BETA and DELTA, hence the 2 in the message. The folders are looked for under prog
    // here, not under adat.
    UtvonalMasolas(cegek, {true, true, true, true, true}, "C:\\ANYK");
    EXPECT_EQ(test::readFile(*dir / "prog/BETA/ABEVUTV.TXT"), "C:\\ANYK\\\r\n");
    EXPECT_EQ(test::readFile(*dir / "prog/DELTA/ABEVUTV.TXT"), "C:\\ANYK\\\r\n");
    EXPECT_FALSE(fileExists(*dir / "prog/SAJAT/ABEVUTV.TXT"));
    EXPECT_FALSE(fileExists(*dir / "ABEVUTV.TXT"));

    ui->expectMessage("A másolás 1 cégbe megtörtént.");
    // A path that already ends in a separator gets no second one. The file is in the code page, so
    // it is converted back before the comparison.
    UtvonalMasolas(cegek, {false, true}, "D:\\Program Files\\ÁNYK\\");
    EXPECT_EQ(toUtf8(test::readFile(*dir / "prog/BETA/ABEVUTV.TXT")),
              "D:\\Program Files\\ÁNYK\\\r\n");

    // With just the open company ticked nothing is written, and the message says 0.
    ui->expectMessage("A másolás 0 cégbe megtörtént.");
    UtvonalMasolas(cegek, {true}, "C:\\ANYK");
}

TEST_F(Masolas, NoModeWritesIntoACompanyTheOperatorMayNotEnter) {
    // Sources and target folders are all prepared, so that the missing right is the one thing that
    // can stop a copy.
    test::writeFile(adat("SAJAT/EMC2.DTA"), std::string(276, '\x5A'));
    test::writeFile(adat("SAJAT/2025/KONT2025.DTA"), kontRekordok(2, 'S'));
    for (const char* f : {"BETA/2025", "GAMMA/2025"}) test::makeFolders(adat(f));
    for (const char* f : {"prog/BETA", "prog/GAMMA"}) test::makeFolders(*dir / f);
    // Right 0 is access: operator 1 may not enter company 300, which is GAMMA.
    KezeloJogBeallitas(1, 300, 0, false);

    struct Mod {
        int mit;
        std::string beta, gamma;  // the target files of the two companies
    };
    const Mod modok[] = {
        {1, adat("BETA/2025/KONT2025.DTA"), adat("GAMMA/2025/KONT2025.DTA")},
        {2, *dir / "prog/BETA/ABEVUTV.TXT", *dir / "prog/GAMMA/ABEVUTV.TXT"},
        {3, adat("BETA/EMC2.DTA"), adat("GAMMA/EMC2.DTA")},
    };
    // The first round ticks both companies: one forbidden target stops the whole copy, so BETA
    // gets nothing either. The second ticks BETA alone and must succeed, which shows that the
    // first failed because of the right and not for lack of a source.
    for (const Mod& m : modok) {
        SCOPED_TRACE(m.mit);
        ui->expectAsk("Egészen biztosan másolhatom?", true);
        ui->expectMessage("Nincs joga ezekhez: GAMMA. A másolás nem történt meg.");
        MasolasRendben(m.mit, cegek, {false, true, true}, "C:\\ANYK");
        // Asked in each round, so an expected message that did not come is reported under its own
        // mode.
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_FALSE(fileExists(m.beta));
        EXPECT_FALSE(fileExists(m.gamma));

        ui->expectAsk("Egészen biztosan másolhatom?", true);
        // Just the beginning, because the modes end the sentence differently; the path copy puts
        // the number of companies into it.
        ui->expectMessage("A másolás");
        MasolasRendben(m.mit, cegek, {false, true}, "C:\\ANYK");
        EXPECT_TRUE(fileExists(m.beta));
    }
}

TEST_F(Masolas, AFailedMailCopyIsReportedAndTheRestIsNotTouched) {
    test::writeFile(adat("SAJAT/EMC2.DTA"), std::string(276, '\1'));
    test::makeFolders(adat("GAMMA"));
    ui->expectAskYes("BETA könyvtár nem létezik! Létrehozzam?", false);
    ui->expectMessage("A másolás \"" + adat("BETA") + "\" könyvtárba meghiúsult!");
    ui->expectMessage("A másolás nem történt meg minden kijelölt cégbe!");
    // Unlike the posting copy, a refused folder counts as a failure here and ends the run: GAMMA
    // comes after BETA and gets no file although its folder exists.
    MailBeallitasMasolas(cegek, {false, true, true});
    EXPECT_FALSE(fileExists(adat("GAMMA/EMC2.DTA")));

    ui->expectAsk("Egészen biztosan másolhatom?", false);  // No: nothing at all
    MasolasRendben(3, cegek, {false, false, true}, "");
    EXPECT_FALSE(fileExists(adat("GAMMA/EMC2.DTA")));
}

// The sealed password opens only with its side file: it travels with EMC2.DTA.
TEST_F(Masolas, TheMailCopyTakesThePasswordsSideFileAlong) {
    test::writeFile(adat("SAJAT/EMC2.DTA"), std::string(276, '\1'));
    // Filled with another byte than EMC2.DTA, so that one file copied in place of the other would
    // show.
    test::writeFile(adat(std::string("SAJAT/") + SMTP_JELSZO_FAJL), std::string(28, '\2'));
    test::makeFolders(adat("BETA"));
    ui->expectMessage("A másolás megtörtént.");
    MailBeallitasMasolas(cegek, {false, true});
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(test::readFile(adat(std::string("BETA/") + SMTP_JELSZO_FAJL)), std::string(28, '\2'));
    // The copies are the owner's only, as the originals.
    for (const std::string& f :
         {std::string("BETA/EMC2.DTA"), std::string("BETA/") + SMTP_JELSZO_FAJL})
        EXPECT_EQ(std::filesystem::status(adat(f)).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << f;
}
