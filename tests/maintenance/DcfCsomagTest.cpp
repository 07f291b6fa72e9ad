// The DCF pack: its run-length code, entry headers and unpacking.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/files/Globalis.h"
#include "maintenance/backup/DcfCsomag.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// Checks the pack format from both ends: the coder and decoder on plain strings, then whole packs
// written by the program or byte by byte by the tests and unpacked into a separate folder. An
// entry is a length byte and the name, two three-byte lengths, a checksum byte and the coded data.
// Several tests put a good entry before a bad one, since unpacking must refuse the whole pack
// before it writes a file. b() turns numbers into raw bytes, so expected codes can be written as
// values.
std::string b(std::initializer_list<int> v) {
    std::string s;
    for (int c : v) s += static_cast<char>(c);
    return s;
}

// A token is 0xFB, the byte, then the count with its low byte first: 64000 is 0xFA00 and gives
// 0x00, 0xFA. Runs of five or more become tokens, shorter ones stay literal, but 0xFB is coded as
// a token even when single, as it would otherwise read as the start of one. Runs end at the
// 64000-byte block: 63990 'a' leave room for 10 of the 20 'z', so the 'z' run gives two tokens of
// 10.
TEST(DcfKod, RunsCodeAsTokensOrLiterals) {
    struct Eset {
        const char* mi;
        std::string be, ki;
    } esetek[] = {
        {"a full block of one value", std::string(64000, 'c'), b({0xFB, 'c', 0x00, 0xFA})},
        {"five equal bytes", "xxxxx", b({0xFB, 'x', 5, 0})},
        {"four equal bytes stay literal", "yyyy", "yyyy"},
        {"a single escape byte", b({0xFB}), b({0xFB, 0xFB, 1, 0})},
        {"four escape bytes", b({0xFB, 0xFB, 0xFB, 0xFB}), b({0xFB, 0xFB, 4, 0})},
        {"a run across the block border is two runs",
         std::string(63990, 'a') + std::string(20, 'z') + std::string(10, 'q'),
         b({0xFB, 'a', 63990 % 256, 63990 / 256}) + b({0xFB, 'z', 10, 0}) + b({0xFB, 'z', 10, 0}) +
             b({0xFB, 'q', 10, 0})},
        {"an empty file", "", ""},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(dcfKodolas(e.be), e.ki) << e.mi;
        std::string vissza;
        EXPECT_TRUE(dcfDekodolas(e.ki, vissza)) << e.mi;
        EXPECT_EQ(vissza, e.be) << e.mi;
    }
    EXPECT_EQ(dcfEllenorzoOsszeg(""), 0);
    // The checksum is the exclusive or of the bytes: 0x0F with 0xF0 is 0xFF, and with 0x01 that is
    // 0xFE. Empty data gives 0.
    EXPECT_EQ(dcfEllenorzoOsszeg(b({0x0F, 0xF0, 0x01})), 0xFE);
    std::string ki;
    EXPECT_FALSE(dcfDekodolas(b({'a', 0xFB, 'x'}), ki));  // a token cut short
}

// The pack lies in the company folder and is unpacked into a folder of its own, so restored files
// never overwrite the sources they are compared with.
class DcfCsomagTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        pack = szintUtvonal(Szint::C, "CSOMAG.DCF");
        hova = *dir / "ki";
        makeFolders(hova);
    }
    std::string y(const std::string& f) { return szintUtvonal(Szint::Y, f); }
    // The finished flag must be set after a failed unpacking too; only the return value tells
    // success.
    bool kibont() {
        bool kesz = false;
        const bool ok = SzetPakolDCF(pack, hova, kesz, flista);
        EXPECT_TRUE(kesz);
        return ok;
    }
    // One entry written by hand: name, lengths, checksum, packed bytes.
    void kezzelIrt(const std::string& nev, std::size_t teljes, const std::string& kod, int osszeg) {
        std::string e = b({static_cast<int>(nev.size())}) + nev;
        // Both lengths take three bytes, high byte first, the reverse of a token's count: 200000
        // is written as 3, 13, 64.
        for (std::size_t n : {teljes, kod.size()})
            e += b({static_cast<int>(n / 65536), static_cast<int>(n / 256 % 256),
                    static_cast<int>(n % 256)});
        e += b({osszeg}) + kod;
        // Appends by writing the whole pack again, and starts a new one when there is none.
        writeFile(pack, readFile(pack) + e);
    }
    std::string pack, hova;
    FlistaSorok flista;
};

