/*
 * Tests the layer that keeps fixed-size records in files: opening by protocol, which creates a
 * missing file and retries a locked one, then reading, writing and replacing records, and the
 * catalogue that ties file names to their openers. The tests work on real files in the folders of
 * the test environment and compare bytes on disk with what the layer reports. Results come back in
 * two ways, through the global IOHiba and through a thrown IOError. The last test covers the
 * scrambling of stored passwords.
 */
#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/JelszoKodolas.h"
#include "core/files/Katalogus.h"
#include "core/files/Nyitas.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Mezok.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;
using lbx::test::readFile;
using lbx::test::writeFile;

namespace {

class Adatreteg : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
    }
    // Both helpers build the path through the production rule for the level, so the tests follow
    // the folder layout instead of repeating it.
    std::string y(const std::string& n) { return szintUtvonal(Szint::Y, n); }
    std::string c(const std::string& n) { return szintUtvonal(Szint::C, n); }
};

#pragma pack(push, 1)
// 4 bytes of number, 6 of text (a length byte and 5 characters) and 3 of filler make 13. Unpacked,
// the compiler would round the size up to 16, and the offsets used in the tests would be wrong.
struct Rek {
    Integer a;
    Szoveg<5> t;
    Byte pad[3];
};
#pragma pack(pop)
static_assert(sizeof(Rek) == 13);

}  // namespace

TEST(Szoveg, CutsToCapacityAndRoundTripsHungarianLetters) {
    Szoveg<5> t{};
    t.set("Győző Ödön");
    // The capacity counts bytes, and in code page 1250 each of these letters takes one, so five
    // whole letters fit. In UTF-8 "Győző" alone would need seven.
    EXPECT_EQ(t.hossz, 5);
    EXPECT_EQ(t.get(), "Győző");
    EXPECT_EQ(static_cast<unsigned char>(t.karakterek[2]), 0xF5);  // ő in code page 1250
    t.set("ab");
    EXPECT_EQ(t.get(), "ab");
    EXPECT_EQ(t.karakterek[2], static_cast<char>(0xF5));  // beyond the length: left over
}

TEST_F(Adatreteg, MissingFileIsCreatedEmptyAndOpen) {
    DOLGADATfile.assign(y("DOLGADAT.DTA"));
    DOLGADATnyitas();
    EXPECT_EQ(IOHiba, lbx::IOEredmeny::Rendben);
    EXPECT_TRUE(DOLGADATfile.isOpen());
    EXPECT_EQ(DOLGADATfile.count(), 0);
    DOLGADATfile.close();
    EXPECT_TRUE(fileExists(y("DOLGADAT.DTA")));
}

TEST_F(Adatreteg, OneRecordSettingsFilesGetOneRecordOnlyWhenMissing) {
    for (const auto& e : katalogus()) {
        // Files holding many records are left out: a missing one starts empty, with no default
        // record.
        if (!e.egyRekordos) continue;
        std::string p = szintUtvonal(e.szint, katalogusNev(e));
        e.fajl->assign(p);
        e.nyito();
        EXPECT_EQ(e.fajl->count(), 1) << e.minta;
        e.fajl->close();
        // The size is read from the disk after the close, so it shows that one full record was
        // really written.
        EXPECT_EQ(readFile(p).size(), e.meret) << e.minta;
        // An existing empty file stays empty (EMC2.DTA excepted).
        writeFile(p, "");
        e.fajl->assign(p);
        e.nyito();
        // The opener's address picks out the one exception, which adds its record to an empty file
        // as well.
        EXPECT_EQ(e.fajl->count(), e.nyito == &EMCnyitas ? 1 : 0) << e.minta;
        e.fajl->close();
    }
}

TEST_F(Adatreteg, EmptyEmc2GetsDefaultRecordWithPort587) {
    writeFile(c("EMC2.DTA"), "");
    EMC2file.assign(c("EMC2.DTA"));
    EMCnyitas();
    SMTPtype r{};
    EMC2file.seek(0);
    EMC2file.read(&r);
    EMC2file.close();
    EXPECT_EQ(r.SMTPhostport, 587);
    EXPECT_EQ(r.titkosit, 0);
    EXPECT_TRUE(r.SMTPhostNev.empty());
}

