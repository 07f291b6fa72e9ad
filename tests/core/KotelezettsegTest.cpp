#include <gtest/gtest.h>

#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Kotelezettseg.h"
#include "tests/support/TestKornyezet.h"
#include "tests/core/RekordTabla.h"

using namespace lbx;
using lbx::test::nullazasEllenorzes;
using lbx::test::rekordEllenorzes;
using lbx::test::writeFile;

namespace {

std::vector<test::Mezo> tkTabla() {
    using R = TKtype;
    return {
        MI(ssz, 0, 0),           MT(hatsz, 4, ""),    MT(kelte, 25, ""),
        MP(pad36, 36),           MD(ossz, 40, 0),     MD(hmin, 48, 0),
        MD(hszaz, 56, 0),        MI(fajta, 64, 0),    MP(pad68, 68),
        MD(hatra, 72, 0),        MT(kedvn, 80, ""),   MT(kirsz, 121, ""),
        MT(kcim, 126, ""),       MT(banksz, 167, ""), MT(iban, 194, ""),
        MT(bankn, 229, ""),      MT(birsz, 270, ""),  MT(bcim, 275, ""),
        MT(megj, 316, ""),       MB(aktiv, 367, 1),   MD(tartalek368, 368, 0),
        MI(vht63, 400, 0),       MI(elrend, 404, 0),  MI(tartalek408, 408, 0),
        MB(tartalek416, 416, 0), MP(pad417, 417),     MI(tartalek420, 420, 0),
        MT(vhugysz, 424, ""),    MP(pad465, 465),
    };
}

// TKMtype has no reset: offsets only.
std::vector<test::Mezo> tkmTabla() {
    using R = TKMtype;
    return {MI(ssz, 0, 0), MI(ev, 4, 0),      MI(honap, 8, 0),  MT(hatsz, 12, ""),
            MP(pad33, 33), MD(osszeg, 40, 0), MI(jvssz, 48, 0), MI(hanyadik, 52, 0)};
}

std::vector<test::Mezo> tkbTabla() {
    using R = TKBtype;
    return {
        MI(ssz, 0, 0),           MI(sorsz, 4, 0),           MI(jvssz, 8, 0),
        MI(hanyadik, 12, 0),     MT(hatsz, 16, ""),         MB(nemcs, 37, 0),
        MT(megnev, 38, ""),      MB(tartalek89, 89, 0),     MT(kedvn, 90, ""),
        MT(kirsz, 131, ""),      MT(kcim, 136, ""),         MT(banksz, 177, ""),
        MT(iban, 204, ""),       MT(bankn, 239, ""),        MT(birsz, 280, ""),
        MT(bcim, 285, ""),       MP(pad326, 326),           MI(ev, 328, 0),
        MI(honap, 332, 0),       MD(szaz, 336, 0),          MD(fixft, 344, 0),
        MD(levont, 352, 0),      MD(teljes_osszeg, 360, 0), MD(hatra_van, 368, 0),
        MD(tartalek376, 376, 0), MI(tartalek392, 392, 0),   MB(tartalek408, 408, 0),
        MP(pad409, 409),
    };
}

std::vector<test::Mezo> dbTabla() {
    using R = DBtype;
    return {
        MI(ssz, 0, 0),
        MT(szla, 4, URES_SZAMLASZAM),
        MT(bnev, 31, ""),
        MT(bcim, 68, ""),
        MT(iban, 105, ""),
        MT(dev, 140, "HUF"),
        MT(kezd, 144, "2025.01.01"),
        MM(vege, 155),
        MP(pad166, 166),
        MS(fixft, 168, 0),
        MS(szaz, 172, 0),
        MI(tartalek176, 176, 1),
        MZ(tartalek180, 180),
        MP(pad245, 245),
    };
}

std::vector<test::Mezo> cafbTabla() {
    using R = CAFBtype;
    return {
        MI(ssz, 0, 0),        MT(kod, 4, ""),          MT(szla, 13, URES_SZAMLASZAM),
        MT(bnev, 40, ""),     MT(tartalek91, 91, ""),  MT(iban, 142, ""),
        MP(pad177, 177),      MI(tipus, 180, 0),       MM(kezd, 184),
        MM(vege, 195),        MP(pad206, 206),         MI(tartalek208, 208, 0),
        MP(pad220, 220),      MD(tartalek224, 224, 0), MB(tartalek248, 248, 0),
        MZ(tartalek250, 250), MP(pad301, 301),
    };
}

std::vector<test::Mezo> nypTabla() {
    using R = NYPtype;
    return {
        MI(ssz, 0, 0),      MI(jelleg, 4, 0),        MT(kod, 8, ""),     MT(nev, 13, ""),
        MT(nysz, 74, ""),   MM(kezd, 105),           MM(vege, 116),      MP(pad127, 127),
        MD(jarsz, 128, 0),  MD(djarsz, 136, 0),      MD(djarft, 144, 0), MD(mjarsz, 152, 0),
        MD(mjarft, 160, 0), MI(tartalek168, 168, 0),
    };
}

std::vector<test::Mezo> htuTabla() {
    using R = HTUtype;
    return {
        MT(kod, 0, ""),
        MT(nev, 9, ""),
        MT(bankszla, 70, URES_SZAMLASZAM),
        MP(pad97, 97),
        MD(ertek, 104, 0),
        MI(adonem, 2024, 0),
        MB(tartalek2028, 2028, 0),
        MP(tartalek2029, 2029),  // not touched by the reset
    };
}

}  // namespace