// The sizes lie on either side of the limits: 4 and 5 around the shortest coded run, 63999 to
// 64001 around the block, and 0 for an entry without data.
TEST_F(DcfCsomagTeszt, FilesOfEverySizeComeBackUnderBareNames) {
    std::mt19937 gen(7);
    const std::size_t meretek[] = {0, 1, 4, 5, 63999, 64000, 64001, 130000, 200000};
    for (std::size_t meret : meretek) {
        std::string adat(meret, '\0');
        // Stretches of 300 bytes alternate between random bytes, rich in 0xFB, and a run of 'k',
        // so tokens, escapes and literals all meet block borders. The fixed seed repeats the same
        // data in every run.
        for (std::size_t i = 0; i < meret; ++i)
            adat[i] = (i / 300) % 2 ? 'k' : static_cast<char>(gen() % 4 == 0 ? 0xFB : gen() % 256);
        const std::string nev = "F" + std::to_string(meret) + ".DTA";
        writeFile(y(nev), adat);
        bool ok = false;
        OsszePakol(pack, y(nev), ok, flista);
        ASSERT_TRUE(ok) << meret;
    }
    bool ok = true;
    // A missing source is reported as a failure, but the entries packed before it must still
    // unpack.
    OsszePakol(pack, y("NINCS.DTA"), ok, flista);
    EXPECT_FALSE(ok);
    ASSERT_TRUE(kibont());
    for (std::size_t meret : meretek) {
        const std::string nev = "F" + std::to_string(meret) + ".DTA";
        EXPECT_EQ(readFile(pathJoin({hova, nev})), readFile(y(nev))) << meret;
    }
    EXPECT_EQ(flista.back(), "");
    EXPECT_EQ(flista[flista.size() - 2], "Befejeztem a kicsomagolást.");
}

TEST_F(DcfCsomagTeszt, ATokenAcrossTheReadBlockDecodes) {
    // The first block packs to 63998 bytes, so the second block's first
    // token lies at packed offsets 63998..64001.
    std::string adat(6, 'a');
    // The alternating letters form no run and stay literal. With the six 'a' they fill the
    // 64000-byte block and pack to 4 + 63994 = 63998 bytes.
    for (int i = 0; i < 63994; ++i) adat += i % 2 ? 'u' : 'v';
    adat += std::string(9, 'w') + "c";
    // Guards the layout: if the coding changed, the token would no longer cross the border and the
    // test would prove nothing.
    ASSERT_EQ(dcfKodolas(adat).substr(63998, 4), b({0xFB, 'w', 9, 0}));
    writeFile(y("T.DTA"), adat);
    bool ok = false;
    OsszePakol(pack, y("T.DTA"), ok, flista);
    ASSERT_TRUE(kibont());
    EXPECT_EQ(readFile(pathJoin({hova, "T.DTA"})), adat);
}

// Stored names carry the folder path with backslashes and the extension DCF. On return the path is
// dropped and the extension becomes DTA, except for zaradek, which gets its txt back.
TEST_F(DcfCsomagTeszt, NamesKeepTheirFoldersButComeBackBare) {
    writeFile(szintUtvonal(Szint::C, "zaradek.txt"), "zaradek szoveg");
    writeFile(y("AUTOMENT/BERD01.001"), "regi sorok");
    for (const char* f : {"zaradek.txt"}) {
        bool ok = false;
        OsszePakol(pack, szintUtvonal(Szint::C, f), ok, flista);
    }
    bool ok = false;
    OsszePakol(pack, y("AUTOMENT/BERD01.001"), ok, flista);
    const std::string tarolt = readFile(pack);
    EXPECT_NE(tarolt.find("\\CEG00001\\zaradek.DCF"), std::string::npos);
    kezzelIrt("C:\\regi\\DOLGADAT.DCF", 3, "abc", 'a' ^ 'b' ^ 'c');
    ASSERT_TRUE(kibont());
    EXPECT_EQ(readFile(pathJoin({hova, "zaradek.txt"})), "zaradek szoveg");
    EXPECT_EQ(readFile(pathJoin({hova, "DOLGADAT.DTA"})), "abc");
    EXPECT_FALSE(fileExists(pathJoin({hova, "BERD01.DTA"})));  // a safety copy is not restored
}

