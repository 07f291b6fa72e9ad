// The GIRO batch: its three records, the names' code page, the check that
// refuses a batch before anything is written, the companion file numbers,
// a write failing part-way, the feed read back, the settings files and the
// day's batch counter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/IOEredmeny.h"
#include "core/files/RecordFile.h"
#include "platform/Paths.h"
#include "tests/support/Golden.h"
#include "tests/support/TestKornyezet.h"
#include "transfers/bank/BankBeallitasok.h"
#include "transfers/bank/BankRekordok.h"

namespace lbx::test {
namespace {

// Builds the valid one-item batch that the other tests copy and then spoil or extend one field at
// a time. It comes back by value, so a change in one test never reaches another. Amounts are text
// of 12 digits, and the account numbers must pass the check-digit test or the writer refuses the
// batch.
BankKoteg mintaKoteg() {
    BankKoteg k;
    k.fej.adosz = "12345678-2-42";
    k.fej.datum = "2025.02.10";
    k.fej.szamla = "11773016-11111018-00000000";
    k.fej.kuldes = "2025.02.10";
    k.fej.cegnev = "MINTA KFT";
    k.jovDatum = "2025.02.10";
    k.tetelek.push_back({"KISS ANNA", "10400016-12345670-00000006", "000000123456"});
    return k;
}

// Cuts a batch at each CR LF and drops the line ends. "a\r\nb" gives {"a", "b"} and "a\r\n" gives
// {"a"}, with no empty last element; empty input gives an empty list.
std::vector<std::string> sorok(const std::string& b) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < b.size()) {
        const std::size_t j = b.find("\r\n", i);
        if (j == std::string::npos) {
            // The end mark has no CR LF behind it, so this branch is what returns it as the last
            // element.
            out.push_back(b.substr(i));
            break;
        }
        out.push_back(b.substr(i, j - i));
        i = j + 2;
    }
    return out;
}

// The sample batch with one item of 1 000 to one account for each of `nevek`.
BankKoteg nevenkentKoteg(bool ekezetNelkul, const std::vector<std::string>& nevek) {
    // Starts from the sample batch so that header and dates stay valid, and replaces only the
    // items. With every amount the same, the trailer's sum is the number of names times 1000.
    BankKoteg k = mintaKoteg();
    k.ekezetNelkul = ekezetNelkul;
    k.tetelek.clear();
    for (const std::string& n : nevek)
        k.tetelek.push_back({n, "10400016-12345670-00000006", "000000001000"});
    return k;
}

// Both name fields of item line `t` (number `i`) hold `vart`, filled to 35.
void nevMezok(const std::string& t, const std::string& vart, std::size_t i) {
    // `vart` is counted in bytes of the bank's code page, not in UTF-8, and must be at most 35
    // long: the subtraction is unsigned and would wrap for a longer one. The line must already be
    // known to have its full length, which is why the callers assert the size first.
    EXPECT_EQ(t.substr(74, 35), vart + std::string(35 - vart.size(), ' ')) << i;
    // The second name field is compared with the first one, so a fault in the first shows up once
    // and not twice.
    EXPECT_EQ(t.substr(144, 35), t.substr(74, 35)) << i;
}

// Gives each test an empty IMPORT folder under the test directory. The base SetUp has to run
// first, because the folder path is built from `dir`.
class BankRekordTeszt : public AdatTeszt {
  protected:
    std::string mappa;
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        // A fixed day keeps the serial tests independent of the clock; a test that needs the next
        // day overwrites it.
        MaiDatum = "2025.02.10";
        mappa = *dir / "IMPORT";
        makeFolders(mappa);
    }
    std::string fajl(const std::string& nev) const { return pathJoin({mappa, nev}); }
};

