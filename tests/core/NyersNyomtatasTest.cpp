#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/print/NyersNyomtatas.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;
using lbx::test::readFile;
using lbx::test::writeFile;

namespace {

const std::string ESC = "\x1b";

std::string osszes(std::string_view fajl, const NyersBeallitas& b) {
    std::string out;
    for (const std::string& d : NyersDarabok(fajl, b)) out += d;
    return out;
}

NyersBeallitas epson() {
    NyersBeallitas b;
    b.hp = false;
    return b;
}

class NyersNyomtatasTeszt : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        writeFile(NyomtatFile.path(), kFajl);
    }
    std::string wnyomtat() { return readFile(pathJoin({ProgramKonyvtar, "wnyomtat.txt"})); }
    static inline const std::string kFajl = "\x01Total\x02\r\n\x07\x0c";
};

}  // namespace

TEST(NyersDarabok, EscapeSequencesOfBothPrinterFamilies) {
    struct Eset {
        unsigned char jelzo;
        std::string epson, hp;
    };
    const Eset esetek[] = {
        {1, ESC + "E", ESC + "(s4B"},  {2, ESC + "F", ESC + "(s0B"},   {3, "\x0f", ESC + "(s18H"},
        {4, "\x12", ESC + "&k0S"},     {6, ESC + "M", ESC + "&k4S"},   {7, ESC + "P", ESC + "&k0S"},
        {8, ESC + "W1", ESC + "(s5H"}, {9, ESC + "W0", ESC + "(s10H"}, {5, "", ""},
    };
    for (const Eset& e : esetek) {
        std::string sor = std::string(1, char(e.jelzo)) + "x";
        NyersBeallitas hp;
        EXPECT_EQ(osszes(sor, epson()), e.epson + "x\r\n") << int(e.jelzo);
        EXPECT_EQ(osszes(sor, hp), e.hp + "x\r\n") << int(e.jelzo);
    }
}

TEST(NyersDarabok, LinesPagesBoxesAndEscapes) {
    // a report line with bold Total: ESC E, Total, ESC F, CR LF, each a send of its own
    EXPECT_EQ(NyersDarabok("\x01Total\x02\r\n", epson()),
              (std::vector<std::string>{ESC + "E", "Total", ESC + "F", "\r\n"}));
    // page break followed by the next page's first line; box bytes dropped;
    // the font-size escape is plain text here
    const std::string f =
        "a\x14\x1b"
        "b\r\n\x07\x0c"
        "\x07 Fej\r\n\\\\FONTSIZE=08\\x\r\n\x07\x0c";
    EXPECT_EQ(osszes(f, epson()), "ab\r\n" + ESC + "P\x0c" + ESC + "P Fej\r\n" +
                                      "\\\\FONTSIZE=08\\x\r\n" + ESC + "P\x0c\r\n");
    // only page 2 of three, ending with its form feed
    const std::string harom =
        "egy\r\n\x07\x0c"
        "ketto\r\n\x07\x0c"
        "harom\r\n\x07\x0c";
    NyersBeallitas b = epson();
    b.egyOldal = true;
    b.oldal = 2;
    EXPECT_EQ(osszes(harom, b), "ketto\r\n" + ESC + "P\x0c\r\n");
    EXPECT_EQ(osszes("", b), "");
}

// In code page 852 every character has its own code; the 437 re-coding
// changes only the Hungarian letters.
TEST(NyersDarabok, EveryCharacterIn852HungarianLettersIn437) {
    const std::string sor = fromUtf8("ÁÉÍÓÖŐÚÜŰáéíóöőúüű ä§×Ł\r\n");
    NyersBeallitas b;
    EXPECT_EQ(osszes(sor, b),
              "\xB5\x90\xD6\xE0\x99\x8A\xE9\x9A\xEB\xA0\x82\xA1\xA2\x94\x8B\xA3\x81\xFB"
              " \x84\xF5\x9E\x9D\r\n");
    b.cp437 = true;
    EXPECT_EQ(osszes(sor, b),
              "A\x90IO\x99\x99U\x9A\x9A\xA0\x82i\xA2\x94\x94\xA3\x81\x81"
              " \xE4\xA7\xD7\xA3\r\n");
}

TEST_F(NyersNyomtatasTeszt, PortDevicePathIsWrittenAndNoWindowsPrintingFollows) {
    const std::string eszkoz = *dir / "lp0";
    writeFile(eszkoz, "regi tartalom, hosszabb");
    installSettings().set(setting::LPT2, eszkoz);
    NyersBeallitas b = epson();
    b.port = 1;
    EXPECT_FALSE(NyersNyomtatas(b));
    EXPECT_EQ(readFile(eszkoz), ESC + "ETotal" + ESC + "F\r\n" + ESC + "P\x0c\r\n");
    EXPECT_FALSE(fileExists(pathJoin({ProgramKonyvtar, "wnyomtat.txt"})));
}

TEST_F(NyersNyomtatasTeszt, UnreachablePortFallsBackSilentlyToTheFileAndWindows) {
    struct Eset {
        const char* lpt1;
        int port;
    };
    const Eset esetek[] = {
        {nullptr, 0},             // not set
        {"/nincs/ilyen/lp0", 0},  // device missing: not created
        {"nincs-ilyen-sor", 0},   // a queue, but no lp on this machine
        {nullptr, 2},             // the file target itself
    };
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", dir->path().c_str(), 1);
    for (const Eset& e : esetek) {
        installSettings().set(setting::LPT1, e.lpt1 ? e.lpt1 : "");
        NyersBeallitas b;
        b.port = e.port;
        EXPECT_TRUE(NyersNyomtatas(b)) << (e.lpt1 ? e.lpt1 : "");
        EXPECT_EQ(wnyomtat(), ESC + "(s4BTotal" + ESC + "(s0B\r\n" + ESC + "&k0S\x0c\r\n");
        std::remove(pathJoin({ProgramKonyvtar, "wnyomtat.txt"}).c_str());
    }
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(fileExists("/nincs/ilyen/lp0"));
}

TEST_F(NyersNyomtatasTeszt, WriteErrorAsksToGoOnAndNoStops) {
    installSettings().set(setting::LPT1, "/dev/full");
    ui->expectAsk("Nyomtató hiba! Folytassam?", true)
        .expectAsk("Nyomtató hiba! Folytassam?", false);
    EXPECT_FALSE(NyersNyomtatas(NyersBeallitas{}));
    EXPECT_TRUE(ui->done());
}

TEST_F(NyersNyomtatasTeszt, PrintQueueGetsTheJobThroughLpRaw) {
    const std::string bin = *dir / "bin";
    const std::string args = *dir / "args.txt", adat = *dir / "adat.bin";
    writeFile(pathJoin({bin, "lp"}),
              "#!/bin/sh\necho \"$@\" > '" + args + "'\ncat > '" + adat + "'\n");
    ::chmod(pathJoin({bin, "lp"}).c_str(), 0755);
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":" + path).c_str(), 1);
    installSettings().set(setting::LPT1, "-dkassza");  // would be an option of lp: refused
    EXPECT_TRUE(NyersNyomtatas(epson()));
    EXPECT_FALSE(fileExists(args));
    installSettings().set(setting::LPT1, "kassza_nyomtato");
    EXPECT_FALSE(NyersNyomtatas(epson()));
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(readFile(args), "-d kassza_nyomtato -o raw\n");
    EXPECT_EQ(readFile(adat), ESC + "ETotal" + ESC + "F\r\n" + ESC + "P\x0c\r\n");
}
