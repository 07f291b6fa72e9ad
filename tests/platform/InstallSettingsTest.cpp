// The installation file: written for its owner only through a side file, and
// never replaced when it cannot be read or is not sound.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/InstallSettings.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

// Checks how `InstallSettings` loads, completes and rewrites its file, each test in a temporary
// folder of its own. A load takes the text, refuses it with a reason in `error()` if it is
// unsound, and otherwise makes the secrets that are absent; these go to the file at once, or with
// `SecretsWrite::later` when `writeMadeSecrets()` is called. `madeAtLoad()` tells which ones the
// latest load made. The tests compare file bytes, permission bits and the number of entries in the
// folder, so a leftover side file or a changed line shows up.
mode_t modeOf(const std::string& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
}

// Counts every entry, folders too. A result of 1 after a write means that the settings file stands
// alone.
std::size_t filesIn(const std::string& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

// 49 characters, the length a load demands of JelszoKulcs; a shorter key would be refused before
// the point under test.
const std::string kKulcs(49, 'k');

}  // namespace

TEST(InstallSettings, WrittenForItsOwnerOnlyAtTheFirstStartAndAfterEveryRewrite) {
    test::TempDir d;
    const std::string f = d / "TELEPITES.TXT";
    InstallSettings s;
    // The file does not exist yet, and that is no error: the load makes the secrets and creates
    // the file.
    ASSERT_TRUE(s.load(f)) << s.error();
    EXPECT_EQ(modeOf(f), 0600u);
    EXPECT_EQ(s.get(setting::JelszoKulcs).size(), 49u);
    EXPECT_FALSE(s.get(setting::KodTitok).empty());
    EXPECT_EQ(s.get(setting::LevelTitok).size(), 49u);
    EXPECT_TRUE(s.madeAtLoad(setting::LevelTitok));
    EXPECT_EQ(filesIn(d.path()), 1u);  // no side file left behind

    s.set(setting::KonyveloCegNev, "Minta Kft.");
    ASSERT_TRUE(s.save());
    EXPECT_EQ(modeOf(f), 0600u);
    EXPECT_EQ(filesIn(d.path()), 1u);
    // A second object has nothing in memory, so what it returns must have come from the file.
    InstallSettings again;
    ASSERT_TRUE(again.load(f)) << again.error();
    EXPECT_EQ(again.get(setting::KonyveloCegNev), "Minta Kft.");
    EXPECT_EQ(again.get(setting::JelszoKulcs), s.get(setting::JelszoKulcs));

    EXPECT_EQ(again.get(setting::LevelTitok), s.get(setting::LevelTitok));
    EXPECT_FALSE(again.madeAtLoad(setting::LevelTitok));

    // A file an earlier version left open to everyone is closed, its text
    // kept; its first start with this version adds the mail settings' secret
    // and keeps the older key.
    const std::string old = "JelszoKulcs=" + kKulcs + "\nKodTitok=titok\nUgyfelKod=17\n";
    test::writeFile(f, old);
    ASSERT_EQ(::chmod(f.c_str(), 0644), 0);
    // Loads into an object that already holds settings. The new file has no LevelTitok, so a fresh
    // one must be made; the check against `s` below shows that the value of the earlier load was
    // not carried over.
    ASSERT_TRUE(again.load(f)) << again.error();
    EXPECT_EQ(modeOf(f), 0600u);
    const std::string titok = again.get(setting::LevelTitok);
    EXPECT_EQ(titok.size(), 49u);
    EXPECT_NE(titok, s.get(setting::LevelTitok));
    // Byte for byte the old text plus one line at the end: neither order nor contents of the older
    // settings change.
    EXPECT_EQ(test::readFile(f), old + "LevelTitok=" + titok + "\n");
    EXPECT_TRUE(again.madeAtLoad(setting::LevelTitok));
    EXPECT_FALSE(again.madeAtLoad(setting::JelszoKulcs));
    EXPECT_EQ(again.get(setting::JelszoKulcs), kKulcs);
    EXPECT_EQ(again.getInt(setting::UgyfelKod), 17);
    // The secret is now in the file, so the mark for made secrets must be cleared by this load and
    // the value stay the same.
    ASSERT_TRUE(again.load(f)) << again.error();
    EXPECT_FALSE(again.madeAtLoad(setting::LevelTitok));
    EXPECT_EQ(again.get(setting::LevelTitok), titok);
}