TEST(KotelezettsegRekord, LayoutsAndResetDefaults) {
    EvSzam = "2025";
    nullazasEllenorzes(TKrek, TKnullazas, tkTabla());
    EXPECT_EQ(TKrek.banksz.hossz, 0);  // an empty account, not the mask

    rekordEllenorzes<TKMtype>(tkmTabla());
    nullazasEllenorzes(TKBrek, TKBnullazas, tkbTabla());
    nullazasEllenorzes(DBrek, DBnullazas, dbTabla());
    nullazasEllenorzes(CAFBrek, CAFBnullazas, cafbTabla());
    nullazasEllenorzes(NYPrek, NYPnullazas, nypTabla());
    nullazasEllenorzes(EGPrek, EGPnullazas, nypTabla());
    nullazasEllenorzes(HTUrek, HTUnullazas, htuTabla());
    EXPECT_EQ(offsetof(HTUtype, ertek[11][19]), 104u + 160 * 11 + 8 * 19);
}

TEST(KotelezettsegRekord, BankAccountStartsOnTheFirstDayOfTheOpenYear) {
    EvSzam = "2026";
    DBnullazas();
    EXPECT_EQ(DBrek.kezd.get(), "2026.01.01");
    EvSzam = "2025";
}

class Kotelezettseg : public test::AdatTeszt {};

TEST_F(Kotelezettseg, HistoryOf2011IsReadWithItsShorterRecords) {
    cegEv("CEG00001", "2011");
    std::string bytes;
    for (int i = 0; i < 3; ++i) {
        TKMtype r{};
        r.ssz = i + 1;
        r.ev = 2011;
        r.honap = 12;
        r.osszeg = 1000.0 * (i + 1);
        bytes.append(reinterpret_cast<const char*>(&r), TKM_2011_MERET);
    }
    std::string p = szintUtvonal(Szint::Y, "TARTKM.DTA");
    writeFile(p, bytes);
    RecordFile f(TKM_2011_MERET);
    f.assign(p);
    ASSERT_EQ(f.tryOpen(), lbx::IOEredmeny::Rendben);
    ASSERT_EQ(f.count(), 3);
    TKMtype r{};
    f.seek(2);
    f.read(&r);
    EXPECT_EQ(r.ssz, 3);
    EXPECT_EQ(r.osszeg, 3000.0);
    EXPECT_EQ(r.jvssz, 0);  // not in the 2011 record
}
