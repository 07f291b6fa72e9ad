// The monthly split by work number: the month the form opens on, who is
// listed in a month, the sum that lets the detail form close (rounded as the
// label shows it), the proposal of a new line, the line sheet and the copy of
// a month with its refusals.
#include <gtest/gtest.h>

#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "masterdata/worknumbers/HaviMegosztas.h"
#include "platform/Paths.h"
#include "tests/masterdata/TorzsadatTeszt.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

class HaviMegosztas : public TorzsadatTeszt {
  protected:
    static std::string ho(int honap) { return y("MSZH" + ketJegy(honap) + ".DTA"); }
    static void honapIras(int honap, const std::vector<MHSZtype>& recs) {
        rekordokIrasa(ho(honap), recs);
    }
    static std::vector<MHSZtype> honapOlvasas(int honap) { return olvas<MHSZtype>(ho(honap)); }
    static JVtype jogviszony(Integer ssz, const std::string& belep, const std::string& kilep,
                             bool aktiv = true) {
        JVtype r = jogviszonyRekord(ssz, 1, 1, belep, kilep);
        r.aktiv = aktiv;
        return r;
    }
};

TEST_F(HaviMegosztas, TheFormOpensOnThePreviousMonth) {
    struct Eset {
        const char* mai;
        const char* ev;
        int honap;
    } esetek[] = {{"2025.01.15", "2025", 1},
                  {"2025.01.15", "2024", 12},
                  {"2025.03.14", "2025", 2},
                  {"2025.12.31", "2025", 11}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.mai) + " " + e.ev);
        EXPECT_EQ(HMSZkezdoHonap(e.mai, e.ev), e.honap);
    }
}

