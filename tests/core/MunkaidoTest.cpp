#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Munkaido.h"
#include "core/records/RekordSegito.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;
using lbx::test::readFile;

namespace {

class Munkaido : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        HMIDfile.assign(szintUtvonal(Szint::Y, "HMID03.DTA"));
        HETIBERfile.assign(szintUtvonal(Szint::Y, "HETIBER.DTA"));
    }
};

template <class T>
T at(const std::string& b, std::size_t off) {
    T v;
    std::memcpy(&v, b.data() + off, sizeof v);
    return v;
}

HBtype hb(Integer ssz, Integer jvssz, Integer sorszam) {
    HBtype r = ujRekord<HBtype>(&HBnullazas);
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.sorszam = sorszam;
    return r;
}

}  // namespace

TEST_F(Munkaido, DayCellsLieAtTheirOffsetsInTheFile) {
    HMIrek = HMItype{};
    HMInullazas();
    for (int k = 1; k <= 42; ++k) {
        HMIrek.nap[k - 1].nap = k;
        HMIrek.nap[k - 1].kod = 100 + k;
        HMIrek.ora[k - 1].ora = k + 0.25;
    }
    HMIrek.munkanap = 21;
    HMIrek.szamlalo[hmiSzamlalo::tappenz] = 3;
    HMIrek.szamlalo[hmiSzamlalo::apaSzab] = 5;
    HMIDnyitas();
    HMIDfile.append(&HMIrek);
    HMIDfile.close();
    std::string b = readFile(HMIDfile.path());
    ASSERT_EQ(b.size(), 1824u);
    for (int k = 1; k <= 42; ++k) {
        EXPECT_EQ(at<Integer>(b, 24 + 8 * (k - 1)), k) << k;
        EXPECT_EQ(at<Integer>(b, 28 + 8 * (k - 1)), 100 + k) << k;
        EXPECT_EQ(at<Double>(b, 360 + 32 * (k - 1)), k + 0.25) << k;
    }
    EXPECT_EQ(at<Integer>(b, 16), 21);
    EXPECT_EQ(at<Integer>(b, 1736), 3);  // kind 7
    EXPECT_EQ(at<Integer>(b, 1760), 5);  // kind 32
}

TEST_F(Munkaido, ResetKeepsTheHoursOfTheLoadedRecord) {
    HMIrek = HMItype{};
    HMIrek.ssz = 4;
    HMIrek.nap[9] = {3, 7};
    HMIrek.ora[9].ora = 8;
    HMIrek.szamlalo[0] = 31;
    HMInullazas();
    EXPECT_EQ(HMIrek.ssz, 0);
    EXPECT_EQ(HMIrek.nap[9].nap, 0);
    EXPECT_EQ(HMIrek.nap[9].kod, 0);
    EXPECT_EQ(HMIrek.szamlalo[0], 0);
    EXPECT_EQ(HMIrek.ora[9].ora, 8);
}

TEST_F(Munkaido, WorkingTimeOfAPayrollIsFoundWithoutItsWorkDataNumber) {
    std::vector<HMItype> v(3, HMItype{});
    v[0].ssz = 1, v[0].jvssz = 1, v[0].JVMssz = 1, v[0].hanyadik = 1;
    v[1].ssz = 1, v[1].jvssz = 1, v[1].JVMssz = 2, v[1].hanyadik = 2;
    v[2].ssz = 1, v[2].jvssz = 2, v[2].JVMssz = 1, v[2].hanyadik = 2;
    HMIDnyitas();
    HMIDfile.appendAll(v.data(), v.size());
    HMIDfile.close();
    EXPECT_EQ(HMIkeres(1, 1, 2), 1);
    EXPECT_EQ(HMIkeres(1, 2, 2), 2);
    EXPECT_EQ(HMIkeres(1, 1, 3), -1);
    EXPECT_TRUE(HMIhezTartozik(v[1], 1, 1, 2));
}

TEST_F(Munkaido, NewWeeklyPaymentTakesOneMoreThanTheLargestSerial) {
    std::vector<HBtype> v = {hb(5, 1, 1), hb(5, 1, 3), hb(5, 2, 9), hb(6, 1, 2)};
    HETIBERnyitas();
    HETIBERfile.appendAll(v.data(), v.size());
    HETIBERfile.close();
    EXPECT_EQ(UjHBsorszam(5, 1), 4);
    EXPECT_EQ(UjHBsorszam(5, 2), 10);
    EXPECT_EQ(UjHBsorszam(5, 3), 1);
    EXPECT_EQ(UjHBsorszam(7, 1), 1);
}

TEST(HBkifizetendo, FullWeeklyPayrollAlsoLessItsWithholdings) {
    HBtype r = ujRekord<HBtype>(&HBnullazas);
    r.elszam = 100000;
    r.levonas = 5000;
    r.utalva = 60000;
    r.levonasok = 20000;
    EXPECT_EQ(HBkifizetendo(r), 35000);  // an advance
    r.teljes = 1;
    EXPECT_EQ(HBkifizetendo(r), 15000);
}

TEST(NapTipusok, SpecialKindsFollowTheWindowsList) {
    EXPECT_STREQ(napTipusNevek[7], "Táppénz");
    EXPECT_STREQ(napTipusNevek[11], "");
    EXPECT_STREQ(napTipusNevek[ELSO_SPECIALIS_NAPTIPUS + 2], "Igazolatlan távollét");
    EXPECT_STREQ(napTipusNevek[32], "Apa kiegészítő szabadság (+5 nap 40%)");
}
