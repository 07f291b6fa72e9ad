#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/legal/BJmuveletek.h"
#include "core/records/Berrekordok.h"

namespace lbx::test {

namespace {

// Every byte of a record set, so that a change to a field that must stay
// shows; the amounts tested are then set to readable values.
BJtype kitoltott(unsigned char minta) {
    BJtype r;
    std::memset(static_cast<void*>(&r), minta, sizeof r);
    return r;
}

// The first and the last amount of each run of amounts, and a few inside.
// clang-format off
#define OSSZEG_MEZOK(X) \
    X(brutto) X(tappenz) X(SzocAdo) X(SzocAlapKedv) X(adoalap) X(SZJAKtEH) X(kulonal) \
    X(LevSzocho) X(EFOora) X(kozteher) X(COVcafetKedvSZJA) X(KIVAa) X(KIVAcE) X(ApaSzab) \
    X(BSZemeltOssz) X(ures15)

// Every field that is not an amount (the day-count bytes apart).
#define NEM_OSSZEG_MEZOK(X) \
    X(ssz) X(jvssz) X(JVMssz) X(hanyadik) X(modszer) X(PRver) X(kifizdat) X(rogzido) \
    X(torlido) X(rogzito) X(rogznev) X(zdatum) X(szam_mod) X(moddat) X(modterm) X(ervkezd) \
    X(ervvege) X(pad178) X(SzocKedvKod) X(pad316) X(SZJAKtA4A) X(SZJAKCSKmod) X(SZJAKures53) \
    X(SZJAKures54) X(SZJAKures55) X(SZJAKures56) X(SZJAKures57) X(SZJAKures58) X(efjell) \
    X(efkezd) X(efvege) X(pad842) X(devtip) X(devarf) X(KIVAkk) X(ures1) X(ures2) X(ures3) \
    X(ures4) X(ures5) X(ures6) X(pad1171) X(pad1253)
// clang-format on

#define NAPI_BAJTOK(X) X(BSZemeltNap) X(ures17) X(ures18) X(ures19) X(ures20)

void osszegek(BJtype& r, Double ertek) {
#define ALLITAS(m) r.m = ertek;
    OSSZEG_MEZOK(ALLITAS)
}

#define VALTOZATLAN(m) \
    EXPECT_EQ(std::memcmp(&elotte.m, &utana.m, sizeof elotte.m), 0) << #m " changed";

void nemOsszegekValtozatlanok(const BJtype& elotte, const BJtype& utana) {
    NEM_OSSZEG_MEZOK(VALTOZATLAN)
}

void napiBajtokValtozatlanok(const BJtype& elotte, const BJtype& utana){NAPI_BAJTOK(VALTOZATLAN)}

TEST(BJmuveletek, AdditionOfAmountsAndDayBytes) {
    BJtype a = kitoltott(0x11), b = kitoltott(0x22);
    osszegek(a, 100.25);
    osszegek(b, 0.5);
    a.devarf = 3.0;
    b.devarf = 4.0;
    a.BSZemeltNap = 3;
    b.BSZemeltNap = 4;
    a.ures17 = a.ures18 = a.ures19 = 1;
    b.ures17 = b.ures18 = b.ures19 = 2;
    a.ures20 = 200;
    b.ures20 = 100;
    const BJtype elotte = a;
    BJosszeadas(a, b);
#define OSSZEADVA(m) EXPECT_EQ(a.m, 100.75) << #m;
    OSSZEG_MEZOK(OSSZEADVA)
    nemOsszegekValtozatlanok(elotte, a);
    EXPECT_EQ(a.devarf, 3.0);
    EXPECT_EQ(a.BSZemeltNap, 7);
    EXPECT_EQ(a.ures17, 3);
    EXPECT_EQ(a.ures18, 3);
    EXPECT_EQ(a.ures19, 3);
    EXPECT_EQ(a.ures20, 255);  // a byte sum stops at its top
}

TEST(BJmuveletek, ProportionalAdditionRoundsEachShare) {
    BJtype a = kitoltott(0x11), b = kitoltott(0x22);
    osszegek(a, 10.0);
    osszegek(b, 2.675 / 0.5);  // a half share of 2.675 each, rounded to 2.68
    b.BSZemeltNap = 9;
    const BJtype elotte = a;
    BJaranyosHozzaadas(a, b, 0.5);
#define ARANYOSAN(m) EXPECT_DOUBLE_EQ(a.m, 12.68) << #m;
    OSSZEG_MEZOK(ARANYOSAN)
    nemOsszegekValtozatlanok(elotte, a);
    napiBajtokValtozatlanok(elotte, a);
}

TEST(BJmuveletek, MultiplicationIsUnrounded) {
    BJtype a = kitoltott(0x33);
    osszegek(a, 10.0);
    const BJtype elotte = a;
    BJszorzas(a, 1.0 / 3.0);
#define SZOROZVA(m) EXPECT_DOUBLE_EQ(a.m, 10.0 / 3.0) << #m;
    OSSZEG_MEZOK(SZOROZVA)
    nemOsszegekValtozatlanok(elotte, a);
    napiBajtokValtozatlanok(elotte, a);
}

}  // namespace

}  // namespace lbx::test
