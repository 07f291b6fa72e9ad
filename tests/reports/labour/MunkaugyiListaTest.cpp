// The detailed labour list: the categories, the figures of a relationship
// (an individual computation, the bonus items, overtime), the filters, the
// defaults, the refused month 0 and the printout against its golden file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/labour/MunkaugyiLista.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

using namespace munkaugyi;

class MunkaugyiListaTeszt : public RiportTeszt {
  protected:
    // February: Kiss (full-time, manual) with sick pay, other income, a bonus
    // item and overtime; Tóth (a sole trader) with an individual computation;
    // Szabó (kind 48, a part-timer of 10 hours); Fekete part-time without a
    // category of hours; a kind-16 relationship of Kiss listed nowhere.
    void SetUp() override {
        RiportTeszt::SetUp();
        ev.munkaadatok[0].mido = 1;
        ev.munkaadatok[0].FEOR.set("4111    ");
        ev.munkaadatok[3].mido = 2;
        ev.munkaadatok[3].Hora = 10;
        BJtype& k = ev.eredmeny(2, 1, 300000);
        k.betegsz = 10000;
        ev.sor(2, 1, "8501", 5000).sz_ert = 5000;
        ev.sor(2, 1, "1153", 20000).sz_ert = 20000;
        JRtype& t = ev.sor(2, 1, "1191", 12000);
        t.sz_ert = 12000;
        t.szorzo = 6;
        ev.sor(2, 1, "1191", 0).szorzo = 2;  // no amount: no overtime
        HMItype h = hmiHonap(1, 1, 1, 1, 2);
        for (HMIora& o : h.ora) o.ora = 8;
        ev.hmid[2].push_back(h);
        ev.eredmeny(2, 3, 100000).modszer = 1;
        ev.sor(2, 3, "1153", 7000).sz_ert = 7000;
        ev.hmid[2].push_back(hmiHonap(3, 1, 1, 1, 2));
        ev.eredmeny(2, 4, 40000);
        ev.hmid[2].push_back(hmiHonap(4, 1, 1, 1, 2));
        JVtype osztondij = jogviszonyRekord(1, 2, 16, "2025.02.01");
        ev.jogviszonyok.push_back(osztondij);
        ev.munkaadatok.push_back(munkaadatRekord(1, 2, 1, "2025.02.01"));
    }
    static MunkaugyiErtekek februar() {
        MunkaugyiErtekek e;
        e.CBkezdHo = e.CBvegeHo = 2;
        e.EDatum = "2025.03.05";
        return e;
    }
    std::string lista(const MunkaugyiErtekek& e) {
        gyujtesElott();
        ReszletezoNyomt(e);
        return toUtf8(nyomtatas());
    }
    // The line of the employee (by its number and relationship) or empty.
    static std::string sor(const std::string& t, const std::string& eleje, std::size_t tol = 0) {
        const std::size_t p = t.find("    " + eleje, tol);
        if (p == std::string::npos) return {};
        return t.substr(p, t.find("\r\n", p) - p);
    }
};

TEST_F(MunkaugyiListaTeszt, FebruaryAgainstTheGoldenFile) {
    const std::string t = lista(februar());
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "munkaugyi_februar.txt"));
    EXPECT_EQ(elonezetek(), 1);
    // Kiss: 300 000 - 10 000 - 20 000 earnings, 5 000 other income, the
    // bonus item 20 000, the 28 days of February (kinds below 10) of 8 hours, 6 hours of overtime.
    const std::string kiss = sor(t, "   1  1 Kiss Anna");
    EXPECT_NE(kiss.find("     270'000        5'000       20'000     224,00"), std::string::npos)
        << kiss;
    EXPECT_NE(kiss.find("    6,0 2024.01.01"), std::string::npos) << kiss;
    // An individual computation: its gross in the earnings and the bonus, its
    // "1153" item off the earnings only.
    EXPECT_NE(sor(t, "   3  1 Tóth Csaba").find("      93'000            0      100'000"),
              std::string::npos);
    // Kind 48 of few hours: once, under "Állományba nem tartozó".
    EXPECT_EQ(elofordulas(t, "Szabó Dóra"), 1u);
    EXPECT_GT(t.find("Szabó Dóra"), t.find("Állományba nem tartozó"));
    EXPECT_EQ(elofordulas(t, "   1  2 Kiss"), 0u);  // kind 16
    EXPECT_EQ(elofordulas(t, "   9  1"), 0u);       // no employee
    EXPECT_NE(t.find("Időszaki adatok mindösszesen: "), std::string::npos);
}