TEST_F(Adatreteg, Emc2TakesOverOldEmcByteForByte) {
    std::string regi(258, '\0');
    // Steps of 7 do not repeat within 256 bytes, so a shifted or swapped byte shows in the
    // comparison.
    for (int i = 0; i < 258; ++i) regi[i] = static_cast<char>(i * 7 + 1);
    regi[0] = 5;  // a text length
    writeFile(c("EMC.DTA"), regi);
    EMC2file.assign(c("EMC2.DTA"));
    EMCnyitas();
    EMC2file.close();
    std::string uj = readFile(c("EMC2.DTA"));
    // The new record is 18 bytes longer than the old 258, and the old content must sit unchanged
    // at its start.
    ASSERT_EQ(uj.size(), 276u);
    EXPECT_EQ(uj.substr(0, 258), regi);
    EXPECT_EQ(uj.substr(260, 12), std::string(12, '\0'));  // the three Integers
    EXPECT_EQ(readFile(c("EMC.DTA")), regi);               // the old file stays
}

TEST_F(Adatreteg, EmptyCompanyPostingListIsFilledFromTheCentralOne) {
    std::vector<KONTtype> central(3);
    for (int i = 0; i < 3; ++i) {
        // The files are compared byte by byte at the end, so the parts of the record that are not
        // set must hold known zeros.
        std::memset(&central[i], 0, sizeof(KONTtype));
        central[i].Jogcim.set(std::to_string(100 + i));
        central[i].Nev.set("Alapbér ő");
    }
    writeFile(pathJoin({MunkaKonyvtar, "KONT2025.DTA"}),
              std::string(reinterpret_cast<char*>(central.data()), 3 * sizeof(KONTtype)));
    KONTfile.assign(y("KONT2025.DTA"));
    // A marker that an opening would not leave behind; both variables get it, so any write to
    // IOHiba would show.
    lbx::IOEredmeny ioElotte = IOHiba = static_cast<lbx::IOEredmeny>(77);
    KONTnyitas();
    EXPECT_EQ(IOHiba, ioElotte);  // KONTnyitas keeps its result to itself
    EXPECT_EQ(KONTfile.count(), 3);
    // After the copying the file stands at its first record, ready to be read from the start.
    EXPECT_EQ(KONTfile.position(), 0);
    KONTfile.close();
    EXPECT_EQ(readFile(y("KONT2025.DTA")), readFile(pathJoin({MunkaKonyvtar, "KONT2025.DTA"})));
}

TEST_F(Adatreteg, CompanyPostingListStaysEmptyWithoutCentralList) {
    KONTfile.assign(y("KONT2025.DTA"));
    KONTnyitas();
    EXPECT_EQ(KONTfile.count(), 0);
    KONTfile.close();
}

TEST_F(Adatreteg, UsageLogFileFollowsTheWorkingDate) {
    // Year and month go into the name and the day is dropped: 2025.03.14 gives HN202503. The
    // opener assigns the path itself, so the test does not.
    MaiDatum = "2025.03.14";
    HNnyitas();
    HNfile.close();
    EXPECT_EQ(HNfile.path(), pathJoin({MunkaKonyvtar, "HN202503.dta"}));
    EXPECT_TRUE(fileExists(HNfile.path()));
}

TEST_F(Adatreteg, LockedFileEndsInAnIOErrorAfterTheRetries) {
    std::string p = y("DOLGADAT.DTA");
    writeFile(p, "");
    int fd = ::open(p.c_str(), O_RDWR);
    // The lock is taken through a second descriptor, which plays another program holding the file.
    ASSERT_TRUE(lockWhole(fd, LockKind::Exclusive, true));
    DOLGADATfile.assign(p);
    // Caught by hand instead of with EXPECT_THROW, because the code and the file name in the
    // message are checked too.
    try {
        DOLGADATnyitas();
        FAIL() << "no error";
    } catch (const IOError& e) {
        EXPECT_EQ(e.code(), lbx::IOEredmeny::Foglalt);
        EXPECT_NE(std::string(e.what()).find("DOLGADAT.DTA"), std::string::npos);
    }
    // The global keeps the result even though the error was thrown.
    EXPECT_EQ(IOHiba, lbx::IOEredmeny::Foglalt);
    ::close(fd);
}

TEST_F(Adatreteg, MissingFolderIsAnIOErrorNamingTheFile) {
    // An open creates a missing file but not a missing folder.
    DOLGADATfile.assign(pathJoin({MunkaKonyvtar, "nincs", "DOLGADAT.DTA"}));
    EXPECT_THROW(DOLGADATnyitas(), IOError);
}

