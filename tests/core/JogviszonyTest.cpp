/*
 * Checks the relationship record in JVrek, from its byte layout and reset values through the code
 * and name of its kind to its storage by jvTarolas. The storing tests seed JOGVISZ.DTA with
 * jvIras, hand over a new record with ujJogviszony and read the file back with jvRekordok, so they
 * judge what is on disk and not only what is in memory. JVrek is one shared buffer that the
 * helpers and the tested code all overwrite, so the order of calls matters. Each successful store
 * also adds a copy to the journal JVBK.DTA, which is compared byte for byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"
#include "tests/core/RekordTabla.h"

using namespace lbx;
using lbx::test::nullazasEllenorzes;
using lbx::test::readFile;
using lbx::test::rekordEllenorzes;

namespace {

// Expected layout of JVtype: each row gives a field and its byte offset, and many also the value
// the reset must leave. The pad rows account for alignment gaps: fkod ends at 35, so one byte of
// padding brings jelleg to 36, a multiple of four. Dates take 11 bytes each, as belep at 40 and
// kilep at 51 show. Moving a field changes the format of files already written.
std::vector<test::Mezo> jvTabla() {
    using R = JVtype;
    return {
        MI(ssz, 0, 0),
        MI(jvssz, 4, 0),
        MB(aktiv, 8, 1),
        MT(fkod, 9, "00-000-000000-000"),
        MP(pad35, 35),
        MI(jelleg, 36, 0),
        MM(belep, 40),
        MM(kilep, 51),
        MM(JVkezd, 62),
        MM(JVvege, 73),
        MP(pad84, 84),
        MD(tavdij, 88, 100.0),
        MT(mszmod, 96, ""),
        MP(pad157, 157),
        MI(kulf_biz, 160, 0),
        MB(csalkedv, 164, 1),
        MP(pad165, 165),
        MD(EvesSzoc, 168, 0),
        MB(banktilt, 176, 0),
        MP(pad177, 177),
        MI(RegiTanSzerzFajta, 180, 0),
        MT(JarFizASZ, 184, ""),
        MT(JarFizNev, 205, ""),
        MB(tobbesJV, 286, 0),
        MB(COVIDkutasKedv, 287, 0),
        MB(NincsMinTBJalap, 288, 0),
        MP(pad289, 289),
        MI(EKHOs, 292, 0),
        MB(EKHOnemSportolo, 296, 0),
        MP(pad297, 297),
        MI(EKHOhatar, 300, 0),
        MB(Hivsportolo, 304, 0),
        MB(SZJA25kedv, 305, 0),
        MP(pad306, 306),
        MD(SZJA25osszeg, 312, 0),
        MM(SZJA25kezd, 320),
        MM(SZJA25vege, 331),
        MB(SZJA30kedv, 342, 0),
        MP(pad343, 343),
        MD(SZJA30osszeg, 344, 0),
        MM(SZJA30kezd, 352),
        MM(SZJA30vege, 363),
        MB(EHfajta, 374, 0),
        MP(pad375, 375),
        MD(EHosszeg, 376, 0),
        MT(EHtarsazon, 384, ""),
        MM(EHkezd, 395),
        MM(EHvege, 406),
        MT(EHtarsNev, 417, ""),
        MB(SzemKedvTip, 468, 0),
        MP(pad469, 469),
        MD(SzemKedvOssz, 472, 0),
        MB(COVIDkedvKezd, 480, 0),
        MB(COVIDkedvVege, 481, 0),
        MB(nemkedvnyugd, 482, 0),
        MP(pad483, 483),
        MI(atalanyadozo, 484, 0),
        MI(JVtipus, 488, 0),
        MI(TVhataly, 492, 0),
        MI(ures4, 496, 0),
        MI(ures5, 500, 0),
        MI(ures6, 504, 0),
        MP(pad508, 508),
        MD(ures7, 512, 0),
        MD(ures8, 520, 0),
        MD(ures9, 528, 0),
        MD(ures10, 536, 0),
        MM(ures11, 544),
        MM(ures12, 555),
        MM(ures13, 566),
        MM(ures14, 577),
        MM(moddat, 588),
        MM(modido, 599),
        MP(pad610, 610),
    };
}

class Jogviszony : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        // The path has to be assigned before jvIras or jvTarolas opens the file.
        JOGVISZfile.assign(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
    }
    // Relationship records of (ssz, jvssz, fkod, active) straight into the file.
    static void jvIras(const std::vector<std::tuple<Integer, Integer, const char*, bool>>& v) {
        JOGVISZnyitas();
        for (const auto& [ssz, jvssz, fkod, aktiv] : v) {
            // Resets the shared buffer for every record, so no field of the previous one is
            // carried over; fields not listed in the tuple keep their reset values.
            JVnullazas();
            JVrek.ssz = ssz;
            JVrek.jvssz = jvssz;
            JVrek.fkod.set(fkod);
            JVrek.aktiv = aktiv;
            JOGVISZfile.append(&JVrek);
        }
        // Leaves the file closed, as jvTarolas opens and closes it itself.
        JOGVISZfile.close();
    }
    static std::vector<JVtype> jvRekordok(const std::string& nev = "JOGVISZ.DTA") {
        // Reads through a separate RecordFile, so the state of the global JOGVISZfile is not
        // disturbed. A file that cannot be opened gives an empty list.
        RecordFile f(sizeof(JVtype));
        f.assign(szintUtvonal(Szint::Y, nev));
        if (f.tryOpen() != lbx::IOEredmeny::Rendben) return {};
        return f.readAll<JVtype>();
    }
    // A new relationship of employee `ssz` as the sheet hands it over.
    static JVTarolas ujJogviszony(Integer ssz, const char* fkod, Integer jelleg = 0) {
        // The employee is taken from DRrek, while the relationship number stays at its reset value
        // for the store to assign. An index of -1 asks for a new record; the last argument is the
        // program date.
        DRrek.ssz = ssz;
        JVnullazas();
        JVrek.jelleg = jelleg;
        JVrek.fkod.set(fkod);
        return jvTarolas(-1, JVtype{}, "2025.04.14");
    }
};

}  // namespace

TEST(JogviszonyRekord, LayoutAndResetDefaults) { nullazasEllenorzes(JVrek, JVnullazas, jvTabla()); }

TEST(JogviszonyRekord, InsuranceCodeOfEachKind) {
    struct Eset {
        Integer jelleg;
        const char* kod;
    };
    // Kinds 47 and 56 show another number in their item text: the code holds.
    const Eset esetek[] = {{0, "20 "},  {3, "35 "},  {47, "60 "}, {48, "60 "}, {56, "41 "},
                           {57, "00 "}, {58, "00 "}, {59, "113"}, {61, "120"}, {62, "171"},
                           {63, "171"}, {-1, "   "}, {64, "   "}};
    for (const Eset& e : esetek) {
        JVrek.jelleg = e.jelleg;
        // Starts from a value that no kind produces, so an untouched output would be noticed.
        // Kinds outside the range, -1 and 64, must give three blanks, not an empty string.
        std::string kod = "x";
        JogviszonyTipusKod(kod);
        EXPECT_EQ(kod, e.kod) << "kind " << e.jelleg;
    }
    // Every kind's item text ends in its own index.
    for (Integer j = 0; j < JOGVISZONY_JELLEG_DB; ++j) {
        JVrek.jelleg = j;
        std::string nev = JogviszonyJellegNev();
        EXPECT_EQ(nev.substr(nev.rfind(' ') + 1), std::to_string(j));
    }
    JVrek.jelleg = 64;
    // One past the last valid kind gives an empty name and does not read beyond the list.
    EXPECT_EQ(JogviszonyJellegNev(), "");
}

TEST_F(Jogviszony, NewRelationshipTakesTheNextSerialOfItsEmployee) {
    jvIras({{5, 2, "00-20 -250101-001", true},
            {9, 8, "00-20 -250101-001", true},
            {5, 5, "00-20 -250101-002", true}});
    EXPECT_EQ(ujJogviszony(5, "00-20 -250301-003"), JVTarolas::Felveve);
    // Employee 5 already has numbers 2 and 5, so the next is 6: not 3, which counting the records
    // would give, and not 9, which would follow from the 8 of employee 9.
    EXPECT_EQ(JVrek.jvssz, 6);
    EXPECT_EQ(ujJogviszony(7, "00-20 -250301-001"), JVTarolas::Felveve);
    EXPECT_EQ(JVrek.jvssz, 1);  // first relationship, whatever the others' numbers are
    auto v = jvRekordok();
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[3].ssz, 5);
    EXPECT_EQ(v[3].jvssz, 6);
    EXPECT_EQ(v[4].ssz, 7);
    EXPECT_EQ(v[4].jvssz, 1);
    EXPECT_FALSE(JOGVISZfile.isOpen());
}

TEST_F(Jogviszony, EveryStoreStampsTheRecordAndJournalsIt) {
    // The clock is fixed because the stamps written into the record are compared literally.
    setFixedNow(DateTime{2025, 3, 14, 14, 32, 9});
    ujJogviszony(5, "00-20 -250101-001");
    auto v = jvRekordok();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].moddat.get(), "2025.03.14");
    // The time stamp mixes two sources: 1432 is the hour and minute of the clock, 25.04 the year
    // and month of the program date, although the clock stands in March.
    EXPECT_EQ(v[0].modido.get(), "1432.25.04");  // program date 2025.04.14

    setFixedNow(DateTime{2025, 6, 2, 8, 5, 0});
    const JVtype tarolt = v[0];  // as the sheet opens it
    // JVrek still holds the record just stored, including its number, so this is an edit of one
    // field. Index 0 below then rewrites that record in place, and the file stays one record long.
    JVrek.tavdij = 80.0;
    JVrek.pad84[0] = 7;  // padding left over in the buffer
    EXPECT_EQ(jvTarolas(0, tarolt, "2025.05.30"), JVTarolas::Modositva);
    v = jvRekordok();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].tavdij, 80.0);
    EXPECT_EQ(v[0].jvssz, 1);
    EXPECT_EQ(v[0].moddat.get(), "2025.06.02");
    EXPECT_EQ(v[0].modido.get(), "0805.25.05");
    // Padding is cleared before writing, so leftover bytes in the buffer never reach the file.
    EXPECT_EQ(v[0].pad84[0], 0);

    // The journal holds each save byte for byte.
    std::string naplo = readFile(szintUtvonal(Szint::Y, "JVBK.DTA"));
    ASSERT_EQ(naplo.size(), 2 * sizeof(JVtype));
    // The main file holds exactly one record, so its whole content must equal the second journal
    // entry.
    EXPECT_EQ(naplo.substr(sizeof(JVtype)), readFile(szintUtvonal(Szint::Y, "JOGVISZ.DTA")));
    JVtype elso{};
    std::memcpy(&elso, naplo.data(), sizeof elso);
    EXPECT_EQ(elso.jvssz, 1);
    EXPECT_EQ(elso.moddat.get(), "2025.03.14");
    // The first entry keeps the reset value 100.0: the later change to 80.0 is appended and does
    // not overwrite it.
    EXPECT_EQ(elso.tavdij, 100.0);
}

TEST_F(Jogviszony, SameActiveCodeOfTheEmployeeIsRefused) {
    jvIras({{5, 1, "00-20 -250101-001", true},
            {5, 2, "00-20 -250201-002", false},
            {6, 1, "00-20 -250301-001", true}});
    // Keeps the whole file content, so the refusal is shown to change no byte of it, not merely to
    // add no record.
    std::string elotte = readFile(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
    EXPECT_EQ(ujJogviszony(5, "00-20 -250101-001"), JVTarolas::MarLetezik);
    EXPECT_EQ(readFile(szintUtvonal(Szint::Y, "JOGVISZ.DTA")), elotte);
    EXPECT_EQ(readFile(szintUtvonal(Szint::Y, "JVBK.DTA")), "");  // created, nothing journalled

    struct Eset {
        Integer ssz;
        const char* fkod;
        Integer jelleg;
    };
    // An inactive record, another employee's record, and the kinds that may repeat a code.
    const Eset szabad[] = {{5, "00-20 -250201-002", 0},  {5, "00-20 -250301-001", 0},
                           {5, "00-20 -250101-001", 47}, {5, "00-20 -250101-001", 48},
                           {5, "00-20 -250101-001", 50}, {5, "00-20 -250101-001", 51}};
    // Accepted records stay in the file, so the cases build on each other: the last four store the
    // same active code for employee 5 again and again, and each passes because of its kind. The
    // total comes to 3 + 6 = 9.
    for (const Eset& e : szabad)
        EXPECT_EQ(ujJogviszony(e.ssz, e.fkod, e.jelleg), JVTarolas::Felveve)
            << e.fkod << " kind " << e.jelleg;
    EXPECT_EQ(jvRekordok().size(), 3u + std::size(szabad));
}