TEST_F(MunkaugyiListaTeszt, TheCategoriesFollowTheWorkDataAtTheClosingMonth) {
    JVMtype m;
    m.Hora = 40;
    struct Eset {
        Integer jelleg, mido, fmod;
        double hora;
        int kategoria;
    };
    const Eset esetek[] = {
        {0, 1, 0, 40, 1},  {0, 1, 1, 40, 2},  {0, 2, 0, 20, 3},  {0, 2, 1, 20, 4},
        {0, 2, 0, 15, 5},  {47, 2, 0, 15, 6}, {48, 0, 0, 0, 6},  {28, 2, 1, 10, 6},
        {6, 1, 0, 40, 7},  {53, 2, 0, 10, 7}, {48, 1, 0, 40, 1}, {16, 1, 0, 40, 0},
        {19, 2, 0, 10, 0},
    };
    for (const Eset& c : esetek) {
        m.mido = c.mido;
        m.fmod = c.fmod;
        m.Hora = c.hora;
        for (int k = 1; k <= MU_KATEGORIAK; ++k)
            EXPECT_EQ(KategoriaSzabaly(k, c.jelleg, m), k == c.kategoria)
                << c.jelleg << " " << c.mido << " " << c.hora << " " << k;
    }
}

TEST_F(MunkaugyiListaTeszt, FiltersAndAnEmptyRun) {
    MunkaugyiErtekek e = februar();
    e.EIRSZ = "11";
    std::string t = lista(e);
    EXPECT_NE(t.find("Szűkítve 11 irányítószámra"), std::string::npos);
    EXPECT_NE(t.find("Kiss Anna"), std::string::npos);
    EXPECT_EQ(t.find("Nagy Béla"), std::string::npos);
    EXPECT_EQ(t.find("Szabó Dóra"), std::string::npos);

    e = februar();
    e.EKtsgHely = "KK";
    t = lista(e);
    EXPECT_NE(t.find("Tóth Csaba"), std::string::npos);
    EXPECT_EQ(t.find("Fekete Ede"), std::string::npos);  // no cost centre

    // A start after the end reads no month: the relationships with zeros.
    e = februar();
    e.CBkezdHo = 3;
    t = lista(e);
    EXPECT_NE(sor(t, "   1  1 Kiss Anna").find("           0            0            0       0,00"),
              std::string::npos);
}

TEST_F(MunkaugyiListaTeszt, DefaultsFromTheWorkingDate) {
    for (auto [datum, ho] : {std::pair{"2025.03.10", 2}, {"2025.01.15", 1}, {"2025.12.01", 11}}) {
        MaiDatum = datum;
        const MunkaugyiErtekek e = MunkaugyiAlapertekek();
        EXPECT_EQ(e.CBkezdHo, ho) << datum;
        EXPECT_EQ(e.CBvegeHo, ho) << datum;
        EXPECT_EQ(e.EDatum, datum);
        EXPECT_EQ(e.EIRSZ, "");
    }
}

TEST_F(MunkaugyiListaTeszt, MonthZeroIsRefusedBeforeAnyFileIsMade) {
    iras();
    MunkaugyiErtekek e = februar();
    e.CBkezdHo = 0;
    ui->expectMessage("Válasszon hónapot!");
    ReszletezoNyomt(e);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(elonezetek(), 0);
    EXPECT_FALSE(fileExists(haviFajl(adatEvKonyvtar(EvSzam), "BERJ", 0)));
}

}  // namespace
}  // namespace lbx::test
