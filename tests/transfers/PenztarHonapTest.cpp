// A whole month of an employee with a health-fund membership (the month of
// tests/payroll/PenztarHonap.h): the work list built from the membership, the
// computation run over the real steps, the results stored, then the transfer
// table and the fund section of the transfer list of that month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "payroll/engine/JogcimAlap.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/payroll/PenztarHonap.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/support/RiportEv.h"
#include "transfers/list/MHVU.h"
#include "transfers/list/MitHovaUtaljak.h"
#include "transfers/table/TablaFeltoltes.h"
#include "transfers/table/UtalasTabla.h"

namespace lbx::test {
namespace {

namespace ph = penztarhonap;

class PenztarHonap : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        MaiDatum = "2025.04.10";
        for (const JRtype& r : ph::jogcimek()) ev.jogcimek.push_back(r);
        iras();
        const std::string y = adatEvKonyvtar(EvSzam);
        rekordokIrasa(pathJoin({y, "BERTABLA.DTA"}), ph::bertabla(1));
        rekordokIrasa(pathJoin({y, "DOLGEGP.DTA"}), ph::tagsagok(1));
    }

    // March of Kiss Anna computed and stored as result 1 of the month.
    SzamfejtesAllapot marcius() {
        SzamfejtesAllapot a(dialogok);
        a.tavolleti = &dij;
        a.JV = ev.jogviszonyok[0];
        a.JVM = ev.munkaadatok[0];
        a.DR = ev.dolgozok[0];
        ph::marcius(a);
        ev.berj[3] = {a.BJ};
        ev.berd[3].clear();
        for (const MunkaSor& s : a.sorok) {
            if (!s.jelolt) continue;
            JRtype r = s.jr;
            r.hanyadik = 1;
            ev.berd[3].push_back(r);
        }
        ev.hmid[3] = {a.HMI};
        iras();
        return a;
    }

    SzkriptSzamfejtesUi dialogok;
    RogzitettTavolletiDij dij;
};

TEST_F(PenztarHonap, TheFundPaymentsOfAPercentageMembership) {
    const SzamfejtesAllapot a = marcius();
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(ph::ertek(a, "3201"), 35000);
    EXPECT_EQ(ph::ertek(a, "3202"), 14000);
    EXPECT_EQ(ph::ertek(a, "3203"), 23275);
    EXPECT_EQ(a.BJ.brutto, 735000);
    EXPECT_EQ(a.BJ.TBalapUj, 735000);
    EXPECT_EQ(a.BJ.TBjarUj, 135975);
    EXPECT_EQ(a.BJ.szjam, 110250);
    EXPECT_EQ(a.BJ.SzocAdo, 95550);
    EXPECT_EQ(MaradekNetto(a.BJ), 451500);

    // The employer's payment raised the tax, the TB contribution and the
    // social contribution tax of the table's lines 4, 6 and 8.
    ASSERT_TRUE(TablaFeltoltes({.honap = 3}));
    std::vector<double> marc(UTAL_SOROK + 1, 0);
    for (const HTUtype& r : rekordokOlvasasa<HTUtype>(UTALfile.path()))
        marc[sorSzama(r)] = ertek(r, 3, HTU_HAVI);
    EXPECT_EQ(marc[4], 110250);
    EXPECT_EQ(marc[6], 135975);
    EXPECT_EQ(marc[8], 95550);

    MHVUertekek e;
    e.CBHonap = 3;
    e.EEFOszKezdo = "2025.03.01";
    e.EEFOszZaro = "2025.03.31";
    ui->expectMessage(std::string(UTAL_TABLA_HIANY_TOBB) + "\r" + UTAL_TABLA_HIANY_KEREM);
    ASSERT_TRUE(MHVU(e));
    EXPECT_TRUE(ui->done()) << ui->report();
    const std::string k = toUtf8(nyomtatas());
    const std::string tag = "Kiss Anna             EP-77                          ";
    EXPECT_NE(k.find(tag + "    14'000"), std::string::npos) << k;
    EXPECT_NE(k.find(tag + "    23'275"), std::string::npos) << k;
}

}  // namespace
}  // namespace lbx::test