// A start that may not write yet keeps the secrets it made in memory; they
// reach the file when the start writes them, once.
TEST(InstallSettings, SecretsMadeForLaterAreWrittenOnlyWhenAsked) {
    test::TempDir d;
    const std::string f = d / "TELEPITES.TXT";
    InstallSettings s;
    // Succeeds with the secrets usable from memory although nothing is on disk: the folder is
    // still empty afterwards.
    ASSERT_TRUE(s.load(f, SecretsWrite::later)) << s.error();
    EXPECT_EQ(filesIn(d.path()), 0u);
    EXPECT_TRUE(s.madeAtLoad(setting::KodTitok));
    const std::string kod = s.get(setting::KodTitok);
    ASSERT_TRUE(s.writeMadeSecrets()) << s.error();
    EXPECT_EQ(modeOf(f), 0600u);
    InstallSettings again;
    // The file is complete by now, so this load makes nothing and the later call has nothing to
    // write. It returns true and must not put the loaded values over the changed text.
    ASSERT_TRUE(again.load(f, SecretsWrite::later)) << again.error();
    EXPECT_EQ(again.get(setting::KodTitok), kod);
    test::writeFile(f, "UgyfelKod=3\n");  // changed by hand meanwhile: nothing to write
    EXPECT_TRUE(again.writeMadeSecrets());
    EXPECT_EQ(test::readFile(f), "UgyfelKod=3\n");

    InstallSettings nincs;
    // Even the folder is absent, which a delayed load does not notice. Only the write fails, and
    // it must not create the folder on its way.
    ASSERT_TRUE(nincs.load(d / "nincs/TELEPITES.TXT", SecretsWrite::later)) << nincs.error();
    EXPECT_FALSE(nincs.writeMadeSecrets());
    EXPECT_NE(nincs.error().find("nem írható"), std::string::npos) << nincs.error();
    EXPECT_FALSE(std::filesystem::exists(d / "nincs"));
}

// Adding the secrets or a changed value keeps every line the file holds
// that is no setting, in its place and with its line end.
TEST(InstallSettings, CommentsAndBlankLinesSurviveEveryRewrite) {
    test::TempDir d;
    const std::string f = d / "TELEPITES.TXT";
    // Mixes CRLF and LF line ends, comments, a blank line and a line without an equals sign, so a
    // rewrite that normalised any of them would change the bytes compared below.
    test::writeFile(f,
                    "# Telepítés: Minta Iroda\r\n\r\nUgyfelKod=17\r\n# a nyomtató\nLPT1=/dev/lp0\n"
                    "megjegyzes egyenlosegjel nelkul\n");
    InstallSettings s;
    ASSERT_TRUE(s.load(f)) << s.error();
    const std::string b = test::readFile(f);
    const std::string eleje =
        "# Telepítés: Minta Iroda\r\n\r\nUgyfelKod=17\r\n# a nyomtató\nLPT1=/dev/lp0\n"
        "megjegyzes egyenlosegjel nelkul\n";
    ASSERT_EQ(b.substr(0, eleje.size()), eleje);
    // The line breaks on both sides show that the added setting has a line of its own, ended by LF
    // though the file also has CRLF lines.
    EXPECT_NE(b.find("\nJelszoKulcs=" + s.get(setting::JelszoKulcs) + "\n"), std::string::npos);
    EXPECT_NE(b.find("\nKodTitok="), std::string::npos);

    s.set(setting::UgyfelKod, "18");
    ASSERT_TRUE(s.save());
    const std::string c = test::readFile(f);
    // 58 is a count of bytes, not letters: 28 for the first line, 2 for the blank one, 14 for
    // UgyfelKod and 14 for the second comment, with each accented letter taking two bytes in
    // UTF-8.
    EXPECT_EQ(c.substr(0, 58), "# Telepítés: Minta Iroda\r\n\r\nUgyfelKod=18\r\n# a nyomtató\n");
    // 17 and 18 are equally long, so equal sizes mean that the value was replaced in place and no
    // line was added or lost.
    EXPECT_EQ(c.size(), b.size());
}