// The pack holds the usage logs under the names of their customer-coded
// copies, as the ZIP package does, and a restore takes them.
TEST_F(DcfCsomagTeszt, UsageLogsGoInUnderTheirCustomerCodedNames) {
    UgyfelKod = 77;
    writeFile(szintUtvonal(Szint::D, "HN202502.dta"), "naplo");
    writeFile(y("DOLGADAT.DTA"), std::string(1512, 'd'));
    ASSERT_TRUE(BecsomagoljaDCF(flista));
    const std::string tarolt = readFile(pack);
    // The expected name is put in the pack's own form, converted from UTF-8 and with backslashes,
    // because it is searched for in the raw bytes.
    const std::string nev = fromUtf8(pathJoin({szintKonyvtar(Szint::D), "77_HN202502.DCF"}));
    std::string hol = nev;
    std::replace(hol.begin(), hol.end(), '/', '\\');
    // The length byte in front makes this a match of the whole stored name, not of its ending.
    EXPECT_NE(tarolt.find(static_cast<char>(hol.size()) + hol), std::string::npos);
    EXPECT_EQ(tarolt.find("\\HN202502.DCF"), std::string::npos);
    EXPECT_NE(std::find(flista.begin(), flista.end(),
                        pathJoin({szintKonyvtar(Szint::D), "77_HN202502.dta"})),
              flista.end());
    // The customer-coded copy exists only while packing and must be gone afterwards.
    EXPECT_FALSE(fileExists(szintUtvonal(Szint::D, "77_HN202502.dta")));
    ASSERT_TRUE(kibont());
    EXPECT_EQ(readFile(pathJoin({hova, "77_HN202502.DTA"})), "naplo");
}

// Only the wrong checksum brings up a message; a wrong length or an unusable name fails with lines
// in the list alone. The names tried could leave the target folder or leave no file name after the
// path is cut.
TEST_F(DcfCsomagTeszt, ABadEntryWritesNothing) {
    struct Eset {
        const char* mi;
        std::string nev;
        std::size_t teljes;
        std::string kod;
        int osszeg;
        bool uzenet;
    } esetek[] = {
        {"checksum", "A.DCF", 3, "abc", 0, true},
        {"full length", "A.DCF", 4, "abc", 'a' ^ 'b' ^ 'c', false},
        {"name ends in a separator", "x\\", 3, "abc", 'a' ^ 'b' ^ 'c', false},
        {"name is ..", "x/..", 3, "abc", 'a' ^ 'b' ^ 'c', false},
        {"name holds a drive", "C:A.DCF", 3, "abc", 'a' ^ 'b' ^ 'c', false},
    };
    for (const Eset& e : esetek) {
        std::remove(pack.c_str());
        // This good entry comes first, so a file JO.DTA would show that writing began before all
        // entries were checked.
        kezzelIrt("JO.DCF", 2, "jo", 'j' ^ 'o');
        kezzelIrt(e.nev, e.teljes, e.kod, e.osszeg);
        if (e.uzenet) ui->expectMessage("Ellenőrző összeg hiba");
        EXPECT_FALSE(kibont()) << e.mi;
        EXPECT_FALSE(fileExists(pathJoin({hova, "JO.DTA"}))) << e.mi;
        EXPECT_EQ(flista[flista.size() - 2], "*** A visszatöltés közben hiba történt. ***");
    }
    std::remove(pack.c_str());
    EXPECT_FALSE(kibont());
    EXPECT_EQ(flista[flista.size() - 3], "Nincs lemez azonosító!");
}

