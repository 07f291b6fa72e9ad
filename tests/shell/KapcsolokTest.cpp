// The terminal switches: --help and --version answer without the program
// going on, a switch the program does not know is refused with the usage;
// anything else leaves the start to the program.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/startup/Kapcsolok.h"
#include "shell/startup/Programadatok.h"

namespace lbx::test {

TEST(TerminalKapcsolok, AnswersHelpAndVersionRefusesTheUnknownAndLeavesTheRestToTheProgram) {
    // One command line and its outcome. An empty code means the program should go on starting, 0
    // that the switch was answered, 2 that it was refused.
    struct Eset {
        std::vector<std::string> args;
        std::optional<int> kod;
        std::string ki;    // a piece of the standard output; empty: nothing there
        std::string hiba;  // a piece of the error output; empty: nothing there
    };
    const std::string verzio = std::string("Lonbrix ") + VERZIOSZAM + ".";
    // The whole line is judged before anything is answered: --version followed by --foo prints no
    // version but is refused. The toolkit's own switches are passed over together with their
    // value, so offscreen is not taken for an unknown word, while -platform with no value after it
    // is refused. After --mesterjelszo a --help is left to the program.
    for (const Eset& e : {
             Eset{{"--help"}, 0, "--mesterjelszo", ""},
             Eset{{"--version"}, 0, verzio, ""},
             Eset{{"-platform", "offscreen", "--version"}, 0, verzio, ""},
             Eset{{"-style=fusion", "-reverse", "--help"}, 0, "--version", ""},
             Eset{{"--mesterjelszo", "--help"}, std::nullopt, "", ""},
             Eset{{}, std::nullopt, "", ""},
             Eset{{"-platform", "offscreen"}, std::nullopt, "", ""},
             Eset{{"-h"}, 2, "", "Ismeretlen kapcsoló: -h\n"},
             Eset{{"-v"}, 2, "", "Ismeretlen kapcsoló: -v\n"},
             Eset{{"--foo"}, 2, "", "Ismeretlen kapcsoló: --foo\n"},
             Eset{{"--version", "--foo"}, 2, "", "Ismeretlen kapcsoló: --foo\n"},
             Eset{{"--mesterjelszo", "-x"}, 2, "", "Ismeretlen kapcsoló: -x\n"},
             Eset{{"ceg.zip"}, 2, "", "Ismeretlen kapcsoló: ceg.zip\n"},
             Eset{{"-platform"}, 2, "", "Ismeretlen kapcsoló: -platform\n"},
         }) {
        SCOPED_TRACE(testing::PrintToString(e.args));
        std::ostringstream ki, hiba;
        EXPECT_EQ(TerminalKapcsolo(e.args, "/proc/self/exe", ki, hiba), e.kod);
        // Both streams obey the same rule, so an answer that also writes to the error output, or a
        // refusal that also writes to the standard one, fails.
        for (auto [szoveg, resz] : {std::pair{ki.str(), e.ki}, std::pair{hiba.str(), e.hiba}}) {
            if (resz.empty())
                EXPECT_EQ(szoveg, "");
            else
                EXPECT_NE(szoveg.find(resz), std::string::npos) << szoveg;
        }
        // The usage goes to the error output together with the refusal.
        if (!e.hiba.empty())
            EXPECT_NE(hiba.str().find("Használat: Lonbrix2025"), std::string::npos);
    }
    std::ostringstream sugo, semmi;
    TerminalKapcsolo({"--help"}, "", sugo, semmi);
    for (const char* k : {"--mesterjelszo", "--version", "--help"})
        EXPECT_NE(sugo.str().find(k), std::string::npos) << k;
}

TEST(TerminalKapcsolok, VersionLineCarriesTheProgramDateAndTheSourceVersion) {
    // Without a program file there is no date, and month and day become 0000.
    EXPECT_EQ(VerzioSor(""),
              std::string("Lonbrix ") + VERZIOSZAM + ".0000 verzió (" + FORRASKOD_VERZIO + ")");
    // The text, the source version and the number are pinned side by side, so raising one of them
    // alone is noticed.
    EXPECT_STREQ(VERZIOSZAM, "25.04");
    EXPECT_STREQ(FORRASKOD_VERZIO, "2025.4");
    EXPECT_DOUBLE_EQ(VERZIO_ERTEK, 25.04);
    EXPECT_EQ(HelyiVerzio("2025.03.07"), "25.04.0307");
}

}  // namespace lbx::test
