/*
 * Checks the functions that sort pay item codes into groups by their leading characters. Some take
 * the code as text, some a JRtype record, and one reads the global JRrek. Several answers also
 * depend on the year, the company configuration, the installation settings or the client code,
 * which the tests change between calls. The fixture clears the configuration and the item record
 * before each test, so those two start from a known state.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/files/Globalis.h"
#include "core/legal/Jogcimek.h"
#include "core/records/Berrekordok.h"
#include "core/records/Config.h"
#include "core/text/Szovegek.h"
#include "platform/InstallSettings.h"
#include "tests/support/TestKornyezet.h"

using namespace lbx;

namespace {

class Jogcimek : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        CONFIGnullazas();
        JRnullazas();
    }
};

// Builds a cleared item record whose code is brought to eight characters, the form in which the
// functions expect it. A test about the blanks themselves must set the code directly instead.
JRtype jr(const char* kod) {
    JRtype r{};
    JRnullazas(r);
    r.kod.set(JobbraTolt(kod, 8));
    return r;
}

// The order here is shared with NEVEK and with the digits of every expected string below. A new
// function needs a new entry in all three, at the same position.
bool (*const KODOS[])(std::string_view) = {
    Anya4KedvezmenyJogcim,  SZJA25KedvezmenyJogcim, SZJA30KedvezmenyJogcim,
    CsaladiTamogatasJogcim, TappenzJogcim,          MunkaTablaJogcim1191,
    MunkaTablaJogcim9999,   MunkaTablaJogcim1143,   KorlatosSzochoKedvezmeny,
    NemAtvihetoJogcim,
};
const char* const NEVEK[] = {
    "Anya4",          "SZJA25",         "SZJA30",         "CsaladiTamogatas", "Tappenz",
    "MunkaTabla1191", "MunkaTabla9999", "MunkaTabla1143", "KorlatosSzocho",   "NemAtviheto"};

// For example 16014 expects 1110100000: positions 0, 1, 2 and 4 are set, so the Anya4, SZJA25,
// SZJA30 and Tappenz functions accept it. Near misses are listed on purpose: 1254 is accepted by
// Anya4, but 1255 and the bare 125 are not.
TEST_F(Jogcimek, CodePrefixLists) {
    // Expected result of each predicate, in the order of KODOS: '1' true, '0' false.
    struct Eset {
        const char* kod;
        const char* vart;
    } const esetek[] = {
        {"110", "1110000000"},   {"11099999", "1110000000"}, {"1220", "1110000000"},
        {"14999", "1110000000"}, {"12101", "0110000000"},    {"1210", "0000000000"},
        {"1254", "1110000000"},  {"1255", "0110000000"},     {"125", "0000000000"},
        {"9009", "1110000000"},  {"2201", "1110000000"},     {"1708", "1110000000"},
        {"1709", "0000000000"},  {"114", "0000000000"},      {"16011", "1111000000"},
        {"16013", "1111000000"}, {"16014", "1110100000"},    {"16019", "1110100000"},
        {"1602", "1110000000"},  {"1191", "1110010000"},     {"1192", "1110000000"},
        {"99991", "0000001000"}, {"1143", "0000000100"},     {"1153", "1110000100"},
        {"11541", "1110000100"}, {"4405", "0000000010"},     {"4410", "0000000000"},
        {"4415", "0000000010"},  {"51", "0000000001"},       {"6204", "0000000001"},
        {"620", "0000000000"},   {"43", "0000000001"},       {"", "0000000000"},
    };
    for (const Eset& e : esetek) {
        std::string kod = JobbraTolt(e.kod, 8);
        for (std::size_t i = 0; i < std::size(KODOS); ++i)
            EXPECT_EQ(KODOS[i](kod), e.vart[i] == '1') << NEVEK[i] << " of '" << kod << "'";
    }
}

// The same code gives two answers, so the function reads the global EvSzam at the time of the
// call.
TEST_F(Jogcimek, Code1192CountsForTheWorkTableOnlyIn2017) {
    EXPECT_FALSE(MunkaTablaJogcim1191("1192    "));
    EvSzam = "2017";
    EXPECT_TRUE(MunkaTablaJogcim1191("1192    "));
}

TEST_F(Jogcimek, BaseWageAndCafeteriaItems) {
    for (const char* kod : {"1101", "11011", "1201", "1202", "1203", "1251", "1181"})
        EXPECT_TRUE(AlapberJogcim(jr(kod))) << kod;
    for (const char* kod : {"110", "1102", "1204", "1180", ""})
        EXPECT_FALSE(AlapberJogcim(jr(kod))) << kod;

    for (const char* kod : {"8501", "85011", "8503", "8509", "8519", "8598", "8599"}) {
        // This function has no parameter: it judges the global JRrek, which must be set before
        // each call.
        JRrek = jr(kod);
        EXPECT_TRUE(KafeteriaJogcim85()) << kod;
    }
    for (const char* kod : {"8502", "8506", "850", "85"}) {
        JRrek = jr(kod);
        EXPECT_FALSE(KafeteriaJogcim85()) << kod;
    }
}

// Some codes match as a beginning (125 also covers 12599), others only as the whole code. 11562
// and 1154 count when blanks follow, but not as 115621 or 11541, nor when stored without their
// blanks.
TEST_F(Jogcimek, SeparateSocialContributionBase) {
    struct Eset {
        const char* kod;  // stored as given (blank-padded where it shows)
        bool kulon;
    } const esetek[] = {
        {"125     ", true},  {"12599   ", true},  {"160     ", true},  {"16011   ", true},
        {"11562   ", true},  {"11562", false},    {"115621  ", false}, {"1154    ", true},
        {"1154", false},     {"11541   ", false}, {"114     ", true},  {"11499   ", true},
        {"190     ", true},  {"157     ", true},  {"1101    ", false}, {"1220    ", true},
        {"1260    ", false},
    };
    for (const Eset& e : esetek) {
        JRtype r{};
        JRnullazas(r);
        r.kod.set(e.kod);
        EXPECT_EQ(KulonSzochoalapJogcim(r), e.kulon) << "'" << e.kod << "'";
    }
    // 122 items count in the allowance base when the setting is on; 126 items
    // leave it when "44xx kedvezménynek nem alapja a 126xx jogcím" is on.
    CONFIGrek.szockedv122re = 1;
    CONFIGrek.nemalap126 = 1;
    EXPECT_FALSE(KulonSzochoalapJogcim(jr("1220")));
    EXPECT_TRUE(KulonSzochoalapJogcim(jr("1260")));
    // The value 2 does not switch the option on, so the setting is more than a matter of zero or
    // not zero.
    CONFIGrek.nemalap126 = 2;
    EXPECT_FALSE(KulonSzochoalapJogcim(jr("1260")));
}

TEST_F(Jogcimek, ItemsSettledApartFromThePayout) {
    for (const char* kod : {"1803    ", "18031   ", "1804    "})
        EXPECT_TRUE(Jogcim1803Kezeles(kod));
    for (const char* kod : {"1805    ", "180     ", "1802    "})
        EXPECT_FALSE(Jogcim1803Kezeles(kod));

    CONFIGrek.kulszolgegyben = 1;
    EXPECT_FALSE(Jogcim1803Kezeles("1803    "));
    // Set back to 0 so that the client list alone decides the next checks.
    CONFIGrek.kulszolgegyben = 0;
    installSettings().set(setting::Kulszolg1803UgyfelKodok, "12,77");
    UgyfelKod = 77;
    EXPECT_FALSE(Jogcim1803Kezeles("1803    "));
    // Client 7 is not on the list "12,77", although its digit occurs in 77: entries are compared
    // as whole numbers.
    UgyfelKod = 7;
    EXPECT_TRUE(Jogcim1803Kezeles("1803    "));

    // With the configuration cleared the item is not settled apart; j12206auto has to be 1 first,
    // and then longer codes beginning with 12206 follow too.
    EXPECT_FALSE(Jogcim12206Kezeles("12206   "));
    CONFIGrek.j12206auto = 1;
    EXPECT_TRUE(Jogcim12206Kezeles("12206   "));
    EXPECT_TRUE(Jogcim12206Kezeles("122061  "));
    EXPECT_FALSE(Jogcim12206Kezeles("12207   "));
}

}  // namespace
