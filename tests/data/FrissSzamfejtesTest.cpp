// A fresh installation computes its first month: the shipped central list and
// default table of kind 0 give, with a base wage of 400 000 taken from the
// central list, the 2025 contributions, income tax and social contribution
// tax of a fully worked March.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/text/Szovegek.h"
#include "payroll/engine/JogcimAlap.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/worklist/Munkalista.h"
#include "shell/open/Megnyitas.h"
#include "shell/startup/KozpontiTablak.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class FrissSzamfejtes : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        MunkaKonyvtar = ProgramKonyvtar;
        KozpontiTablakTelepitese(LBX_REFERENCIA_CEL, ProgramKonyvtar, "2025");
        cegEv();
        makeFolders(masolatEvKonyvtar(EvSzam));
        ui->expectMessage("Létrehoztam a céges alap jogcímlistát a központiból.");
        CegesJogcimlistaIgazitas();
    }

    // The base wage as the wage-table sheet stores it: the central list's
    // item with the employee's keys and the amount.
    static JRtype alapber(double osszeg) {
        for (const JRtype& r :
             rekordokOlvasasa<JRtype>(pathJoin({ProgramKonyvtar, "JOGC2025.DTA"})))
            if (Levag(r.kod.get()) == "1101") {
                JRtype s = r;
                s.ssz = 5;
                s.jvssz = 1;
                s.JVMssz = 1;
                s.erteke = osszeg;
                return s;
            }
        ADD_FAILURE() << "1101 is not in the central list";
        return JRtype{};
    }
};

TEST_F(FrissSzamfejtes, FirstMarchOfKindZeroGivesThe2025Amounts) {
    rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}),
                  std::vector<JRtype>{alapber(400000)});
    SzkriptSzamfejtesUi dialogok;
    RogzitettTavolletiDij dij;
    SzamfejtesAllapot a(dialogok);
    a.tavolleti = &dij;
    a.JV = jogviszonyRekord(5, 1, 0, "2020.01.01");
    a.JV.tavdij = 100;
    a.JVM = munkaadatRekord(5, 1, 1, "2020.01.01");
    a.JVM.NapiOra = 8;
    a.JVM.Hora = 40;
    a.DR = dolgozoRekord(5);
    a.HMI = hmiHonap(5, 1, 1, 0, 3);
    a.urlap.honap = 3;
    a.urlap.ervKezd = "2025.03.01";
    a.urlap.ervVege = "2025.03.31";

    JRmunkaFeltolt(a);
    std::vector<std::string> kodok;
    for (const MunkaSor& s : a.sorok) kodok.push_back(Levag(s.jr.kod.get()));
    EXPECT_EQ(kodok, (std::vector<std::string>{"1101", "3151", "6101", "2121"}));

    SzamfejtesFuttatas(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    EXPECT_EQ(a.BJ.brutto, 400000);
    EXPECT_EQ(a.BJ.TBjarUj, 74000);
    EXPECT_EQ(a.BJ.szjam, 60000);
    EXPECT_EQ(MaradekNetto(a.BJ), 266000);
    EXPECT_EQ(a.BJ.SzocAdo, 52000);
}

}  // namespace
}  // namespace lbx::test
