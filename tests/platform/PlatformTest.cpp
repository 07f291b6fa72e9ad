#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "platform/Codepage.h"
#include "platform/CsikFutas.h"
#include "platform/Paths.h"
#include "platform/ScriptedUi.h"
#include "platform/Secrets.h"
#include "platform/TovabbitoUi.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

TEST(Codepage, HungarianLettersRoundTripThroughCp1250) {
    const std::string s = "árvíztűrő tükörfúrógép ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP";
    std::string b = fromUtf8(s);
    EXPECT_EQ(b.size(), utf8Length(s));
    EXPECT_EQ(static_cast<unsigned char>(fromUtf8("ő")[0]), 0xF5);
    EXPECT_EQ(static_cast<unsigned char>(fromUtf8("Ű")[0]), 0xDB);
    EXPECT_EQ(toUtf8(b), s);
    EXPECT_EQ(fromUtf8("€"), "\x80");
    EXPECT_EQ(fromUtf8("中"), "?");
}

TEST(Codepage, Cp852AndCp437) {
    EXPECT_EQ(static_cast<unsigned char>(fromUtf8("ő", Codepage::Cp852)[0]), 0x8B);
    EXPECT_EQ(toUtf8("\x8B", Codepage::Cp852), "ő");
    EXPECT_EQ(fromUtf8("ő", Codepage::Cp437), "?");  // 437 has no ő
    EXPECT_EQ(static_cast<unsigned char>(fromUtf8("é", Codepage::Cp437)[0]), 0x82);
}

TEST(Codepage, OnlyShortestFormsDecodeAsCharacters) {
    struct Case {
        const char* bytes;
        std::u32string decoded;
    } cases[] = {
        {"\x2F", U"/"},
        {"\xC5\x91", U"\u0151"},  // ő
        {"\xEF\xBF\xBD", U"\uFFFD"},
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},  // the last scalar value
        {"\xC0\xAF", U"\u00C0\u00AF"},        // overlong "/"
        {"\xC1\xBF", U"\u00C1\u00BF"},
        {"\xE0\x80\xAF", U"\u00E0\u0080\u00AF"},
        {"\xF0\x80\x80\xAF", U"\u00F0\u0080\u0080\u00AF"},
        {"\xED\xA0\x80", U"\u00ED\u00A0\u0080"},            // surrogate D800
        {"\xED\xBF\xBF", U"\u00ED\u00BF\u00BF"},            // surrogate DFFF
        {"\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080"},  // beyond U+10FFFF
        {"\xF8\x88\x80\x80\x80", U"\u00F8\u0088\u0080\u0080\u0080"},
        {"\xC5", U"\u00C5"},  // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(utf8Decode(c.bytes), c.decoded) << c.bytes;
    EXPECT_EQ(fromUtf8("a\xC0\xAF").find('/'), std::string::npos);  // never the "/" of a path
    EXPECT_EQ(utf8Length("\xED\xA0\x80"), 3u);
}

TEST(Codepage, CharacterCountingHelpers) {
    EXPECT_EQ(utf8Length("Kőbánya"), 7u);
    EXPECT_EQ(utf8Substr("Kőbánya", 1, 3), "őbá");
    EXPECT_EQ(utf8Substr("ab", 5), "");
}

TEST(Paths, JoinAndCaseInsensitiveLookup) {
    EXPECT_EQ(pathJoin({"/a/b", "C\\D", "e.dta"}), "/a/b/C/D/e.dta");
    test::TempDir d;
    test::writeFile(d / "Ceg1/2025/DolgAdat.dta", "x");
    EXPECT_EQ(findPath(d / "CEG1\\2025\\DOLGADAT.DTA"), d / "Ceg1/2025/DolgAdat.dta");
    // A missing last component keeps its spelling, with the folders resolved.
    EXPECT_EQ(findPath(d / "ceg1/2025/UJ.DTA"), d / "Ceg1/2025/UJ.DTA");
    EXPECT_TRUE(isPlainName("CEG00001"));
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "C:", "../x"})
        EXPECT_FALSE(isPlainName(bad)) << bad;
}