TEST_F(BankRekordTeszt, OneItemBatchByteForByte) {
    const BankKoteg k = mintaKoteg();
    const BankIrasEredmeny e = BankKotegIras(mappa, k);
    ASSERT_TRUE(e.kesz);
    const std::string b = readFile(fajl("b_export.txt"));
    EXPECT_TRUE(goldenEgyezik(b, "bank_giro_egy_tetel.txt"));

    // The bytes of the routine the tests read are the ones the writer wrote.
    EXPECT_EQ(bankKotegBajtok(k), b);
    // The three parts are compared with the files on disk: the header goes to c01.dat, the items
    // to t01.dat, and each line there keeps its CR LF.
    const BankKotegReszek r = bankKotegReszek(k);
    EXPECT_EQ(readFile(fajl("c01.dat")), r.fej);
    EXPECT_EQ(readFile(fajl("t01.dat")), r.tetelek);
    EXPECT_EQ(e.db, r.db);
    EXPECT_EQ(e.osszeg, r.osszeg);

    // One item gives four pieces: header, item, trailer and the end mark.
    const std::vector<std::string> s = sorok(b);
    ASSERT_EQ(s.size(), 4u);
    // Header layout by offset: the first 8 digits of the tax number end at 18, the site code takes
    // 18-21, a date 22-29, the serial 30-33, the debit account's 24 digits 34-57, a second date
    // 58-65, and the company name 69-100. The text field fills it up to 174 bytes. Without a
    // serial function the serial is 0001.
    EXPECT_EQ(s[0], "01ATUTAL0A12345678" + std::string(4, ' ') +
                        "20250210000111773016111110180000000020250210MUN" + "MINTA KFT" +
                        std::string(23, ' ') + "   " + "Munkaber atutalas" + std::string(53, ' '));
    // Item layout by offset: number 2-7, date 8-15, amount in 10 digits 16-25, account 26-49, the
    // number again from 50, the name at 74 and at 144, and the remittance text from 179 to the end
    // at 249.
    EXPECT_EQ(s[1], "020000012025021000001234561040001612345670000000061" + std::string(23, ' ') +
                        "KISS ANNA" + std::string(26, ' ') + std::string(35, ' ') + "KISS ANNA" +
                        std::string(26, ' ') + "munkaber " + std::string(61, ' '));
    // The trailer is 03, the item count in 6 digits and the sum in 16 digits, 24 bytes in all.
    EXPECT_EQ(s[2], "030000010000000000123456");
    EXPECT_EQ(s[3], std::string(1, BANK_VEGJEL));
    EXPECT_EQ(s[0].size(), BANK_FEJ_HOSSZ);
    EXPECT_EQ(s[1].size(), BANK_TETEL_HOSSZ);
    EXPECT_EQ(readFile(fajl("c01.dat")), s[0] + "\r\n");
    EXPECT_EQ(readFile(fajl("t01.dat")), s[1] + "\r\n");
}

TEST_F(BankRekordTeszt, SequenceSiteStateItemAndNames) {
    BankKoteg k = mintaKoteg();
    // A site code of three characters gets a T in front and fills the four bytes; the
    // two-character one below is left out whole and the field stays blank.
    k.fej.tazon = "ABC";
    EXPECT_EQ(BankFejRekord(k.fej, false).substr(18, 4), "TABC");
    k.fej.tazon = "AB";
    EXPECT_EQ(BankFejRekord(k.fej, false).substr(18, 4), "    ");

    const std::string t7 = BankTetelRekord(7, k, k.tetelek[0]);
    // The item number appears twice in different forms: zero-filled to 6 digits at 2, and
    // left-aligned without zeros at 50.
    EXPECT_EQ(t7.substr(2, 6), "000007");
    EXPECT_EQ(t7.substr(50, 24), "7" + std::string(23, ' '));

    // The fourth member marks a tax item. Its name loses the leading blanks and gets "NAV " in
    // front, and the remittance text carries the payer's own tax number instead of the wage text.
    BankTetel nav{"  SZJA", "10032000-06056353-00000000", "000000050000", true};
    const std::string a = BankTetelRekord(1, k, nav);
    ASSERT_EQ(a.size(), BANK_TETEL_HOSSZ);
    EXPECT_EQ(a.substr(74, 35), "NAV SZJA" + std::string(27, ' '));
    EXPECT_EQ(a.substr(144, 35), "NAV SZJA" + std::string(27, ' '));
    EXPECT_EQ(a.substr(179, 70), "12345678-2-42 adoszam" + std::string(49, ' '));

    EXPECT_EQ(BankNev("ÁRVÍZTŰRŐ", true), "ARVIZTURO");
    // With accents kept, each letter becomes one byte of code page 852, so the nine letters give
    // nine bytes and field lengths can be counted in bytes.
    EXPECT_EQ(BankNev("ÁRVÍZTŰRŐ", false), "\xB5\x52\x56\xD6\x5A\x54\xEB\x52\x8A");
    // The sum is rounded to whole forints with the half going up: 1234.5 gives 1235.
    EXPECT_EQ(BankZaroRekord(2, 1234.5), "030000020000000000001235");
}