TEST_F(Adatreteg, PartialTrailingRecordIsNotCounted) {
    std::string p = y("x.dta");
    // 31 bytes at 13 each: two whole records and a torn one of 5 bytes.
    writeFile(p, std::string(13 * 2 + 5, 'a'));
    RecordFile f(13);
    f.assign(p);
    ASSERT_EQ(f.tryOpen(), lbx::IOEredmeny::Rendben);
    EXPECT_EQ(f.count(), 2);
    EXPECT_EQ(f.readAll<Rek>().size(), 2u);
    // Going to the end of the whole records is allowed; the read there fails, as only 5 bytes
    // follow.
    f.seek(2);
    Rek r{};
    EXPECT_THROW(f.read(&r), IOError);
}

// The bulk reads: consecutive records in one read, the whole file straight
// into its vector, a pass in pieces; a torn tail is seen by none of them.
TEST_F(Adatreteg, BulkReadsTakeWholeRecordsInOrder) {
    const std::string p = y("sok.dta");
    std::string bajtok;
    // Record i is 13 copies of one letter, "a" to "g", so a record out of order or off by a byte
    // is seen at once.
    for (int i = 0; i < 7; ++i) bajtok += std::string(13, static_cast<char>('a' + i));
    writeFile(p, bajtok + "xyz");
    RecordFile f(13);
    f.assign(p);
    ASSERT_EQ(f.tryOpen(), lbx::IOEredmeny::Rendben);

    std::vector<Rek> egesz = f.readAll<Rek>();
    ASSERT_EQ(egesz.size(), 7u);
    EXPECT_EQ(std::memcmp(egesz.data(), bajtok.data(), bajtok.size()), 0);

    std::vector<Rek> ketto(2);
    f.seek(4);
    // Takes records 4 and 5, which are bytes 52 to 77.
    f.readRecords(ketto.data(), 2);
    EXPECT_EQ(std::memcmp(ketto.data(), bajtok.data() + 4 * 13, 2 * 13), 0);
    f.seek(6);
    EXPECT_THROW(f.readRecords(ketto.data(), 2), IOError);  // only one whole record left

    struct Eset {
        std::size_t darab;
        // The index of the first record expected in each piece.
        std::vector<std::size_t> elsok;
    };
    // With 7 records, pieces of 3 start at 0, 3 and 6 and the last holds just one; a piece size
    // above the count gives a single piece.
    for (const Eset& e :
         {Eset{3, {0, 3, 6}}, Eset{7, {0}}, Eset{100, {0}}, Eset{1, {0, 1, 2, 3, 4, 5, 6}}}) {
        std::string lattam;
        std::vector<std::size_t> elsok;
        f.readInPieces(e.darab,
                       [&](const char* b, std::size_t n, std::size_t elso, std::size_t db) {
                           EXPECT_EQ(db, 7u);
                           EXPECT_LE(n, e.darab);
                           elsok.push_back(elso);
                           lattam.append(b, n * 13);
                       });
        EXPECT_EQ(lattam, bajtok) << e.darab;
        EXPECT_EQ(elsok, e.elsok) << e.darab;
    }
    f.close();

    auto rekordonkent = [](const std::string& ut) {
        std::string lattam;
        protokollRekordonkent<Rek>(ut, IOHiba, [&](const Rek& r, std::size_t i, std::size_t db) {
            // What was gathered so far must be exactly i records long, so none is skipped or given
            // twice.
            EXPECT_EQ(lattam.size(), i * 13);
            EXPECT_EQ(db, 7u);
            lattam.append(reinterpret_cast<const char*>(&r), 13);
        });
        return lattam;
    };
    EXPECT_EQ(rekordonkent(p), bajtok);
    // With no records the callback is not called; its check for a count of 7 would fail otherwise.
    EXPECT_EQ(rekordonkent(y("ures.dta")), "");
    EXPECT_TRUE(fileExists(y("ures.dta")));  // a missing file is created empty, as an open does
}

