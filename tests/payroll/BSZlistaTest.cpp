#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "core/records/Config.h"
#include "core/records/Kotelezettseg.h"
#include "core/sort/Rendezesek.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/BJosszesito.h"
#include "payroll/engine/BSZlista.h"
#include "core/files/HaviFajlok.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class BSZlistaTeszt : public AdatTeszt {
  protected:
    static JVtype aktiv(JVtype jv, const std::string& kezd) {
        jv.aktiv = 1;
        jv.JVkezd.set(kezd);
        jv.JVvege.set(URES_DATUM);
        return jv;
    }
    static DRtype dolgozo(Integer ssz, const char* nev, const char* adoazon) {
        DRtype d = dolgozoRekord(ssz);
        d.vez_nev1.set(nev);
        d.adoazon.set(adoazon);
        return d;
    }
};

TEST_F(BSZlistaTeszt, DefaultMonthFollowsTheWorkingDateAndTheOpenYear) {
    struct Eset {
        const char* mai;
        const char* ev;
        int honap;
    };
    for (const Eset& e : {Eset{"2025.05.20", "2025", 4}, Eset{"2025.01.15", "2025", 1},
                          Eset{"2025.01.15", "2024", 12}, Eset{"2025.01.15", "2026", 1},
                          Eset{"2025.05.20", "2026", 1}, Eset{"2025.12.31", "2025", 11}})
        EXPECT_EQ(BSZalapHonap(e.mai, e.ev), e.honap) << e.mai << " " << e.ev;
}

TEST_F(BSZlistaTeszt, RelationshipLinesOfTheMonth) {
    JVtype kilepett = aktiv(jogviszonyRekord(1, 1, 0, "2024.01.01", "2025.03.10"), "2024.01.01");
    JVtype efo = aktiv(jogviszonyRekord(2, 1, 48, "2025.01.01"), "2025.01.01");
    JVtype ketMunkaadat = aktiv(jogviszonyRekord(3, 1, 0, "2025.01.01"), "2025.01.01");
    const std::vector<DRtype> dr = {dolgozo(1, "Kovács", "8123456789"),
                                    dolgozo(2, "Nagy", "8000000002"),
                                    dolgozo(3, "Tóth", "8000000003")};
    const std::vector<JVMtype> jvm = {munkaadatRekord(1, 1, 1, "2024.01.01"),
                                      munkaadatRekord(2, 1, 1, "2025.01.01"),
                                      munkaadatRekord(3, 1, 1, "2025.01.01", "2025.03.15"),
                                      munkaadatRekord(3, 1, 2, "2025.03.16")};
    const std::vector<JVtype> jv = {kilepett, efo, ketMunkaadat};

    const std::vector<std::string> marc = BSZjvLista(3, "2025", 0, jv, dr, jvm);
    ASSERT_EQ(marc.size(), 4u);
    EXPECT_EQ(marc[0].substr(0, 13), "    1   1   1");
    EXPECT_NE(marc[0].find("2024.01.01 2025.03.10 Főfoglalkozású munkaviszony "), std::string::npos)
        << marc[0];
    EXPECT_EQ(marc[0].substr(marc[0].size() - 8), " {0} [0]");
    EXPECT_NE(marc[1].find(" EFO adóaz.:8000000002 "), std::string::npos) << marc[1];
    EXPECT_EQ(ListaAzonositoKapcsos(marc[3]), 3);
    EXPECT_EQ(ListaAzonosito(marc[3]), 2);

    const std::vector<std::string> aprilis = BSZjvLista(4, "2025", 1, jv, dr, jvm);
    ASSERT_EQ(aprilis.size(), 2u);  // the leaver and the ended work data are gone
    EXPECT_EQ(aprilis[0].substr(0, 5), "    2");
    EXPECT_NE(aprilis[1].find(" 8000000003 "), std::string::npos) << aprilis[1];
}