// Whatever a stored name holds, the batch keeps its lines: every field holds
// only the bank's character set (printable ASCII, and the Hungarian letters
// in code page 852 unless the names go without accents), the only CR LF are
// the line ends and the only 0x1A is the end mark.
TEST_F(BankRekordTeszt, StoredControlBytesNeverLeaveTheirField) {
    // `nev` is the stored name in UTF-8, `mezo` the expected field in code page 852 with accents
    // kept and without the filling blanks.
    struct Eset {
        std::string nev, mezo;
    };
    // Each control byte turns into one blank, so CR LF leaves two. The name with a NUL needs its
    // length of 10 spelled out, or the string would end at the NUL. The literal with "fer" is
    // split because f and e would otherwise be read as part of the hex escape. The letter ä is not
    // Hungarian and comes out as a plain a in both runs.
    const std::vector<Eset> esetek = {
        {"Kiss\r\n3001=HAMIS", "Kiss  3001=HAMIS"},
        {"V\xC3\xA9g\x1aJel", "V\x82g Jel"},
        {std::string("Nul\0la\tTab", 10), "Nul la Tab"},
        {"Vez\xC3\xA9rl\xC5\x91\x01\x1b[31m", "Vez\x82rl\x8B  [31m"},
        {"Sch\xC3\xA4"
         "fer\x7F",
         "Schafer "},
    };
    std::vector<std::string> nevek;
    for (const Eset& e : esetek) nevek.push_back(e.nev);
    for (bool ekezetNelkul : {false, true}) {
        BankKoteg k = nevenkentKoteg(ekezetNelkul, nevek);
        // The company name goes through the same filter: CR, LF, 0x1A and the real blank make four
        // blanks, and the field is still 32 bytes.
        k.fej.cegnev = "MINTA\r\n\x1a KFT";
        const std::vector<std::string> s = sorok(bankKotegBajtok(k));
        // Header, trailer and end mark are the three lines beyond the items. A CR LF let through
        // from a name would raise this count.
        ASSERT_EQ(s.size(), esetek.size() + 3) << ekezetNelkul;
        EXPECT_EQ(s[0].size(), BANK_FEJ_HOSSZ);
        EXPECT_EQ(s[0].substr(69, 32), "MINTA    KFT" + std::string(20, ' '));
        for (std::size_t i = 0; i < esetek.size(); ++i) {
            const std::string& t = s[i + 1];
            ASSERT_EQ(t.size(), BANK_TETEL_HOSSZ) << i;
            std::string vart = esetek[i].mezo;
            if (ekezetNelkul) {
                // The unaccented expectation is derived from the accented one. Only é (0x82) and ő
                // (0x8B) occur in these cases; a case with another Hungarian letter needs a line
                // here and a byte in the check below.
                for (char& c : vart) {
                    if (c == '\x82') c = 'e';
                    if (c == '\x8B') c = 'o';
                }
            }
            nevMezok(t, vart, i);
        }
        EXPECT_EQ(s.back(), std::string(1, BANK_VEGJEL));
        // The last element is left out because it is the end mark, which the printable test would
        // reject.
        for (std::size_t i = 0; i + 1 < s.size(); ++i)
            for (char c : s[i]) {
                // Where char is signed, bytes from 0x80 up are negative and would fail the lower
                // bound, hence the cast.
                const unsigned char u = static_cast<unsigned char>(c);
                EXPECT_TRUE(u >= 0x20 && u != 0x7F &&
                            (u < 0x80 || (!ekezetNelkul && (u == 0x82 || u == 0x8B))))
                    << "line " << i << " byte " << static_cast<int>(u);
            }
    }
}