TEST_F(Adatreteg, ReadOnlyReadCreatesNothingAndTakesWholeRecords) {
    const std::string p = y("csak.dta");
    EXPECT_TRUE(csakOlvasottRekordok<Rek>(p).empty());
    EXPECT_FALSE(fileExists(p));
    writeFile(p, std::string(13 * 2 + 5, 'a'));
    EXPECT_EQ(csakOlvasottRekordok<Rek>(p).size(), 2u);
    // The torn tail is passed over in the reading but stays in the file.
    EXPECT_EQ(readFile(p).size(), 13u * 2 + 5);

    // One try without a pause, so that the locked file below fails at once.
    nyitasKiserletek = 1;
    nyitasSzunetMs = 0;
    EXPECT_THROW(csakOlvasottRekordok<Rek>(szintKonyvtar(Szint::Y)), IOError);  // a folder
    const int fd = ::open(p.c_str(), O_RDWR);
    ASSERT_TRUE(lockWhole(fd, LockKind::Exclusive, true));
    try {
        csakOlvasottRekordok<Rek>(p);
        ADD_FAILURE() << "no error";
    } catch (const IOError& e) {
        EXPECT_EQ(e.code(), lbx::IOEredmeny::Foglalt);
    }
    ::close(fd);
}

TEST_F(Adatreteg, RecordsReadWriteAppendTruncateAndReplace) {
    RecordFile f(sizeof(Rek));
    f.assign(y("Rek.dta"));
    IOEredmeny res{};
    // Creates the missing file and leaves it open for the appends.
    nyitasProtokoll(f, res);
    std::vector<Rek> recs(4);
    for (int i = 0; i < 4; ++i) {
        recs[i] = Rek{};
        recs[i].a = i;
        recs[i].t.set("é" + std::to_string(i));
        f.append(&recs[i]);
    }
    EXPECT_EQ(f.count(), 4);
    Rek r{};
    f.seek(2);
    f.read(&r);
    EXPECT_EQ(r.a, 2);
    EXPECT_EQ(r.t.get(), "é2");
    f.seek(3);
    // Cuts the file at the current position, so records 0 to 2 remain.
    f.truncate();
    EXPECT_EQ(f.count(), 3);
    std::vector<Rek> two(recs.begin(), recs.begin() + 2);
    f.replaceAll(two);
    EXPECT_EQ(f.count(), 2);
    // The ".uj" file beside the original must not be left behind after a replacement.
    EXPECT_FALSE(fileExists(y("Rek.dta.uj")));
    f.close();
    // The name found case-insensitively is opened.
    RecordFile g(sizeof(Rek));
    g.assign(y("REK.DTA"));
    ASSERT_EQ(g.tryOpen(), lbx::IOEredmeny::Rendben);
    // Two records prove that "Rek.dta" was opened and not a new empty file under the capital name.
    EXPECT_EQ(g.count(), 2);
}

TEST_F(Adatreteg, CatalogueOpensEveryFileOfTheYear) {
    // The 3 is the month that goes into the monthly names, as in BERJ03.DTA.
    katalogusMegnyitas(3);
    for (const auto& e : katalogus()) {
        std::string p = szintUtvonal(e.szint, katalogusNev(e, 3));
        EXPECT_TRUE(fileExists(p)) << p;
        // The pass only makes sure that the files exist; it must not leave any of them open.
        EXPECT_FALSE(e.fajl->isOpen()) << e.minta;
    }
    EXPECT_TRUE(fileExists(y("BERJ03.DTA")));
    EXPECT_TRUE(fileExists(y("KONT2025.DTA")));
}

TEST(JelszoKodolas, ScramblesReversiblyAndCutsTo50) {
    lbx::installSettings().reset();
    // The scrambling depends on the installation's own values, so they are created afresh before
    // the first call.
    lbx::installSettings().ensureSecrets();
    EXPECT_EQ(JelszoKodolas(""), "");
    std::string s(60, 'x');
    // Neighbouring characters differ, so a change of place would show as well as a change of
    // value.
    for (int i = 0; i < 60; ++i) s[i] = static_cast<char>('A' + i % 26);
    std::string k = JelszoKodolas(s);
    ASSERT_EQ(k.size(), 50u);
    // The 50th character comes through unchanged, so only the first 49 are expected to differ.
    EXPECT_EQ(k[49], s[49]);
    EXPECT_NE(k.substr(0, 49), s.substr(0, 49));
    // The same function also restores the text: applied to its own result it gives back the first
    // 50 characters.
    EXPECT_EQ(JelszoKodolas(k), s.substr(0, 50));
    for (char ch : JelszoKodolas("smtp.example.org"))
        EXPECT_LT(static_cast<unsigned char>(ch), 128);
    // Drops the values made here, so that later tests do not inherit them.
    lbx::installSettings().reset();
}
