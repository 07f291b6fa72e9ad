// The EKHO certificate: the rate column and the row of the table from the
// year's pay items and the kind of employment, the warnings, the merged
// relationships of the termination run, and the whole print file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/termination/EKHOigazolas.h"
#include "core/files/Globalis.h"
#include "core/files/Fajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/ScriptedUi.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

// The warnings name the leaver, so these texts hold just while the fixture's employee is Fekete
// Ede.
constexpr const char* MODJAT =
    "Nem tudom besorolni az EKHO táblázatba Fekete Ede foglalkoztatás "
    "módját. Kérem ellenőrizze!";
constexpr const char* KULCS =
    "Nem tudom besorolni az EKHO táblázatba Fekete Ede jövedelmeit "
    "(15; 11,1; 9,5%). Kérem ellenőrizze!";

// Sets the limit that the certificate needs, so a test gets the warning about it only by putting
// it back to 0.
class EKHOigazolasTeszt : public KilepoTeszt {
  protected:
    void SetUp() override {
        KilepoTeszt::SetUp();
        jogviszony().EKHOhatar = 1;
    }
    // One month's pay items: an income of 1000000, a tax of 95000 (9.5%) and, on request, a second
    // one of 55000. Together the taxes make 150000, which is 15%, and this share picks the column
    // of the table.
    void tetelek(bool ado2019, Integer jvssz = 1, int ho = 3) {
        ev.sor(ho, KILEPO_SSZ, "1141", 1000000).jvssz = jvssz;
        ev.sor(ho, KILEPO_SSZ, "2016", 95000).jvssz = jvssz;
        if (ado2019) ev.sor(ho, KILEPO_SSZ, "2019", 55000).jvssz = jvssz;
    }
    // The two digits of the kind open the second group of the code: "53" gives
    // "20-530-250101-001".
    void fajta(const std::string& k) { jogviszony().fkod.set("20-" + k + "0-250101-001"); }
    void kesz() { EXPECT_TRUE(ui->done()) << ui->report(); }
};

TEST_F(EKHOigazolasTeszt, RateColumnAndRowFollowTaxesAndKindOfEmployment) {
    struct Eset {
        bool ado2019;
        const char* fajta;
        int sor;  // -1: nothing filled
        int oszlop;
        double ado;
        const char* figyelmeztetes;
    };
    // Column 0 takes the incomes taxed at 15%, column 2 those at 9.5%. Kind 20 goes to row 0, 21
    // and 53 to row 1 and 41 to row 2; 22 has no row and brings the warning.
    const std::vector<Eset> esetek{
        {true, "20", 0, 0, 150000, nullptr}, {false, "20", 0, 2, 95000, nullptr},
        {true, "21", 1, 0, 150000, nullptr}, {true, "53", 1, 0, 150000, nullptr},
        {true, "41", 2, 0, 150000, nullptr}, {true, "22", -1, 0, 0, MODJAT},
    };
    for (const Eset& e : esetek) {
        // Without this the items of the earlier cases would add up. The files are then written and
        // loaded again for each case.
        ev.berd.clear();
        tetelek(e.ado2019);
        fajta(e.fajta);
        gyujtesElott();
        betoltes();
        if (e.figyelmeztetes) ui->expectMessage(e.figyelmeztetes);
        const EKHOadatok a = EKHOgyujtes();
        // The whole table is checked, so an amount that also lands in a second cell fails too.
        // Index 0 of a cell is the income, index 1 the tax.
        for (int s = 0; s < 3; ++s)
            for (int o = 0; o < 3; ++o) {
                const bool kitoltve = s == e.sor && o == e.oszlop;
                EXPECT_DOUBLE_EQ(a.tabla[s][o][0], kitoltve ? 1000000 : 0) << e.fajta << s << o;
                EXPECT_DOUBLE_EQ(a.tabla[s][o][1], kitoltve ? e.ado : 0) << e.fajta << s << o;
            }
        // The tax of item 2016 is collected even if the kind of employment finds no row.
        EXPECT_DOUBLE_EQ(a.ado2016, 95000);
        kesz();
    }
}

TEST_F(EKHOigazolasTeszt, MissingLimitAndNoTaxWarnButStillPrint) {
    jogviszony().EKHOhatar = 0;
    gyujtesElott();
    betoltes();
    // No pay item was added, so no rate can be found either: both warnings come, and the
    // certificate is still printed with zeros.
    ui->expectMessage(
          "Nincs beállítva a jogviszony lapon az EKHO értékhatár! Hibás lesz az igazolás!")
        .expectMessage(KULCS);
    const std::string u = toUtf8(nyomtatva([&] { EKHOigazolas(1, kiallitas); }));
    EXPECT_NE(u.find("(1,2,3): 0   (Válasszon!)"), std::string::npos);
    EXPECT_NE(u.find("9,5%-os személyi jövedelemadó összege: " +
                     OsszegFormazElvalaszto(0, U'\'', 0) + " Ft"),
              std::string::npos);
    kesz();
}

TEST_F(EKHOigazolasTeszt, MergedRelationshipsAreSummed) {
    fajta("20");
    tetelek(true, 1);
    // By itself this relationship would go to the 9.5% column. Merged with the first one, its
    // amounts join the 15% column.
    tetelek(false, 2, 4);
    ev.jogviszonyok.push_back(jogviszonyRekord(KILEPO_SSZ, 2, 0, "2025.01.01", URES_DATUM));
    gyujtesElott();
    betoltes();
    JVtype masik = ev.jogviszonyok.back();
    EgybeJVmegnyitas();
    EGYBEJVfile.replaceAll(std::vector<JVtype>{JVrek, masik});
    EGYBEJVfile.close();
    // With 0 as the relationship number the collection takes the relationships listed in
    // `EGYBEJVfile`, so that file must be filled first.
    JVrek.jvssz = 0;
    const EKHOadatok a = EKHOgyujtes();
    EXPECT_DOUBLE_EQ(a.bevetel, 2000000);
    // 95000 from each relationship and 55000 from the first: 245000.
    EXPECT_DOUBLE_EQ(a.tabla[0][0][1], 95000 * 2 + 55000);
    kesz();
}

TEST_F(EKHOigazolasTeszt, TwoCopiesMatchGolden) {
    fajta("20");
    tetelek(true);
    gyujtesElott();
    betoltes();
    const std::string u = nyomtatva([&] { EKHOigazolas(2, kiallitas); });
    EXPECT_TRUE(goldenEgyezik(u, "ekho_2pld.txt"));
    // The two copies follow each other without a page eject between or after them.
    EXPECT_EQ(elofordulas(u, NyLapdobas), 0u);
    kesz();
}

}  // namespace
}  // namespace lbx::test