TEST_F(HaviMegosztas, TheMonthListsWhoIsEmployedInTheMonth) {
    ev.dolgozok = {nevesDolgozo(1, "Kiss", "Ádám"), nevesDolgozo(2, "Nagy", "Béla"),
                   nevesDolgozo(3, "Tóth", "Cili"), nevesDolgozo(4, "Varga", "Dóra")};
    ev.jogviszonyok = {jogviszony(1, "2024.05.01", "2025.02.28"),  // left the month before
                       jogviszony(2, "2024.05.01", "2025.03.10"),  // leaves during the month
                       jogviszony(3, "2025.01.01", URES_DATUM, false),
                       jogviszony(4, "2025.03.31", URES_DATUM)};
    JVMtype jvm = munkaadatRekord(2, 1, 1, "2024.05.01");
    jvm.MKor.set("Raktáros");
    ev.munkaadatok = {jvm, munkaadatRekord(4, 1, 1, "2025.03.31")};
    ev.iras();
    honapIras(3,
              {mszhRekord(2, 1, "A", 50), mszhRekord(2, 1, "B", 50), mszhRekord(4, 1, "A", 100)});

    const std::vector<std::string> sorok = HMSZlistaBetoltes(3);
    ASSERT_EQ(sorok.size(), 2u);
    EXPECT_EQ(sorok[0], "   2  1 " + JobbraTolt("Nagy Béla", 30) + " " +
                            JobbraTolt("Raktáros", 19) + " 2 felé bontva       [1]");
    EXPECT_EQ(ListaAzonosito(sorok[1]), 3);
    EXPECT_NE(sorok[1].find("1 felé bontva"), std::string::npos);
    EXPECT_TRUE(HMSZlistaBetoltes(0).empty());

    ASSERT_EQ(HMSZmegnyitas(sorok[0]), 1);
    EXPECT_EQ(JVrek.ssz, 2);
    EXPECT_EQ(DRrek.ssz, 2);
    ui->expectMessage(HMSZ_VALASSZON_DOLGOZOT);
    EXPECT_EQ(HMSZmegnyitas(""), -1);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(HaviMegosztas, TheSplitCanBeLeftAtHundredAsTheLabelShowsIt) {
    struct Eset {
        const char* nev;
        std::vector<Double> aranyok;
        bool kilephet;
        const char* cimke;
    };
    const std::vector<Eset> esetek = {
        {"50 + 50", {50, 50}, true, "Megosztás összesen : 100 %"},
        {"empty", {}, true, "Megosztás összesen : 100 %"},
        {"33,3 three times", {33.3, 33.3, 33.3}, false, "Megosztás összesen : 99,9 %"},
        {"4,6 + 70,46 + 24,94", {4.6, 70.46, 24.94}, true, "Megosztás összesen : 100 %"},
        {"60 alone", {60}, false, "Megosztás összesen : 60 %"},
    };
    JVrek = jogviszony(2, "2024.05.01", URES_DATUM);
    rekordokIrasa(y("MSZAMOK.DTA"), std::vector<MSZtype>{munkaszamRekord("K", "Konyha")});
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        std::vector<MHSZtype> recs = {mszhRekord(9, 1, "K", 100)};  // someone else's
        for (Double a : e.aranyok) recs.push_back(mszhRekord(2, 1, "K", a));
        honapIras(2, recs);
        const HMSZreszlet r = HMSZreszletBetoltes(2);
        EXPECT_EQ(r.sorok.size(), e.aranyok.size());
        EXPECT_EQ(r.cimke, e.cimke);
        if (!e.kilephet) ui->expectMessage(HMSZ_KILEPES_TILTVA);
        EXPECT_EQ(HMSZbezarhato(r.osszeg), e.kilephet);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
    const HMSZreszlet r = HMSZreszletBetoltes(2);
    EXPECT_EQ(r.sorok[0], "K        " + JobbraTolt("Konyha", 30) + " 60          [1]");
    EXPECT_EQ(HMSZjavaslat(r.osszeg), 40);
    EXPECT_EQ(HMSZjavaslat(4.6 + 70.46 + 24.94), 0);
}

TEST_F(HaviMegosztas, TheSheetStoresOnlyANumberWithAShare) {
    rekordokIrasa(y("MSZAMOK.DTA"), std::vector<MSZtype>{munkaszamRekord("K", "Konyha")});
    JVrek = jogviszony(2, "2024.05.01", URES_DATUM);
    JVrek.jvssz = 3;
    std::string kod = " K ", nev;
    EXPECT_TRUE(EkodExit(kod, nev));
    EXPECT_EQ(kod, "K");
    EXPECT_EQ(nev, JobbraTolt("Konyha", 40));
    kod = "";
    EXPECT_TRUE(EkodExit(kod, nev));
    kod = "X";
    ui->expectMessage(HMSZ_NEM_LETEZO_MUNKASZAM);
    EXPECT_FALSE(EkodExit(kod, nev));

    EXPECT_FALSE(HMSZrogzites(4, "", "50", {}, -1));
    EXPECT_FALSE(HMSZrogzites(4, "K", "0", {}, -1));
    EXPECT_FALSE(HMSZrogzites(4, "K", "abc", {}, -1));
    EXPECT_TRUE(HMSZrogzites(4, "X", "25,5", {}, -1));  // stored although it does not exist
    EXPECT_TRUE(HMSZrogzites(4, "K", "30", {}, -1));
    EXPECT_TRUE(HMSZrogzites(4, "K", "74,5", honapOlvasas(4)[0], 0));
    auto recs = honapOlvasas(4);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].kod.get(), "K");
    EXPECT_EQ(recs[0].Arany, 74.5);
    EXPECT_EQ(recs[0].jvssz, 3);
    EXPECT_EQ(recs[1].Arany, 30);

    const HMSZreszlet reszlet = HMSZreszletBetoltes(4);
    ASSERT_FALSE(reszlet.rekordok.empty());
    const MHSZtype elso = reszlet.rekordok[0];
    EXPECT_EQ(HMSZtorles(4, &elso), TorlesEredmeny::torolve);  // no question
    recs = honapOlvasas(4);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].Arany, 30);
    ui->expectMessage(HMSZ_VALASSZON_SORT);
    EXPECT_EQ(HMSZtorles(4, nullptr), TorlesEredmeny::maradt);
    // The line shown before, its split gone: the record now at its number stays.
    ui->expectMessage("A megosztás sorát időközben törölték");
    EXPECT_EQ(HMSZtorles(4, &elso), TorlesEredmeny::eltunt);
    EXPECT_EQ(honapOlvasas(4).size(), 1u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(HaviMegosztas, CopyingAppendsAfterTheTargetOrReplacesIt) {
    honapIras(1, {mszhRekord(1, 1, "A", 100), mszhRekord(2, 1, "B", 100)});
    honapIras(2, {mszhRekord(3, 1, "C", 100)});

    ui->expectAsk(HMSZ_MASOLAS_KERDES, true).expectMessage("A másolás megtörtént (2 tétel).");
    ASSERT_TRUE(HMSZmasolas(1, 2, false, false));
    auto recs = honapOlvasas(2);
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0].kod.get(), "C");
    EXPECT_EQ(recs[1].kod.get(), "A");
    EXPECT_EQ(recs[2].kod.get(), "B");

    ui->expectAsk(HMSZ_MASOLAS_KERDES, true).expectMessage("A másolás megtörtént (2 tétel).");
    ASSERT_TRUE(HMSZmasolas(1, 2, false, false));
    EXPECT_EQ(honapOlvasas(2).size(), 5u);  // twice doubles the split

    ui->expectAsk(HMSZ_MASOLAS_KERDES, true).expectMessage("A másolás megtörtént (2 tétel).");
    ASSERT_TRUE(HMSZmasolas(1, 2, false, true));
    EXPECT_EQ(honapOlvasas(2).size(), 2u);

    const std::string elozo = haviFajl(adatEvKonyvtar("2024"), "MSZH", 12);
    makeFolders(adatEvKonyvtar("2024"));
    rekordokIrasa(elozo, std::vector<MHSZtype>{mszhRekord(5, 2, "E", 100)});
    ui->expectAsk(HMSZ_MASOLAS_KERDES, true).expectMessage("A másolás megtörtént (1 tétel).");
    ASSERT_TRUE(HMSZmasolas(12, 1, true, false));
    recs = honapOlvasas(1);
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[2].ssz, 5);
    EXPECT_EQ(recs[2].jvssz, 2);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(HaviMegosztas, RefusedCopiesChangeNoFile) {
    honapIras(1, {mszhRekord(1, 1, "A", 100)});
    honapIras(2, {mszhRekord(3, 1, "C", 100)});
    const std::string janBajtok = readFile(ho(1));
    const std::string febBajtok = readFile(ho(2));
    struct Eset {
        const char* nev;
        int forras, cel;
        bool elozoEv;
        std::string uzenet;
        bool kerdes;
    };
    const std::vector<Eset> esetek = {
        {"no source month", 0, 2, false, HMSZ_HONAP_HIANYZIK, false},
        {"no target month", 1, 0, false, HMSZ_HONAP_HIANYZIK, false},
        {"a month onto itself", 2, 2, false, HMSZ_ONMAGARA, false},
        {"missing previous year", 12, 2, true,
         "Nem található a másolandó fájl: " + haviFajl(adatEvKonyvtar("2024"), "MSZH", 12), true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        if (e.kerdes) ui->expectAsk(HMSZ_MASOLAS_KERDES, true);
        ui->expectMessage(e.uzenet);
        EXPECT_FALSE(HMSZmasolas(e.forras, e.cel, e.elozoEv, true));
        EXPECT_TRUE(ui->done()) << ui->report();
        EXPECT_EQ(readFile(ho(1)), janBajtok);
        EXPECT_EQ(readFile(ho(2)), febBajtok);
    }
    ui->expectAsk(HMSZ_MASOLAS_KERDES, false);
    EXPECT_FALSE(HMSZmasolas(1, 2, false, true));
    EXPECT_EQ(readFile(ho(2)), febBajtok);
}

}  // namespace
}  // namespace lbx::test
