// The hourly-with-performance run writes the working time back into the
// month's free working-time record: only over the record the computation
// form read. A colleague's entry stored meanwhile stays, the clerk is told,
// and the run leaves no result built on the working time that is gone.
#include <gtest/gtest.h>

#include <cstring>

#include "payroll/engine/NormSZ.h"
#include "tests/payroll/BruttoTeszt.h"

namespace lbx::test {
namespace {

bool azonos(const HMItype& x, const HMItype& y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// The computation form of employee 1 over the data folder's HMID03.DTA,
// paid by the hour with a performance percentage; its work list is one
// base-wage row, and the run is the gross step alone.
class MunkaidoKiiras : public BruttoTeszt {
  protected:
    void SetUp() override {
        BruttoTeszt::SetUp();
        for (int k = 0; k < 5; ++k) a.HMI.nap[k].kod = 1;
        a.JVM.bermod = 4;
        a.BJ.JVMssz = a.JVM.JVMssz;
        tarolt = a.HMI;
        rekordokIrasa(hmidFajl(HONAP), std::vector<HMItype>{tarolt});
        f.allapot = a;
        makeFolders(masolatEvKonyvtar(EvSzam));
        f.forras.hmid = szabvanyosForrasok().hmid;  // the refreshed read copy
        f.forras.dolgozok = [this] { return std::vector<DRtype>{a.DR}; };
        f.forras.JRmunkaFeltolt = [](SzamfejtesAllapot& s) {
            s.sorok.push_back({sor("1101", 0, 2000), true});
        };
        lepesek.BruttoJovedelemSzamitas = BruttoJovedelemSzamitas;
    }
    std::vector<HMItype> fajl() const { return rekordokOlvasasa<HMItype>(hmidFajl(HONAP)); }
    void szamfejtes() {
        dialogok.szorzok = {160, 105.5};  // the month's hours, the percentage
        SzamfejtesGombClick(f, lepesek);
    }

    HMItype tarolt{};
    NormSZ f;
    SzamfejtesLepesek lepesek;
};

TEST_F(MunkaidoKiiras, AColleaguesEntryStoredSinceTheFormLoadedStaysAndTheRunLeavesNoResult) {
    HMItype modositott = tarolt;  // a day of paid leave entered
    modositott.nap[1].kod = 2;
    modositott.szamlalo[hmiSzamlalo::ledolgozott] = 20;
    modositott.szamlalo[hmiSzamlalo::fizSzabadsag] = 1;
    HMItype lefoglalt = tarolt;  // a colleague's storing claimed it
    lefoglalt.hanyadik = 1;
    struct Eset {
        const char* mi;
        std::vector<HMItype> kollega;
        bool ujraFuttathato;
    };
    for (const Eset& e : {Eset{"changed", {modositott}, true}, Eset{"deleted", {}, false},
                          Eset{"claimed", {lefoglalt}, false}}) {
        SCOPED_TRACE(e.mi);
        rekordokIrasa(hmidFajl(HONAP), std::vector<HMItype>{tarolt});
        NormSZnyitas(f);
        ASSERT_TRUE(f.v.SzamfejtesGomb);
        rekordokIrasa(hmidFajl(HONAP), e.kollega);  // another workstation's store
        ui->expectMessage(SZAMFEJTES_HMI_VALTOZOTT);
        szamfejtes();
        EXPECT_TRUE(ui->done()) << ui->report();
        const std::vector<HMItype> most = fajl();
        ASSERT_EQ(most.size(), e.kollega.size());
        if (!most.empty()) {
            EXPECT_TRUE(azonos(most[0], e.kollega[0]));
        }
        EXPECT_FALSE(f.allapot.futas.lefutott);
        EXPECT_FALSE(f.v.RogzitesGomb);
        EXPECT_FALSE(f.v.NyomtatGomb);
        // The form shows the working time as it stands now.
        EXPECT_EQ(f.v.SzamfejtesGomb, e.ujraFuttathato);
        if (e.ujraFuttathato) {
            EXPECT_EQ(f.v.napok[3], "20");
            EXPECT_EQ(f.v.napok[4], "1");
        } else {
            EXPECT_EQ(f.v.napok[0], "N.A.");
        }
    }
    // Run again, the colleague's day of leave is computed and kept.
    rekordokIrasa(hmidFajl(HONAP), std::vector<HMItype>{tarolt});
    NormSZnyitas(f);
    rekordokIrasa(hmidFajl(HONAP), std::vector<HMItype>{modositott});
    ui->expectMessage(SZAMFEJTES_HMI_VALTOZOTT);
    szamfejtes();
    szamfejtes();
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(f.allapot.futas.lefutott);
    EXPECT_TRUE(f.v.RogzitesGomb);
    const HMItype r = fajl().at(0);
    EXPECT_EQ(r.nap[1].kod, 2);
    EXPECT_EQ(r.szamlalo[hmiSzamlalo::fizSzabadsag], 1);
    EXPECT_EQ(r.ora[0].telj, 105.5);
    EXPECT_EQ(r.ora[1].telj, 0);  // not a worked day
}

TEST_F(MunkaidoKiiras, AnUnchangedRecordGetsThePercentagesOfEveryValuedRow) {
    f.forras.JRmunkaFeltolt = [](SzamfejtesAllapot& s) {
        s.sorok.push_back({sor("1101", 0, 2000), true});
        s.sorok.push_back({sor("1105", 0, 500), true});
    };
    NormSZnyitas(f);
    dialogok.szorzok = {160, 105.5, 10, 110};
    SzamfejtesGombClick(f, lepesek);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_TRUE(f.allapot.futas.lefutott);
    const HMItype r = fajl().at(0);
    EXPECT_EQ(r.ora[0].telj, 110);  // the second row wrote over the first's
    EXPECT_EQ(r.hanyadik, 0);
}

TEST_F(MunkaidoKiiras, AnIndividualComputationLeavesTheFreeRecordAsItStands) {
    NormSZnyitas(f);
    f.allapot.urlap.RBnormal = false;  // "Egyedi számfejtés", the employee's wage table
    f.allapot.urlap.RBegyedi = true;
    RBnormalClick(f);
    ASSERT_TRUE(f.v.SzamfejtesGomb);
    szamfejtes();
    EXPECT_TRUE(f.allapot.futas.lefutott);
    const std::vector<HMItype> most = fajl();
    ASSERT_EQ(most.size(), 1u);
    EXPECT_TRUE(azonos(most[0], tarolt));
}

}  // namespace
}  // namespace lbx::test