// Names of other languages reach the bank in its character set, never as
// another Hungarian letter: a letter outside the set as its plain letter,
// any other sign a blank; the records keep their lengths, the trailer its
// count and sum.
TEST_F(BankRekordTeszt, ForeignNamesKeepTheirLettersPlain) {
    // `ekezetes` is the field in code page 852 when accents are kept, `sima` the field when they
    // are dropped.
    struct Eset {
        std::string nev, ekezetes, sima;
    };
    // The two expectations differ only where a Hungarian letter occurs: á stays 0xA0 in one and
    // becomes a in the other, while š is s in both. A sign of several UTF-8 bytes, such as the
    // quotation marks, the dash or the no-break space, gives one blank and not one per byte. Some
    // literals are split so that a following c or d is not taken into the hex escape.
    const std::vector<Eset> esetek = {
        {"Šimon Štefan", "Simon Stefan", "Simon Stefan"},
        {"šárka Ňoňová", "s\xA0rka Nonov\xA0", "sarka Nonova"},
        {"Łukasz Wałęsa", "Lukasz Walesa", "Lukasz Walesa"},
        {"Kovács\u00A0Éva",
         "Kov\xA0"
         "cs \x90va",
         "Kovacs Eva"},
        {"Brontë Anne", "Bronte Anne", "Bronte Anne"},
        {"„Mi” Kft", " Mi  Kft", " Mi  Kft"},
        {"Acme™ Bt", "Acme  Bt", "Acme  Bt"},
        {"Ŕehák ŕ", "Reh\xA0k r", "Rehak r"},
        {"Weiß Jörg", "Weis J\x94rg", "Weis Jorg"},
        {"Şahin Çelik", "Sahin Celik", "Sahin Celik"},
        {"Ďurica Ľubomír", "Durica Lubom\xA1r", "Durica Lubomir"},
        {"Nagy Ödön – Ő",
         "Nagy \x99"
         "d\x94n   \x8A",
         "Nagy Odon   O"},
    };
    std::vector<std::string> nevek;
    for (const Eset& e : esetek) nevek.push_back(e.nev);
    for (bool ekezetNelkul : {false, true}) {
        const std::vector<std::string> s =
            sorok(bankKotegBajtok(nevenkentKoteg(ekezetNelkul, nevek)));
        ASSERT_EQ(s.size(), esetek.size() + 3) << ekezetNelkul;
        EXPECT_EQ(s[0].size(), BANK_FEJ_HOSSZ);
        for (std::size_t i = 0; i < esetek.size(); ++i) {
            const std::string& t = s[i + 1];
            ASSERT_EQ(t.size(), BANK_TETEL_HOSSZ) << i;
            const std::string& vart = ekezetNelkul ? esetek[i].sima : esetek[i].ekezetes;
            nevMezok(t, vart, i);
        }
        // Twelve names at 1000 each give a count of 12 and a sum of 12000.
        EXPECT_EQ(s[esetek.size() + 1],
                  "03"
                  "000012"
                  "0000000000012000");
    }
}

TEST_F(BankRekordTeszt, AccountsAndAmountsAreChecked) {
    struct Eset {
        std::string szamla, osszeg, hiba;
    };
    // Digits are weighted 9, 7, 3, 1 in turn and the sum must divide by 10. For 10400016 it is 9 +
    // 12 + 3 + 6 = 30, and 10400017 gives 31. In a 24-digit number the last 16 digits are summed
    // together: 12345670 gives 144 and the final 6 makes 150, so 12345671 fails with 151. An
    // amount over 10 digits or with a fraction is refused, not cut or rounded.
    const std::vector<Eset> esetek = {
        {"10400016-12345670-00000006", "000000123456", ""},
        {"1177301611111018", "000000000001", ""},
        {"HU42 1177 3016 1111 1018 0000 0000", "000000000100", ""},
        {"HU42-1177-3016-1111-1018-0000-0000", "000000000100", ""},
        {"10400016-12345671-00000006", "000000123456", "ellenőrző"},
        {"10400017-12345670-00000006", "000000123456", "ellenőrző"},
        {"104000161234567", "000000123456", "16 vagy 24"},
        {"HU43117730161111101800000000", "000000000100", "IBAN ellenőrző"},
        {"DE89370400440532013000", "000000000100", "HU"},
        {"        -        -        ", "000000000100", "hiányzik"},
        {"", "000000000100", "hiányzik"},
        {"10400016-12345670-00000006", "012345678901", "10 számjegy"},
        {"10400016-12345670-00000006", "0000012345.50", "egész"},
        {"10400016-12345670-00000006", "000000000000", "nagyobb 0"},
        {"10400016-12345670-00000006", "-00000000100", "nagyobb 0"},
    };
    for (const Eset& e : esetek) {
        // Both checks return an empty text for a good value, so the joined text is empty only if
        // both pass. Each bad case has one bad field, so the fragment found belongs to that field.
        const std::string h = bankOsszegHiba(e.osszeg) + bankSzamlaHiba(e.szamla);
        if (e.hiba.empty())
            EXPECT_EQ(h, "") << e.szamla << " " << e.osszeg;
        else
            EXPECT_NE(h.find(e.hiba), std::string::npos)
                << e.szamla << " " << e.osszeg << ": " << h;
    }
    // The amount and account fields are made from the same forms the checks accept: the country
    // code, its check digits and the dashes go, and the amount is brought to 10 digits by dropping
    // or adding leading zeros.
    EXPECT_EQ(bankSzamlaMezo("HU42-1177-3016-1111-1018-0000-0000"), "117730161111101800000000");
    EXPECT_EQ(bankOsszegMezo("000000123456"), "0000123456");
    EXPECT_EQ(bankOsszegMezo("77"), "0000000077");
}