TEST(InstallSettings, UnreadableFileStopsTheStartAndStaysAsItWas) {
    test::TempDir d;
    const std::string dir = d / "TELEPITES.TXT";
    // A folder under the file's name exists but cannot be read as text. It must not be taken for a
    // missing file, which a load would answer by making secrets and writing them.
    std::filesystem::create_directory(dir);
    InstallSettings s;
    EXPECT_FALSE(s.load(dir));
    EXPECT_NE(s.error().find(dir), std::string::npos) << s.error();
    EXPECT_NE(s.error().find("nem olvasható"), std::string::npos) << s.error();
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_EQ(s.get(setting::JelszoKulcs), "");

    if (::geteuid() != 0) {  // the superuser reads any file
        const std::string f = d / "zart.txt";
        const std::string text = "JelszoKulcs=" + kKulcs + "\nKodTitok=titok\n";
        test::writeFile(f, text);
        ASSERT_EQ(::chmod(f.c_str(), 0), 0);
        EXPECT_FALSE(s.load(f));
        EXPECT_NE(s.error().find(f), std::string::npos);
        ::chmod(f.c_str(), 0600);
        EXPECT_EQ(test::readFile(f), text);
    }
}

TEST(InstallSettings, UnsoundSettingsAreRefusedWithTheirReasonAndNothingIsReplaced) {
    test::TempDir d;
    const std::string f = d / "TELEPITES.TXT";
    // Supplies a sound KodTitok, so that a case using it is refused for the one fault it shows.
    const std::string rest = "KodTitok=titok\n";
    // Each text has one fault, and `reason` is the part of the message that names it. 2147483648
    // is one more than a 32-bit signed integer holds. An empty LevelTitok is refused, while a
    // missing one would be made.
    struct Case {
        std::string text, reason;
    } cases[] = {
        {"\xEF\xBB\xBFJelszoKulcs=" + kKulcs + "\n" + rest, "1. sorában bájtsorrend-jel (BOM)"},
        {"JelszoKulcs=" + kKulcs + "\n UgyfelKod=5\n" + rest,
         "2. sorában a kulcs (\" UgyfelKod\")"},
        {"JelszoKulcs=" + kKulcs + "\r\nUgyfelKod =5\r\n" + rest,
         "(\"UgyfelKod \") előtt vagy után"},
        {"UgyfelKod=abc\nJelszoKulcs=" + kKulcs + "\n" + rest, "UgyfelKod értéke (\"abc\")"},
        {"UgyfelKod=2147483648\nJelszoKulcs=" + kKulcs + "\n" + rest, "(\"2147483648\") nem 0"},
        {"UgyfelKod=-3\nJelszoKulcs=" + kKulcs + "\n" + rest, "(\"-3\") nem 0"},
        {"UgyfelKod= 12\nJelszoKulcs=" + kKulcs + "\n" + rest, "(\" 12\") nem 0"},
        {"JelszoKulcs=rovid\n" + rest, "JelszoKulcs értéke nem 49 karakter hosszú (5 karakter)"},
        {"JelszoKulcs=" + kKulcs + "\nKodTitok=\n", "KodTitok értéke üres"},
        {"JelszoKulcs=" + kKulcs + "\nKodTitok=titok\nLevelTitok=\n", "LevelTitok értéke üres"},
    };
    for (const Case& c : cases) {
        test::writeFile(f, c.text);
        ASSERT_EQ(::chmod(f.c_str(), 0600), 0);
        InstallSettings s;
        EXPECT_FALSE(s.load(f)) << c.reason;
        EXPECT_NE(s.error().find(c.reason), std::string::npos) << s.error();
        EXPECT_NE(s.error().find(f), std::string::npos) << s.error();
        EXPECT_EQ(test::readFile(f), c.text) << c.reason;
        // Most of these texts hold a good KodTitok, yet it reads as empty: a refused load hands
        // out none of the file's values.
        EXPECT_EQ(s.get(setting::KodTitok), "") << c.reason;
    }
    // what is sound loads: an empty customer code, blanks inside a value
    test::writeFile(f,
                    "UgyfelKod=\nKonyveloCegNev= Minta  Bt. \nJelszoKulcs=" + kKulcs + "\n" + rest);
    // UgyfelKod may be empty where the secrets may not, and blanks are kept inside a value though
    // they are refused around a key.
    InstallSettings s;
    EXPECT_TRUE(s.load(f)) << s.error();
    EXPECT_EQ(s.get(setting::KonyveloCegNev), " Minta  Bt. ");
}