// The bounds: tokens that decode past the stated length stop at it; names
// the bound does not take, a name twice where names are bounded and more
// bytes than the bound allows write nothing, and the lines name the package
// by the name the bound gives.
TEST_F(DcfCsomagTeszt, ThePackIsReadWithinItsBounds) {
    std::string bomba;
    // Each token stands for 65535 bytes, so 16000 packed bytes would decode to 262140000, while
    // the header states 3.
    for (int i = 0; i < 4000; ++i) bomba += b({0xFB, 'a', 0xFF, 0xFF});  // 262 MB decoded
    kezzelIrt("JO.DCF", 2, "jo", 'j' ^ 'o');
    kezzelIrt("NAGY.DCF", 3, bomba, 0);
    EXPECT_FALSE(kibont());
    EXPECT_NE(std::find(flista.begin(), flista.end(), "Hiányos csomag: NAGY.DCF"), flista.end());
    EXPECT_FALSE(fileExists(pathJoin({hova, "JO.DTA"})));

    struct Eset {
        const char* mi;
        std::vector<std::string> nevek;
        std::uint64_t plafon;
        std::vector<std::string> sorok;
    } esetek[] = {
        {"a name the bound refuses",
         {"JO.DCF", "ROSSZ.DCF", "MAS.DCF"},
         100,
         {"A(z) \"a választott csomag\" csomag a program által nem írt fájlokat tartalmaz:",
          "    ROSSZ.DTA", "    MAS.DTA"}},
        {"a name twice", {"JO.DCF", "x\\jo.DCF"}, 100, {"    jo.DTA"}},
        {"more bytes than the bound",
         {"JO.DCF", "A.DCF"},
         3,
         {"A(z) \"a választott csomag\" csomag kibontva legalább 4 bájt volna, de legfeljebb 3 "
          "bájt bontható ki (a szabad hely, de legfeljebb 4 GiB)."}},
    };
    // Two-byte entries make the sums easy: two of them need 4 bytes, one over the limit of 3.
    // JO.DCF and x\jo.DCF count as the same name, because the folder is dropped and case is
    // ignored.
    for (const Eset& e : esetek) {
        std::remove(pack.c_str());
        flista.clear();
        for (const std::string& n : e.nevek) kezzelIrt(n, 2, "jo", 'j' ^ 'o');
        KibontasKorlat k;
        k.nev = "a választott csomag";
        // The check receives the name as it would be restored, so MAS.DCF is refused by its DTA
        // name.
        k.nevRendben = [](const std::string& n) {
            return n.rfind("ROSSZ", 0) != 0 && n != "MAS.DTA";
        };
        k.plafon = e.plafon;
        bool kesz = false;
        EXPECT_FALSE(SzetPakolDCF(pack, hova, kesz, flista, k)) << e.mi;
        for (const std::string& sor : e.sorok)
            EXPECT_NE(std::find(flista.begin(), flista.end(), sor), flista.end()) << e.mi << sor;
        EXPECT_FALSE(fileExists(pathJoin({hova, "JO.DTA"}))) << e.mi;
    }
}

// The largest length three bytes can hold is 16777215, and this file is one byte longer. Its
// single repeated letter would pack very small, but the full length has to fit as well. The
// closing line still appears although the pack fails.
TEST_F(DcfCsomagTeszt, AFileTooLargeForTheHeaderFailsThePack) {
    writeFile(y("DOLGADAT.DTA"), std::string(1u << 24, 'a'));
    FlistaSorok sorok;
    EXPECT_FALSE(BecsomagoljaDCF(sorok));
    EXPECT_NE(std::find(sorok.begin(), sorok.end(),
                        y("DOLGADAT.DTA") + " túl nagy, nem került a csomagba!"),
              sorok.end());
    EXPECT_EQ(sorok.back(), "Csomagolás vége...");
}

}  // namespace
}  // namespace lbx::test