TEST_F(BankRekordTeszt, ARefusedBatchNamesEveryItemAndWritesNothing) {
    // The old content shows that a refusal leaves the earlier export as it was, not merely that no
    // new file appears.
    writeFile(fajl("b_export.txt"), "REGI");
    BankKoteg k = mintaKoteg();
    // Four faults and one good item: a wrong check digit, an amount of 11 digits, a foreign IBAN
    // and a missing account. All four have to come up in one message, and the good name must not.
    k.tetelek = {{"ROSSZ JEGY", "10400016-12345671-00000006", "000000001000"},
                 {"JO PETER", "10400016-12345670-00000006", "000000001000"},
                 {"NAGY OSSZEG", "10400016-12345670-00000006", "012345678901"},
                 {"KULFOLDI", "DE89370400440532013000", "000000001000"},
                 {"TARTASDIJ", "", "000000005000"}};
    ui->expectMessage(BANK_HIBAK_CIM);
    EXPECT_FALSE(BankKotegIras(mappa, k).kesz);
    ASSERT_EQ(ui->shown().size(), 1u);
    const std::string& m = ui->shown()[0];
    for (const char* nev : {"ROSSZ JEGY", "NAGY OSSZEG", "KULFOLDI", "TARTASDIJ"})
        EXPECT_NE(m.find(nev), std::string::npos) << nev;
    EXPECT_EQ(m.find("JO PETER"), std::string::npos);
    EXPECT_EQ(readFile(fajl("b_export.txt")), "REGI");
    EXPECT_FALSE(fileExists(fajl("c01.dat")));
    EXPECT_FALSE(fileExists(fajl("t01.dat")));

    // The second account has the right length but a wrong check digit: 11111019 sums to 41. The
    // sample item is valid, so the two entries come from the header account and the blank credit
    // date, in that order.
    for (const std::string& szamla :
         {std::string(BANK_URES_SZAMLA), std::string("11773016-11111019")}) {
        BankKoteg d = mintaKoteg();
        d.fej.szamla = szamla;
        d.jovDatum = "    .  .  ";
        const std::vector<std::string> h = BankHibak(d);
        ASSERT_EQ(h.size(), 2u) << szamla;
        EXPECT_NE(h[0].find("Terhelendő bankszámla"), std::string::npos);
        EXPECT_NE(h[1].find("Jóváírás"), std::string::npos);
    }
}

TEST_F(BankRekordTeszt, CompanionFilesTakeTheFirstFreeNumber) {
    // A c file alone is enough to take a number, even with no t file beside it.
    writeFile(fajl("c01.dat"), "x");
    writeFile(fajl("c02.dat"), "x");
    EXPECT_EQ(BankKotegIras(mappa, mintaKoteg()).nn, 3);
    EXPECT_TRUE(fileExists(fajl("c03.dat")) && fileExists(fajl("t03.dat")));

    // The search starts from 1 each time, so a gap is filled although c03.dat exists.
    std::remove(fajl("c01.dat").c_str());
    EXPECT_EQ(BankKotegIras(mappa, mintaKoteg()).nn, 1);
    EXPECT_TRUE(fileExists(fajl("t01.dat")));

    // With c01 to c99 all present no two-digit number is left, and the batch is refused instead of
    // going on to 100.
    for (int n = 1; n <= 99; ++n)
        writeFile(fajl("c" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".dat"), "x");
    // The runs above left an export behind; without removing it the last check could not show that
    // this refusal comes before the export is written.
    std::remove(fajl("b_export.txt").c_str());
    ui->expectMessage(BANK_NINCS_SORSZAM);
    EXPECT_FALSE(BankKotegIras(mappa, mintaKoteg()).kesz);
    EXPECT_EQ(readFile(fajl("c99.dat")), "x");
    EXPECT_FALSE(fileExists(fajl("t100.dat")) || fileExists(fajl("t99.dat")));
    EXPECT_FALSE(fileExists(fajl("b_export.txt")));
}

