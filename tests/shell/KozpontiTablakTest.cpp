// Installing the shipped central tables into the program folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/Katalogus.h"
#include "platform/Paths.h"
#include "shell/startup/KozpontiTablak.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

namespace fs = std::filesystem;

// Plays the shipped tables in a folder of their own and installs them into the program folder.
class KozpontiTablak : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        forras = *dir / "share/lonbrix/2025";
        // Each shipped table holds its own name after a mark, so a copied file can be told from
        // the user's and from a mixed-up one. FEORTABL.DTA is shipped empty.
        for (const std::string& nev : kozpontiTablaNevek("2025"))
            writeFile(pathJoin({forras, nev}), nev == "FEORTABL.DTA" ? "" : "uj:" + nev);
        // A full hour back, so that the comparison does not depend on how finely the file system
        // keeps times.
        regi = fs::last_write_time(pathJoin({forras, "JOGC2025.DTA"})) - std::chrono::hours(1);
    }
    std::string P(const std::string& nev) const { return pathJoin({ProgramKonyvtar, nev}); }
    std::vector<std::string> telepites() {
        return KozpontiTablakTelepitese(forras, ProgramKonyvtar, "2025");
    }
    std::string forras;
    fs::file_time_type regi;
};

TEST_F(KozpontiTablak, MissingTablesAreCopiedWithTheShippedTime) {
    EXPECT_EQ(telepites(), kozpontiTablaNevek("2025"));
    EXPECT_EQ(readFile(P("BT442025.DTA")), "uj:BT442025.DTA");
    EXPECT_EQ(fs::last_write_time(P("KONT2025.DTA")),
              fs::last_write_time(pathJoin({forras, "KONT2025.DTA"})));
    // The copies carry the shipped time, so a second run finds none of them older. The empty
    // FEORTABL.DTA is not copied again either, as the shipped one has nothing to fill it with.
    EXPECT_TRUE(telepites().empty());
}

TEST_F(KozpontiTablak, PresentTablesAreReplacedOnlyWhenOlderOrEmpty) {
    struct Eset {
        const char* nev;
        std::string tartalom;
        bool regebbi;
        std::string marad;
    } esetek[] = {
        {"JOGC2025.DTA", "sajat", false, "sajat"},                   // as new: kept
        {"BT012025.DTA", "sajat", true, "uj:BT012025.DTA"},          // older: replaced
        {"BT022025.DTA", "", false, "uj:BT022025.DTA"},              // empty: filled
        {"FEORTABL.DTA", "a felhasználóé", true, "a felhasználóé"},  // shipped empty: kept
    };
    for (const Eset& e : esetek) {
        writeFile(P(e.nev), e.tartalom);
        // Set after the content, because writing the file would renew its time.
        fs::last_write_time(P(e.nev), e.regebbi ? regi : fs::file_time_type::clock::now());
    }
    telepites();
    for (const Eset& e : esetek) EXPECT_EQ(readFile(P(e.nev)), e.marad) << e.nev;
}

TEST_F(KozpontiTablak, ShippedFolderLiesBesideTheProgramsFolder) {
    // The program's name and its bin folder are dropped, then share/lonbrix and the year are
    // added. An empty program path gives an empty folder.
    EXPECT_EQ(szallitottTablakKonyvtara("/opt/lbx/bin/Lonbrix2025", "2025"),
              "/opt/lbx/share/lonbrix/2025");
    EXPECT_EQ(szallitottTablakKonyvtara("", "2025"), "");
    // A missing source folder is no error: nothing is installed and the list is empty.
    EXPECT_TRUE(KozpontiTablakTelepitese(*dir / "nincs", ProgramKonyvtar, "2025").empty());
    EXPECT_FALSE(fs::exists(P("JOGC2025.DTA")));
}

}  // namespace
}  // namespace lbx::test
