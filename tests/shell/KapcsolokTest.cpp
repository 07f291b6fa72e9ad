// The terminal switches: --help and --version answer without the program
// going on; anything else leaves the start to the program.
#include <gtest/gtest.h>

#include <sstream>

#include "shell/startup/Kapcsolok.h"
#include "shell/startup/Programadatok.h"

namespace lbx::test {

TEST(TerminalKapcsolok, AnswersHelpAndVersionAndLeavesTheRestToTheProgram) {
    struct Eset {
        std::vector<std::string> args;
        std::optional<int> kod;
        std::string reszlet;
    };
    const std::string verzio = std::string("Lonbrix ") + VERZIOSZAM + ".";
    for (const Eset& e : {
             Eset{{"--help"}, 0, "--mesterjelszo"},
             Eset{{"--version"}, 0, verzio},
             Eset{{"-platform", "offscreen", "--version"}, 0, verzio},
             Eset{{"--mesterjelszo", "--help"}, std::nullopt, ""},
             Eset{{}, std::nullopt, ""},
             Eset{{"-platform", "offscreen"}, std::nullopt, ""},
         }) {
        std::ostringstream ki;
        EXPECT_EQ(TerminalKapcsolo(e.args, "/proc/self/exe", ki), e.kod) << ki.str();
        if (e.reszlet.empty())
            EXPECT_EQ(ki.str(), "");
        else
            EXPECT_NE(ki.str().find(e.reszlet), std::string::npos) << ki.str();
    }
    std::ostringstream sugo;
    TerminalKapcsolo({"--help"}, "", sugo);
    for (const char* k : {"--mesterjelszo", "--version", "--help"})
        EXPECT_NE(sugo.str().find(k), std::string::npos) << k;
}

TEST(TerminalKapcsolok, VersionLineCarriesTheProgramDateAndTheSourceVersion) {
    EXPECT_EQ(VerzioSor(""),
              std::string("Lonbrix ") + VERZIOSZAM + ".0000 verzió (" + FORRASKOD_VERZIO + ")");
    EXPECT_STREQ(VERZIOSZAM, "25.04");
    EXPECT_STREQ(FORRASKOD_VERZIO, "2025.4");
    EXPECT_DOUBLE_EQ(VERZIO_ERTEK, 25.04);
    EXPECT_EQ(HelyiVerzio("2025.03.07"), "25.04.0307");
}

}  // namespace lbx::test