// The hook receives only the path, so the name of the file that must fail is handed over through
// this variable.
std::string hibasFajl;
void irasHiba(const std::string& path) {
    if (path.find(hibasFajl) != std::string::npos) throw IOError(IOEredmeny::IrasiHiba, path);
}

// A write failing at each file of the set in turn: no c/t pair of the run
// stays; b_export.txt, written first, is the old one only when its own write
// failed.
TEST_F(BankRekordTeszt, AWriteFailingPartWayLeavesNoCompanionFiles) {
    for (const char* nev : {"b_export.txt", "t01.dat", "c01.dat"}) {
        // Restored in each round, since the rounds that fail at a companion file have already
        // replaced the export.
        writeFile(fajl("b_export.txt"), "REGI");
        hibasFajl = nev;
        irasElott = irasHiba;
        EXPECT_THROW(BankKotegIras(mappa, mintaKoteg()), IOError) << nev;
        // The hook outlives the test, so it is cleared right after the call, before anything else
        // is written.
        irasElott = nullptr;
        EXPECT_FALSE(fileExists(fajl("c01.dat"))) << nev;
        EXPECT_FALSE(fileExists(fajl("t01.dat"))) << nev;
        // Compares two truth values: the old text must be there in the export's own round and must
        // be gone in the other two.
        EXPECT_EQ(readFile(fajl("b_export.txt")) == "REGI", hibasFajl == "b_export.txt") << nev;
    }
}

TEST_F(BankRekordTeszt, TheFeedIsReadBySections) {
    // Fields are parted by tabs and the names are in a single-byte code page. The blank line and
    // the name with a bracket in it give no item, and neither changes the section of the line
    // after them. A line without tabs is kept, with an empty account, so that the checks can name
    // it later.
    writeFile(fajl("feed.txt"),
              "[JARULEKOK]\r\nNAV SZJA\t10032000-06056353-00000000\t000000050000\r\n"
              "[TARTKOT]\r\n\r\nKedv [1]\t\t000000001000\r\nHIANYOS\r\n"
              "[LAKOSSAGI]\r\n\xC1RV\xCDZ\t10400016-12345670-00000006\t000000123456\r\n[VEGE]\r\n");
    const std::vector<BankFeedSor> s = BankFeedOlvasas(fajl("feed.txt"));
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].szakasz, "JARULEKOK");
    EXPECT_EQ(s[0].tetel.osszeg, "000000050000");
    EXPECT_EQ(s[1].szakasz, "TARTKOT");
    EXPECT_EQ(s[1].tetel.nev, "HIANYOS");
    EXPECT_EQ(s[1].tetel.szamla, "");
    EXPECT_EQ(s[2].szakasz, "LAKOSSAGI");
    EXPECT_EQ(s[2].tetel.nev, "ÁRVÍZ");
    EXPECT_EQ(s[2].tetel.szamla, "10400016-12345670-00000006");
    // A feed that does not exist reads as an empty list, not as an error.
    EXPECT_TRUE(BankFeedOlvasas(fajl("nincs.txt")).empty());
}

