// The payslip of a month with a health-fund membership (the month of
// tests/payroll/PenztarHonap.h), computed over the real steps and printed
// from the computation's work file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "payroll/engine/Szamfejtes.h"
#include "tests/payroll/PenztarHonap.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/payslips/BerlapTeszt.h"

namespace lbx::test {
namespace {

namespace ph = penztarhonap;

class BerlapPenztarTeszt : public BerlapTeszt {};

TEST_F(BerlapPenztarTeszt, TheFundPaymentsOfAPercentageMembership) {
    const std::string y = adatEvKonyvtar(EvSzam);
    rekordokIrasa(pathJoin({y, "JOGC" + EvSzam + ".DTA"}), ph::jogcimek());
    rekordokIrasa(pathJoin({y, "BERTABLA.DTA"}), ph::bertabla(1));
    rekordokIrasa(pathJoin({y, "DOLGEGP.DTA"}), ph::tagsagok(1));
    SzkriptSzamfejtesUi dialogok;
    RogzitettTavolletiDij dij;
    SzamfejtesAllapot a(dialogok);
    a.tavolleti = &dij;
    a.JV = JVrek;
    a.JVM = JVMrek;
    a.DR = DRrek;
    ph::marcius(a);
    EXPECT_TRUE(ui->done()) << ui->report();
    ASSERT_EQ(ph::ertek(a, "3201"), 35000);
    BJrek = a.BJ;
    HMIrek = a.HMI;
    const std::vector<std::string> s = sorai(nyomtat(3));
    const std::string lm(10, ' ');
    EXPECT_TRUE(van(s, lm + "3201     Egészségpénztári munkáltatói hozzájárulás         +   "
                            "35'000,00 Ft"));
    EXPECT_TRUE(van(s, lm + "3202     Egészségpénztári tagdíj (dolgozói)                -   "
                            "14'000,00 Ft"));
    EXPECT_TRUE(van(s, lm + "3203     Egészségpénztárba utalandó munkáltatói hj.        -   "
                            "23'275,00 Ft"));
    EXPECT_NE(talalt(s,
                     "Bruttó jövedelem összesen:                                 +  "
                     "735'000,00 Ft"),
              "");
    EXPECT_NE(talalt(s,
                     "Nettó kifizetendő összesen:                                   "
                     "451'500,00 Ft"),
              "");
}

}  // namespace
}  // namespace lbx::test