TEST_F(BSZlistaTeszt, ReorderingShowsTheSortWindowAndPutsTheRelationshipsInTheNewOrder) {
    cegEv();
    CegEv ev;
    ev.dolgozok = {dolgozo(2, "Tóth", "8000000002"), dolgozo(1, "Kovács", "8000000001")};
    ev.jogviszonyok = {jogviszonyRekord(2, 1, 0, "2025.01.01"),
                       jogviszonyRekord(1, 1, 0, "2025.01.01")};
    ev.iras();
    ui->expectMessage(SORSZAMRA_RENDEZVE);
    ASSERT_TRUE(BSZrendezes(false));
    EXPECT_EQ(ui->progressShown(), std::vector<std::string>{RENDEZES_SZOVEG});
    EXPECT_FALSE(ui->progressOpen());
    const auto dr = rekordokOlvasasa<DRtype>(adatEvKonyvtar(EvSzam) + "/DOLGADAT.DTA");
    const auto jv = rekordokOlvasasa<JVtype>(adatEvKonyvtar(EvSzam) + "/JOGVISZ.DTA");
    ASSERT_EQ(dr.size(), 2u);
    ASSERT_EQ(jv.size(), 2u);
    EXPECT_EQ(dr[0].ssz, 1);
    EXPECT_EQ(jv[0].ssz, 1);

    ui->expectMessage("névsorba rendezése megtörtént");
    ASSERT_TRUE(BSZrendezes(true));
    EXPECT_EQ(ui->progressShown().size(), 2u);
    EXPECT_FALSE(ui->progressOpen());
}

TEST_F(BSZlistaTeszt, MissingEmployeeIsReportedAndTheLineStillListed) {
    const std::vector<JVtype> jv = {aktiv(jogviszonyRekord(7, 2, 0, "2025.01.01"), "2025.01.01")};
    const std::vector<JVMtype> jvm = {munkaadatRekord(7, 2, 1, "2025.01.01")};
    ui->expectMessage(
        "Súlyos hiba! Nem találom a dolgozó alap adatait(Kód: 7 jogv: 2)! Hívja az "
        "ügyfélszolgálatot!");
    EXPECT_EQ(BSZjvLista(3, "2025", 0, jv, {}, jvm).size(), 1u);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BSZlistaTeszt, ComputationLinePaysOutWhatTheFormShowsAlsoWithSickPay) {
    cegEv();
    BJtype bj = berjRekord(1, 1, 1, 2);
    bj.brutto = 300000;  // sick pay included
    bj.tappenz = 40000;
    bj.kifizj = 20000;
    bj.TBjarUj = 55500;
    bj.szjam = 34500;
    bj.nettohoz = 5000;
    const std::string sor = BSZbjSor(bj, 4, 3);
    EXPECT_EQ(sor.substr(0, 16), "  2      320'000");
    const std::string kifiz = BJrekKiiras(bj, 3)[2];
    EXPECT_EQ(kifiz, "235'000");
    EXPECT_NE(sor.find(" " + OsszegFormaz(12, 0, 235000) + " "), std::string::npos) << sor;
    EXPECT_EQ(sor.substr(sor.size() - 26), std::string(20, ' ') + "   [4]");

    BJtype zart = bj;
    zart.zdatum.set("2025.04.05");
    JVtype jv = jogviszonyRekord(1, 1, 0, "2025.01.01");
    JVMtype jvm = munkaadatRekord(1, 1, 1, "2025.01.01");
    JVMtype masik = munkaadatRekord(1, 1, 2, "2025.01.01");
    const std::vector<BSZbjListaSor> l = BSZbjLista({bj, zart, berjRekord(1, 1, 2, 3)}, jv, jvm, 3);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_FALSE(l[0].jelolt);
    EXPECT_TRUE(l[1].jelolt);
    EXPECT_EQ(BSZbjLista({berjRekord(1, 1, 2, 3)}, jv, masik, 3).size(), 1u);
}

TEST_F(BSZlistaTeszt, SimplifiedEmploymentLine) {
    BJtype bj = berjRekord(2, 1, 1, 1);
    bj.efjell = 3;
    bj.efkezd.set("04");
    bj.efvege.set("06");
    bj.kifizj = 30000;
    bj.EFOnapidij = 0;
    bj.kozteher = 3000;
    const std::string sor = BSZbjSor(bj, 0, 3);
    EXPECT_EQ(sor, "  1" + OsszegFormaz(13, 0, 30000) + " " +
                       JobbraTolt("06 Alkalmi munka (3 nap)", 51) + OsszegFormaz(13, 0, 0) +
                       OsszegFormaz(13, 0, 30000) + OsszegFormaz(13, 0, 3000) +
                       " 03.04-03.06       [0]");
}

TEST_F(BSZlistaTeszt, ListingOptionAndPopUpHelpAreRemembered) {
    cegEv();
    makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
    EXPECT_EQ(CBlistazasBetolt(), 0);
    CBlistazasMent(1);
    EXPECT_EQ(CBlistazasBetolt(), 1);
    EXPECT_TRUE(BSZsugasBetolt());
    BSZsugasMent(false);
    EXPECT_FALSE(BSZsugasBetolt());
    EXPECT_NE(BSZjvFejlec(1).find("vége Adóazonosító"), std::string::npos);
    EXPECT_NE(BSZjvFejlec(0).find("vége Jelleg"), std::string::npos);
}