TEST(ScriptedUi, AnswersInOrderAndFailsOnAnythingUnexpected) {
    ScriptedUi s;
    s.expectAsk("Biztosan", true).expectInput("kód", std::string("12")).expectMessage("Kész");
    EXPECT_TRUE(ui().ask("Biztosan ezt szeretné?"));
    EXPECT_EQ(ui().input("", "Add meg a kódot", ""), "12");
    ui().message("Kész.");
    EXPECT_TRUE(s.done());
    EXPECT_THROW(ui().message("Váratlan"), UnexpectedPrompt);
    EXPECT_FALSE(s.done());
    EXPECT_NE(s.report().find("Váratlan"), std::string::npos);
}

TEST(ScriptedUi, WrongKindIsAFailureToo) {
    ScriptedUi s;
    s.expectMessage("x");
    EXPECT_THROW(ui().ask("x"), UnexpectedPrompt);
    EXPECT_FALSE(s.done());
}

// A question is expected with the answer Enter gives it: one that goes on
// with what was asked for ("Igen", askYes) and one that decides ("Nem", ask)
// are no match for each other.
TEST(ScriptedUi, AQuestionMatchesOnlyWithTheAnswerEnterGivesIt) {
    ScriptedUi s;
    s.expectAskYes("Létrehozzam?", true).expectAsk("Felülírjam?", false);
    EXPECT_TRUE(ui().askYes("A könyvtár nem létezik! Létrehozzam?"));
    EXPECT_FALSE(ui().ask("A fájl létezik. Felülírjam?"));
    EXPECT_TRUE(s.done());
    s.expectAskYes("Megjelenítsem?", true);
    EXPECT_THROW(ui().ask("Megjelenítsem?"), UnexpectedPrompt);
    EXPECT_NE(s.report().find("Enter answering \"Nem\" (expected Enter answering \"Igen\")"),
              std::string::npos)
        << s.report();
    ScriptedUi t;
    t.expectAsk("Töröljem?", true);
    EXPECT_THROW(ui().askYes("Töröljem?"), UnexpectedPrompt);
    EXPECT_FALSE(t.done());
}

// With a reporter set (the form tests' main sets one), a mismatch goes to it
// instead of an exception and the prompt is answered as cancelled.
TEST(ScriptedUi, AReporterTakesTheMismatchesAndThePromptIsCancelled) {
    std::vector<std::string> jelentett;
    ScriptedUi::setMismatchReporter([&](const std::string& f) { jelentett.push_back(f); });
    {
        ScriptedUi s;
        s.expectMessage("Kész");
        EXPECT_FALSE(ui().ask("Biztosan?"));
        EXPECT_EQ(ui().input("", "Név", "x"), std::nullopt);
        ui().message("Kész.");
        EXPECT_EQ(jelentett.size(), 2u);
        EXPECT_EQ(s.failures(), jelentett);
        EXPECT_FALSE(s.done());
    }
    ScriptedUi::setMismatchReporter(nullptr);
}

// A window opened while one is open is a task inside that run: the run's
// window stays until the run closes it; the scope of a run closes it on a
// return and on an exception, and only once.
TEST(ScriptedUi, ProgressWindowsNestAndTheRunsScopeClosesItsOwn) {
    ScriptedUi s;
    {
        CsikFutas futas("Feldolgozás", 100);
        {
            CsikFutas masolas("DOLGADAT.DTA", 100);
            EXPECT_TRUE(s.progressOpen());
        }
        EXPECT_TRUE(s.progressOpen());
        try {
            CsikFutas belso("Rendezés...", 0);
            throw std::runtime_error("hiba");
        } catch (const std::runtime_error&) {
        }
        EXPECT_TRUE(s.progressOpen());
        futas.zaras();
        EXPECT_FALSE(s.progressOpen());
        ui().progressStart("más futás", 100);
    }
    EXPECT_TRUE(s.progressOpen());  // the early close did not close another run's
    ui().progressFinish();
    ui().progressFinish();  // one too many closes nothing
    EXPECT_FALSE(s.progressOpen());
    EXPECT_EQ(s.progressShown(), (std::vector<std::string>{"Feldolgozás", "DOLGADAT.DTA",
                                                           "Rendezés...", "más futás"}));
}