TEST_F(BankRekordTeszt, AFreshCompanyGetsTheDefaultSettings) {
    const BankAlap a = AlapBetoltes();
    EXPECT_EQ(a.bank, 1);
    EXPECT_EQ(a.utvonal, "C:\\IMPORT\\");
    EXPECT_EQ(a.szamla, BANK_URES_SZAMLA);
    const std::string dt = readFile(utalasdtUtvonal());
    // The settings record has a fixed 72 bytes: the bank number in four bytes, lowest first, then
    // the path with its length in front. 0x0A is 10, the length of C:\IMPORT\. Saving a path of
    // another length below must leave the size unchanged.
    ASSERT_EQ(dt.size(), 72u);
    EXPECT_EQ(dt.substr(0, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(dt.substr(4, 11),
              "\x0A"
              "C:\\IMPORT\\");
    EXPECT_EQ(readFile(utalBszUtvonal()), "00000000-00000000-00000000\r\n");
    // Reading a site code that was never saved gives an empty text and does not create its file,
    // unlike the other two settings.
    EXPECT_EQ(TazonBetoltes(), "");
    EXPECT_FALSE(fileExists(tazonUtvonal()));

    // The blanks around the path are cut off when the setting is saved and read back.
    AlapMentes(6, "  /tmp/kimenet  ");
    SzamlaMentes("11773016-11111018-00000000");
    TazonMentes("ABC");
    const BankAlap b = AlapBetoltes();
    EXPECT_EQ(b.bank, 6);
    EXPECT_EQ(b.utvonal, "/tmp/kimenet");
    EXPECT_EQ(b.szamla, "11773016-11111018-00000000");
    EXPECT_EQ(TazonBetoltes(), "ABC");
    EXPECT_EQ(readFile(utalasdtUtvonal()).size(), 72u);
}

// The day's serial is stepped and stored when it is taken, before the batch
// that carries it is written; a batch refused by its checks takes none.
TEST_F(BankRekordTeszt, TheDaysSerialIsStoredBeforeItsBatchIsWritten) {
    EXPECT_EQ(NapiSorszamLeptetes(MaiDatum), 1);
    EXPECT_EQ(NapiSorszamLeptetes(MaiDatum), 2);
    EXPECT_EQ(readFile(mahanyadikUtvonal()), "2025.02.10 002\r\n");

    std::string bFajlIraskor;
    // Notes whether the export exists at the moment the writer asks for the serial, which is how
    // the order of the two steps is seen. The text is four characters only while the serial has
    // one digit: 3 gives "0300".
    auto sorszam = [&] {
        bFajlIraskor = fileExists(fajl("b_export.txt")) ? "van" : "nincs";
        return "0" + std::to_string(NapiSorszamLeptetes(MaiDatum)) + "00";
    };
    BankKoteg rossz = mintaKoteg();
    rossz.jovDatum = "    .  .  ";
    ui->expectMessage(BANK_HIBAK_CIM);
    EXPECT_FALSE(BankKotegIras(mappa, rossz, sorszam).kesz);
    // The variable still has its initial value, so the refused batch never called the function.
    EXPECT_EQ(bFajlIraskor, "");
    // This call only looks at the next number; the batch below still gets 3.
    EXPECT_EQ(NapiSorszamKovetkezo(MaiDatum), 3);

    ASSERT_TRUE(BankKotegIras(mappa, mintaKoteg(), sorszam).kesz);
    EXPECT_EQ(bFajlIraskor, "nincs");
    EXPECT_EQ(readFile(mahanyadikUtvonal()), "2025.02.10 003\r\n");
    // The writer puts the function's text into the header unchanged, at offset 30.
    EXPECT_EQ(readFile(fajl("c01.dat")).substr(30, 4), "0300");
    // A new day starts again at 1 and replaces the stored line.
    MaiDatum = "2025.02.11";
    EXPECT_EQ(NapiSorszamLeptetes(MaiDatum), 1);
    EXPECT_EQ(readFile(mahanyadikUtvonal()), "2025.02.11 001\r\n");
}

TEST(BankUtvonal, ADriveLetterMapsToTheHomeFolder) {
    const char* regi = std::getenv("HOME");
    // The value is copied because setenv may invalidate the pointer that getenv returned. Later
    // the pointer is used only to tell whether HOME was set at all, so an unset variable is unset
    // again.
    const std::string mentett = regi ? regi : "";
    setenv("HOME", "/home/ugyintezo", 1);
    // The drive letter, in either case, is replaced by the home folder and backslashes become
    // slashes. A path without a drive letter keeps its root and only has its slashes turned.
    EXPECT_EQ(driveToHome("C:\\IMPORT\\"), "/home/ugyintezo/IMPORT/");
    EXPECT_EQ(driveToHome("d:\\bank"), "/home/ugyintezo/bank");
    EXPECT_EQ(driveToHome("/srv/bank\\ki"), "/srv/bank/ki");
    if (regi)
        setenv("HOME", mentett.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
}  // namespace lbx::test