TEST_F(BSZlistaTeszt, OpeningAStoredComputationFillsTheWorkFiles) {
    cegEv();
    CegEv ev;
    ev.berj[3] = {berjRekord(1, 1, 1, 1), berjRekord(1, 1, 1, 2)};
    ev.berd[3] = {berdSor(1, 1, 1, 1, "1101", 100), berdSor(1, 1, 1, 2, "1101", 200),
                  berdSor(1, 1, 9, 2, "1201", 300), berdSor(1, 2, 1, 2, "1101", 400)};
    ev.iras();
    makeFolders(masolatEvKonyvtar(EvSzam));
    EXPECT_EQ(
        BSZmegnyitas(3, BSZbjSor(ev.berj[3][1], 1, 3), jogviszonyRekord(1, 1, 0, "2025.01.01"),
                     munkaadatRekord(1, 1, 1, "2025.01.01")),
        1);
    EXPECT_EQ(BJrek.hanyadik, 2);
    const auto sorok = rekordokOlvasasa<JRtype>(pathJoin({ProgramKonyvtar, "JRMUNKA.DTA"}));
    ASSERT_EQ(sorok.size(), 2u);  // the work-data serial is not compared
    EXPECT_EQ(sorok[1].kod.get(), "1201    ");
    BSZmegnyitasVege();
    EXPECT_TRUE(rekordokOlvasasa<TKMtype>(pathJoin({ProgramKonyvtar, "TKMID.DTA"})).empty());
}

// A result line read before a colleague deleted an earlier result of the
// month opens the computation it showed, not the one now at its number (nor
// nothing, with the last computation left loaded); a deleted one opens none.
TEST_F(BSZlistaTeszt, AStaleResultLineOpensTheComputationItShowedOrNone) {
    cegEv();
    CegEv ev;
    ev.berj[3] = {berjRekord(2, 1, 1, 1), berjRekord(1, 1, 1, 1), berjRekord(1, 1, 1, 2)};
    ev.iras();
    makeFolders(masolatEvKonyvtar(EvSzam));
    const JVtype jv = jogviszonyRekord(1, 1, 0, "2025.01.01");
    const JVMtype jvm = munkaadatRekord(1, 1, 1, "2025.01.01");
    const std::vector<BSZbjListaSor> sorok = BSZbjLista(ev.berj[3], jv, jvm, 3);
    ASSERT_EQ(sorok.size(), 2u);
    ev.berj[3].erase(ev.berj[3].begin());  // 2/1 deleted: 1/1's results move up
    ev.iras();
    EXPECT_EQ(BSZmegnyitas(3, sorok[1].szoveg, jv, jvm), 1);
    EXPECT_EQ(BJrek.hanyadik, 2);
    ev.berj[3].erase(ev.berj[3].begin());  // then 1/1's first result too
    ev.iras();
    BJrek = {};
    ui->expectMessage(BSZ_SZAMFEJTES_ELTUNT);
    EXPECT_EQ(BSZmegnyitas(3, sorok[0].szoveg, jv, jvm), -1);
    EXPECT_EQ(BJrek.ssz, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
    BSZmegnyitasVege();
}

// A new computation from a relationship line read before a colleague deleted
// an earlier work-data record takes the work data the line showed, as stored
// now; one gone starts none.
TEST_F(BSZlistaTeszt, ANewComputationTakesTheWorkDataItsLineShowedOrNone) {
    cegEv();
    CegEv ev;
    ev.munkaadatok = {munkaadatRekord(2, 1, 1, "2025.01.01"),
                      munkaadatRekord(1, 1, 1, "2025.01.01")};
    ev.iras();
    makeFolders(masolatEvKonyvtar(EvSzam));
    const JVMtype mutatott = ev.munkaadatok[1];
    ev.munkaadatok.erase(ev.munkaadatok.begin());  // 2/1 deleted: 1/1 now at 0
    ev.munkaadatok[0].NapiOra = 6;                 // and changed by a colleague
    ev.iras();
    JVrek = jogviszonyRekord(1, 1, 0, "2025.01.01");
    ASSERT_TRUE(BSZujSzamfejtes(3, mutatott));
    EXPECT_EQ(JVMrek.ssz, 1);
    EXPECT_EQ(JVMrek.NapiOra, 6);
    EXPECT_EQ(BJrek.ssz, 1);
    ev.munkaadatok.clear();
    ev.iras();
    JVMrek = {};
    ui->expectMessage(BSZ_MUNKAADAT_ELTUNT);
    EXPECT_FALSE(BSZujSzamfejtes(3, mutatott));
    EXPECT_EQ(JVMrek.ssz, 0);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