TEST(ScriptedUi, AWindowTakenOverClosesWithItsScopeAndAFailingCloseStaysInside) {
    ScriptedUi s;
    class ZarasHibasUi : public TovabbitoUi {
      public:
        void progressFinish() override {
            TovabbitoUi::progressFinish();
            throw std::runtime_error("a kijelző nem válaszol");
        }
    } hibas;
    ui().progressStart("Rendezés...", 0);  // the caller's window
    try {
        CsikFutas rendezes(CsikFutas::atvett);
        throw std::runtime_error("hiba");
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "hiba");  // the run's own error, not the close's
    }
    EXPECT_FALSE(s.progressOpen());
    {
        CsikFutas futas("Feldolgozás", 100);
        futas.zaras();
        EXPECT_FALSE(s.progressOpen());
    }
}

TEST(Secrets, HashVerifiesOnlyTheRightPassword) {
    std::string h = hashPassword("Titok123", 1000);
    EXPECT_EQ(h.find("Titok123"), std::string::npos);
    EXPECT_TRUE(verifyPassword("Titok123", h));
    EXPECT_FALSE(verifyPassword("titok123", h));
    EXPECT_FALSE(verifyPassword("", h));
    EXPECT_FALSE(verifyPassword("", ""));
    EXPECT_NE(hashPassword("a", 1000), hashPassword("a", 1000));  // salted
}

TEST(Secrets, SealedBytesOpenOnlyWithTheirSecretPurposeAndEveryByte) {
    const std::string plain = std::string("Titok-123") + std::string(41, '\0');
    const std::string a = sealAesGcm("kulcs", "cel", plain);
    ASSERT_EQ(a.size(), GCM_NONCE_BYTES + plain.size() + GCM_TAG_BYTES);
    EXPECT_EQ(a.find("Titok"), std::string::npos);
    EXPECT_EQ(openAesGcm("kulcs", "cel", a), plain);
    EXPECT_NE(sealAesGcm("kulcs", "cel", plain), a);  // a fresh nonce every time
    EXPECT_FALSE(openAesGcm("kulcs2", "cel", a));
    EXPECT_FALSE(openAesGcm("kulcs", "cel2", a));
    EXPECT_FALSE(openAesGcm("kulcs", "cel", a.substr(0, 20)));
    for (std::size_t i : {std::size_t{0}, GCM_NONCE_BYTES + 3, a.size() - 1}) {
        std::string b = a;
        b[i] ^= 0x40;
        EXPECT_FALSE(openAesGcm("kulcs", "cel", b)) << i;
    }
    EXPECT_EQ(openAesGcm("", "cel", sealAesGcm("", "cel", "x")), "x");
}

// RFC 5869, test case 1; a salt gives other keys, and a form sealed under one
// opens only under it.
TEST(Secrets, HkdfIsRfc5869AndTheSaltSeparatesSealedForms) {
    const std::string ikm(22, '\x0b');
    std::string salt;
    for (char c = 0; c <= 0x0c; ++c) salt += c;
    const std::string info = "\xf0\xf1\xf2\xf3\xf4\xf5\xf6\xf7\xf8\xf9";
    unsigned char okm[42];
    hkdfSha256(ikm, salt, info, okm, sizeof okm);
    std::string hex;
    for (unsigned char c : okm) {
        char b[3];
        std::snprintf(b, sizeof b, "%02x", c);
        hex += b;
    }
    EXPECT_EQ(
        hex,
        "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865");
    const std::string a = sealAesGcm("kulcs", "cel", "titok", "so-1");
    EXPECT_EQ(openAesGcm("kulcs", "cel", a, "so-1"), "titok");
    EXPECT_FALSE(openAesGcm("kulcs", "cel", a, "so-2"));
    EXPECT_FALSE(openAesGcm("kulcs", "cel", a));
    EXPECT_FALSE(openAesGcm("kulcs", "cel", sealAesGcm("kulcs", "cel", "titok"), "so-1"));
}

TEST(Secrets, DayCodeDependsOnSecretAndDate) {
    int a = dayCode("s1", "x", 2025, 3, 14);
    EXPECT_EQ(a, dayCode("s1", "x", 2025, 3, 14));
    EXPECT_NE(a, dayCode("s2", "x", 2025, 3, 14));
    EXPECT_NE(a, dayCode("s1", "x", 2025, 3, 15));
    EXPECT_NE(a, dayCode("s1", "y", 2025, 3, 14));
    EXPECT_GE(a, 100000);
    EXPECT_LE(a, 999999);
}
