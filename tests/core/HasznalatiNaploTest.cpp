// The usage-log writer: one 176-byte entry appended to the working month's file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Naplo.h"
#include "platform/Clock.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

// Fixture for the log writer, which takes the operator from globals and the company from a
// callback. The names are accented, and the company name is longer than its field, so that
// conversion and cutting both show.
class Naplo : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        KezeloKod = 7;
        KezeloNev = "Kovács Éva";
        setOpenCompanySource([] {
            return OpenCompany{12, "Nagyon hosszú nevű cég Kft. és társai", "CEG00012"};
        });
    }
    void TearDown() override {
        // The callback is global state and would otherwise stay in force for the tests that run
        // afterwards.
        setOpenCompanySource({});
        AdatTeszt::TearDown();
    }
    std::string fajl(const std::string& nev) {
        return test::readFile(pathJoin({MunkaKonyvtar, nev}));
    }
    // Copies record n out of the raw file bytes. The caller must have checked the file size first,
    // since nothing here guards against reading past the end.
    static HNtype rekord(const std::string& bajtok, std::size_t n) {
        HNtype r{};
        std::memcpy(&r, bajtok.data() + n * sizeof r, sizeof r);
        return r;
    }
};

}  // namespace

// The file name follows the working date (HN202502), not the clock. In the record datum joins the
// working date to the time of the clock, while idopont holds the computer's own date and time.
TEST_F(Naplo, EntryGoesToTheWorkingMonthWithBothDates) {
    MaiDatum = "2025.02.27";  // the working date lies in another month than the computer's
    setFixedNow(DateTime{2025, 3, 4, 9, 5, 7});
    HNiras("Belépés a rendszerbe - Lonbrix");

    EXPECT_FALSE(fileExists(pathJoin({MunkaKonyvtar, "HN202503.dta"})));
    std::string b = fajl("HN202502.dta");
    ASSERT_EQ(b.size(), 176u);
    HNtype r = rekord(b, 0);
    EXPECT_EQ(r.kezelo, 7);
    EXPECT_EQ(r.kezelonev.get(), "Kovács Éva          ");
    // The field starts with a length byte, 0x14 = 20, the padded width. The literal is split
    // because the c after \xE1 would be read as another hexadecimal digit.
    EXPECT_EQ(b.substr(4, 11), std::string("\x14Kov\xE1"
                                           "cs \xC9va",
                                           11));  // CP1250 on disk
    EXPECT_EQ(r.cegkod, 12);
    EXPECT_EQ(r.cegnev.get(), "Nagyon hosszú nevű c");
    EXPECT_EQ(r.konyvt.get(), "CEG00012            ");
    EXPECT_EQ(r.datum.get(), "2025.02.27 09:05:07");
    EXPECT_EQ(r.idopont.get(), "2025.03.04 09:05:07");
    EXPECT_EQ(r.szoveg.get(), "Belépés a rendszerbe - Lonbrix                    ");
    EXPECT_EQ(b[35], 0);
    EXPECT_EQ(b.substr(173), std::string(3, '\0'));
}

// Two entries make 2 x 176 = 352 bytes. The second has no company source, so its code is 0 and its
// name blank, and its text of 60 characters is cut to 50.
TEST_F(Naplo, EntriesAreAppendedAndLongTextsCut) {
    HNiras("első");
    setOpenCompanySource({});
    KezeloKod = 0;
    KezeloNev = "";
    setFixedNow(DateTime{2025, 3, 14, 1, 2, 3});
    std::string hosszu(60, 'x');
    HNiras(hosszu);

    std::string b = fajl("HN202503.dta");
    ASSERT_EQ(b.size(), 352u);
    EXPECT_EQ(utf8Substr(rekord(b, 0).szoveg.get(), 0, 5), "első ");
    HNtype r = rekord(b, 1);
    EXPECT_EQ(r.szoveg.get(), std::string(50, 'x'));
    EXPECT_EQ(r.kezelo, 0);
    EXPECT_EQ(r.cegkod, 0);  // before a company is chosen
    EXPECT_EQ(r.cegnev.get(), std::string(20, ' '));
    EXPECT_EQ(r.datum.get(), "2025.03.14 01:02:03");
}

TEST_F(Naplo, TornLastRecordIsOverwrittenSoRecordsStayAligned) {
    std::string ep(176, 'A');
    // The file is 176 + 10 bytes long. Writing at its very end would give 362 bytes and shift the
    // new record; writing at the last whole record boundary gives 352.
    test::writeFile(pathJoin({MunkaKonyvtar, "HN202503.dta"}), ep + std::string(10, 'B'));
    HNiras("javítás után");
    std::string b = fajl("HN202503.dta");
    ASSERT_EQ(b.size(), 352u);
    EXPECT_EQ(b.substr(0, 176), ep);
    EXPECT_EQ(utf8Substr(rekord(b, 1).szoveg.get(), 0, 12), "javítás után");
}

TEST_F(Naplo, KeptOpenOverASeriesEachLineIsInTheFileAtOnce) {
    const std::string ut = pathJoin({MunkaKonyvtar, "HN202503.dta"});
    {
        // While this object lives, HNfile stays open between entries; leaving the block closes it.
        HNnyitvaTartas sorozat;
        HNiras("első");
        EXPECT_EQ(fajl("HN202503.dta").size(), 176u);
        EXPECT_TRUE(HNfile.isOpen());
        // The open handle still refers to the removed file, so writing on through it would lose
        // the entry. A new file of one record shows that the writer notices the missing name.
        ASSERT_EQ(::unlink(ut.c_str()), 0);  // the log removed meanwhile: made again
        HNiras("második");
        std::string b = fajl("HN202503.dta");
        ASSERT_EQ(b.size(), 176u);
        EXPECT_EQ(utf8Substr(rekord(b, 0).szoveg.get(), 0, 7), "második");
    }
    EXPECT_FALSE(HNfile.isOpen());
    HNiras("harmadik");
    // The new file holds the second and third entries; the first went with the removed one.
    EXPECT_EQ(fajl("HN202503.dta").size(), 352u);
}

TEST_F(Naplo, SettingTurnsTheWritingOff) {
    installSettings().set(setting::NaploKikapcsolva, "1");
    HNiras("Cég kiválasztva: Próba Kft.");
    EXPECT_FALSE(fileExists(pathJoin({MunkaKonyvtar, "HN202503.dta"})));
}

TEST_F(Naplo, UnreachableDataFolderRaisesTheIOError) {
    MunkaKonyvtar = pathJoin({dir->path(), "nincs"});
    EXPECT_THROW(HNiras("x"), IOError);
}
