/*
 * These tests check the byte layout and reset values of the employee, leave and counter records,
 * and then how leave records are found and stored. The two table functions list the expected
 * fields, and nullazasEllenorzes compares a global record and its reset routine against them. The
 * file tests share the globals SZABrek and CSALSZABfile: szabIras seeds the file, szabKereses
 * loads one employee's record into SZABrek, and szabTarolas writes SZABrek back. A search must
 * therefore come before a store.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Dolgozo.h"
#include "tests/support/TestKornyezet.h"
#include "tests/core/RekordTabla.h"

using namespace lbx;
using lbx::test::nullazasEllenorzes;
using lbx::test::readFile;
using lbx::test::rekordEllenorzes;
using lbx::test::szemettel;

namespace {

// Each row gives a field, its byte offset and, except for padding and mask dates, its value after
// a reset. Rows follow the record in offset order. The pad rows cover the gaps before aligned
// numbers: pad1243 takes bytes 1243 to 1247, so that the Double csokkszaz starts at 1248, a
// multiple of 8.
std::vector<test::Mezo> drTabla() {
    using R = DRtype;
    return {
        MI(ssz, 0, 0),
        MT(adoazon, 4, ""),
        MP(pad15, 15),
        MI(neme, 16, 0),
        MT(allamp, 20, ""),
        MT(adoszam, 24, ""),
        MT(tartalek38, 38, ""),
        MT(torzs_sz, 50, ""),
        MP(pad62, 62),
        MI(ny_fajta, 64, 0),
        MB(kulfoldi, 68, 0),
        MT(kulf_all, 69, ""),
        MT(tul_adosz, 73, ""),
        MT(ostermsz, 87, ""),
        MT(csalgazd, 108, ""),
        MT(reg_szam, 129, ""),
        MT(ostokmssz, 150, ""),
        MM(ostokmkezd, 171),
        MM(ostokmvege, 182),
        MT(tartalek193, 193, ""),
        MT(tartalek207, 207, ""),
        MT(titulus1, 248, ""),
        MT(vez_nev1, 256, ""),
        MT(ker_nev1, 297, ""),
        MT(titulus2, 338, ""),
        MT(vez_nev2, 346, ""),
        MT(ker_nev2, 387, ""),
        MT(vez_nev3, 428, ""),
        MT(ker_nev3, 469, ""),
        MT(avez_nev, 510, ""),
        MT(aker_nev, 551, ""),
        MT(Szulorszag, 592, ""),
        MT(szulhely, 633, ""),
        MT(szulido, 674, ""),
        MT(tajszam, 685, ""),
        MT(tartalek697, 697, ""),
        MT(Eazon, 745, ""),
        MT(Vagyonigsz, 751, ""),
        MT(okt_azon, 762, ""),
        MT(all_irsz, 827, ""),
        MT(all_varos, 832, ""),
        MT(all_utca, 858, ""),
        MI(all_jell, 884, 0),
        MT(all_hazsz, 888, ""),
        MT(all_epul, 897, ""),
        MT(all_lh, 906, ""),
        MT(all_em, 915, ""),
        MT(all_ajto, 924, ""),
        MT(lev_irsz, 933, ""),
        MT(lev_varos, 938, ""),
        MT(lev_utca, 964, ""),
        MP(pad990, 990),
        MI(lev_jell, 992, 0),
        MT(lev_hazsz, 996, ""),
        MT(lev_epul, 1005, ""),
        MT(lev_lh, 1014, ""),
        MT(lev_em, 1023, ""),
        MT(lev_ajto, 1032, ""),
        MT(th_irsz, 1041, ""),
        MT(th_varos, 1046, ""),
        MT(th_utca, 1072, ""),
        MP(pad1098, 1098),
        MI(th_jell, 1100, 0),
        MT(th_hazsz, 1104, ""),
        MT(th_epul, 1113, ""),
        MT(th_lh, 1122, ""),
        MT(th_em, 1131, ""),
        MT(th_ajto, 1140, ""),
        MT(telefon, 1149, ""),
        MT(mobil, 1165, ""),
        MT(szigszam, 1181, ""),
        MP(pad1202, 1202),
        MI(szigfajta, 1204, 0),
        MT(tartalek1208, 1208, ""),
        MD(betegszaz, 1216, 70.0),
        MD(tappenzszaz, 1224, 60.0),
        MT(orvFelulv, 1232, ""),
        MP(pad1243, 1243),
        MD(csokkszaz, 1248, 0),
        MI(isk_vegz, 1256, 0),
        MT(EUadoazon, 1260, ""),
        MT(tartalek1281, 1281, ""),
        MT(tartalek1302, 1302, ""),
        MT(tartalek1323, 1323, ""),
        MT(tartalek1344, 1344, ""),
        MT(tartalek1365, 1365, ""),
        MT(tartalek1406, 1406, ""),
        MT(tartalek1447, 1447, ""),
        MT(tartalek1458, 1458, ""),
        MT(tartalek1469, 1469, ""),
        MT(tartalek1480, 1480, ""),
        MI(tartalek1492, 1492, 0),
        MI(tartalek1496, 1496, 0),
        MI(tartalek1500, 1500, 0),
        MT(tartalek1504, 1504, ""),
    };
}

// Array fields have one row, at the offset of their first element, so the distance to the next row
// is the size of the whole array. GYnv runs from 8 to 318, which is 10 elements of 31 bytes, and
// eltart from 428 to 468, which is 10 Integers. The closing pad5043 fills the record up to 5048
// bytes, the record length used in the byte check of the storing test.
std::vector<test::Mezo> szabTabla() {
    using R = SZABtype;
    return {
        MI(ssz, 0, 0),
        MI(tartalek4, 4, 0),
        MT(GYnv, 8, ""),
        MM(GYns, 318),
        MI(eltart, 428, 0),
        MI(jogosult, 468, 0),
        MP(pad508, 508),
        MD(mert, 512, 0),
        MM(kezd, 592),
        MM(vege, 702),
        MT(GYadoazon, 812, ""),
        MT(tarsado, 922, ""),
        MT(TarsNeve, 1032, ""),
        MT(SzHely, 1542, ""),
        MT(anyjaNeve, 2052, ""),
        MB(kulfoldi, 2562, 0),
        MT(Orszag, 2572, ""),
        MT(Irszam, 2882, ""),
        MT(Varos, 2992, ""),
        MT(utcanev, 3502, ""),
        MT(Kozjel, 4012, ""),
        MT(Hazszam, 4222, ""),
        MI(anya30alatt, 4772, 0),
        MI(nyito, 4812, 0),
        MI(alapszab, 4816, 0),
        MI(kieg, 4820, 0),
        MI(GYkieg, 4824, 0),
        MI(megoszt, 4828, 0),
        MI(tartalek4832, 4832, 0),
        MI(megvaltott, 4836, 0),
        MI(kivettszab, 4840, 0),
        MI(alapOra, 4844, 0),
        MI(KiegOra, 4848, 0),
        MI(kivettOra, 4852, 0),
        MT(tartalek4856, 4856, ""),
        MT(tartalek4887, 4887, ""),
        MT(tartalek4918, 4918, ""),
        MB(anya4kedv, 4929, 0),
        MB(anya3kedv, 4930, 0),
        MB(tartalek4931, 4931, 0),
        MT(tartalek4932, 4932, ""),
        MI(ApasKieg, 4936, 0),
        MI(KivettApas, 4940, 0),
        MI(tartalek4944, 4944, 0),
        MT(Emailcim, 4992, ""),
        MP(pad5043, 5043),
    };
}

class Dolgozo : public test::AdatTeszt {
  protected:
    // The file is assigned last, because its path is that of the year level and cegEv() has to run
    // before it is built.
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        CSALSZABfile.assign(szintUtvonal(Szint::Y, "CSALSZAB.DTA"));
    }
    // Both percentages are globals that outlive a test, so they go back to 0 before the next one
    // runs.
    void TearDown() override {
        BetegszabSzazalek = TappenzSzazalek = 0;
        AdatTeszt::TearDown();
    }
    // Writes one record per number, in the given order and with duplicates kept. The opening
    // balance is ten times the number, so a test can tell whose record it got: 7 gives 70. The
    // file is closed again, so the routine under test does its own opening.
    static void szabIras(const std::vector<Integer>& sszek) {
        CSALSZABnyitas();
        for (Integer ssz : sszek) {
            SZABtype r{};
            r.ssz = ssz;
            r.nyito = ssz * 10;
            CSALSZABfile.append(&r);
        }
        CSALSZABfile.close();
    }
    // Reads the stored records in file order, so index 1 is the record at position 1 as
    // szabKereses counts.
    static std::vector<SZABtype> szabRekordok() {
        CSALSZABnyitas();
        auto v = CSALSZABfile.readAll<SZABtype>();
        CSALSZABfile.close();
        return v;
    }
};

}  // namespace

TEST(DolgozoRekord, LayoutsAndResetDefaults) {
    // drTabla expects 70.0 in betegszaz and 60.0 in tappenzszaz, so both globals must be set
    // before the reset runs.
    BetegszabSzazalek = 70.0;
    TappenzSzazalek = 60.0;
    nullazasEllenorzes(DRrek, DRnullazas, drTabla());
    // The date of birth is empty, while the document dates hold the mask.
    EXPECT_EQ(DRrek.szulido.hossz, 0);
    EXPECT_EQ(DRrek.ostokmkezd.get(), URES_DATUM);

    nullazasEllenorzes(SZABrek, SZABnullazas, szabTabla());
    // Checks the last element of the name array: 8 + 9 * 31 = 287.
    EXPECT_EQ(offsetof(SZABtype, GYnv[9]), 8u + 9 * 31);
    // A row of Hazszam is 10 texts of 11 bytes, 110 in all, so this element lies at 4222 + 220 +
    // 44 = 4486.
    EXPECT_EQ(offsetof(SZABtype, Hazszam[2][4]), 4222u + 110 * 2 + 11 * 4);  // staircase, row 5

    szemettel(SSZCONFrek);
    SSZCONFnullazas();
    EXPECT_EQ(SSZCONFrek.kovetkezoSsz, 1);
    // The reserved numbers of the counter record reset to 1, not to 0 as in the other two records.
    for (Integer x : SSZCONFrek.tartalek) EXPECT_EQ(x, 1);
    // This test does not use the fixture, so it has to clear the percentages itself.
    BetegszabSzazalek = TappenzSzazalek = 0;
}

// The position of an item in the list must equal its two-digit code: item 7 has to begin with
// "07". Inserting or reordering items would break that link.
TEST(DolgozoRekord, PensionStatusItemsStartWithTheirBenefitCode) {
    for (int i = 0; i < 12; ++i) {
        // Two digits and the closing null, enough for the codes 00 to 11.
        char kod[3];
        std::snprintf(kod, sizeof kod, "%02d", i);
        EXPECT_EQ(std::string(NY_FAJTA_LISTA[i]).substr(0, 2), kod);
    }
}

TEST_F(Dolgozo, MissingCounterFileHoldsOneDefaultRecord) {
    // A value other than the default, so the last check proves that opening a missing file also
    // resets the record in memory.
    SSZCONFrek.kovetkezoSsz = 77;
    SSZCONFfile.assign(szintUtvonal(Szint::Y, "SSZCONF.DTA"));
    SSZCONFnyitas();
    EXPECT_EQ(IOHiba, lbx::IOEredmeny::Rendben);
    ASSERT_EQ(SSZCONFfile.count(), 1);
    // A separate local record shows what the file holds, independently of the global SSZCONFrek.
    SSZCONFtype r{};
    SSZCONFfile.read(&r);
    SSZCONFfile.close();
    EXPECT_EQ(r.kovetkezoSsz, 1);
    EXPECT_EQ(r.tartalek[17], 1);
    EXPECT_EQ(SSZCONFrek.kovetkezoSsz, 1);
}

TEST_F(Dolgozo, LeaveRecordIsTheFirstOfTheEmployee) {
    // Employee 7 has two records, at positions 1 and 2, with the same content. Only the returned
    // position shows that the first one was taken.
    szabIras({3, 7, 7, 9});
    EXPECT_EQ(szabKereses(7), 1);
    EXPECT_EQ(SZABrek.ssz, 7);
    EXPECT_EQ(SZABrek.nyito, 70);
    EXPECT_FALSE(CSALSZABfile.isOpen());
}

TEST_F(Dolgozo, EmployeeWithoutLeaveRecordGetsTheDefaultOne) {
    szabIras({3});
    // The global record is disturbed first, so the defaults below must come from the search
    // itself.
    szemettel(SZABrek);
    // -1 means that no record was found. SZABrek then holds the defaults with the employee's
    // number filled in, ready to be stored.
    EXPECT_EQ(szabKereses(5), -1);
    EXPECT_EQ(SZABrek.ssz, 5);
    EXPECT_EQ(SZABrek.nyito, 0);
    EXPECT_EQ(SZABrek.GYns[9].get(), URES_DATUM);
    EXPECT_EQ(SZABrek.GYnv[0].hossz, 0);
}

TEST_F(Dolgozo, StoringKeepsOneLeaveRecordPerEmployee) {
    szabIras({3, 7});
    szabKereses(7);
    SZABrek.nyito = 4;
    // The reserved number and the padding are given values on purpose: the store has to write both
    // as 0.
    SZABrek.tartalek4 = 99;
    SZABrek.pad508[1] = 5;
    SZABrek.GYnv[0].set("Kiss Ödön");
    EXPECT_EQ(szabTarolas(), 1);

    szabKereses(12);  // none yet: appended
    SZABrek.Emailcim.set("a@b.hu");
    EXPECT_EQ(szabTarolas(), 2);
    SZABrek.alapszab = 25;
    EXPECT_EQ(szabTarolas(), 2);  // the second save of the new one overwrites it

    auto v = szabRekordok();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1].nyito, 4);
    EXPECT_EQ(v[1].GYnv[0].get(), "Kiss Ödön");
    EXPECT_EQ(v[1].tartalek4, 0);  // the reserved Integer is always written 0
    EXPECT_EQ(v[1].pad508[1], 0);
    EXPECT_EQ(v[2].ssz, 12);
    EXPECT_EQ(v[2].alapszab, 25);
    // The neighbouring record keeps its seeded 3 * 10, so the overwriting touched only its own
    // position.
    EXPECT_EQ(v[0].nyito, 30);
    // Byte for byte: offset 4 of each stored record is 0.
    std::string bytes = readFile(szintUtvonal(Szint::Y, "CSALSZAB.DTA"));
    // The second record starts at byte 5048 and its reserved number 4 bytes later, so bytes 5052
    // to 5055 are compared.
    EXPECT_EQ(bytes.substr(5048 + 4, 4), std::string(4, '\0'));
}
