// The 25T1042E sheet: the whole file of two casual-work lines (golden), the
// kind and the days from the month's payroll records, and a line without
// its employee.
#include <gtest/gtest.h>

#include "core/files/HaviFajlok.h"
#include "platform/Codepage.h"
#include "returns/abeve/T1041.h"
#include "returns/abeve/T1042E.h"
#include "tests/returns/abeve/BejelentoEv.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using abeve::Lap25T1042E;

class T1042ETeszt : public BejelentoTeszt {
  protected:
    void SetUp() override {
        BejelentoTeszt::SetUp();
        v.CBhonap = 3;
    }
    // A line of the list as the list build makes it: the relationship with
    // the first and last day of one payroll record of March.
    JVtype& alkalmi(Integer ssz, Integer jvssz, const std::string& kezd, const std::string& vege) {
        JVtype jv = jogviszonyRekord(ssz, jvssz, 48, "2025.03." + kezd, "2025.03." + vege);
        return listaSor(jv);
    }
    BJtype& eredmeny(Integer ssz, Integer jvssz, Integer efjell) {
        BJtype b = berjRekord(ssz, jvssz, 1, static_cast<Integer>(ev.berj[3].size()) + 1);
        b.efjell = efjell;
        ev.berj[3].push_back(b);
        return ev.berj[3].back();
    }
};

TEST_F(T1042ETeszt, TwoCasualLinesGiveTwoPagesWithTheirKindAndDays) {
    dolgozo(1, "Kiss", "Anna", "8412345678");
    dolgozo(2, "Nagy", "Béla", "8398765432");
    alkalmi(1, 1, "03", "05").kulf_biz = 1;
    alkalmi(2, 1, "10", "10");  // no payroll record of the month
    alkalmi(1, 1, "20", "21");  // the same person again
    eredmeny(1, 1, 3);
    adatok();
    ui->expectMessage(abeve::BEJELENTO_SIKER);
    Lap25T1042E(v);
    EXPECT_TRUE(ui->done());
    const std::string f = exportFajl("IMPORT.IMP");
    EXPECT_TRUE(goldenEgyezik(f, "IMPORT_25T1042E.IMP"));
    const std::vector<std::string> s = sorok(f);
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s[0], "$ny_azon=25T1042E");
    EXPECT_EQ(s[1], "$sorok_sz\xE1ma=" + std::to_string(s.size()));
    EXPECT_EQ(s[3], "$d_lap1=23P\xF3tlap,3");
    EXPECT_EQ(s[4], "$info=25T1042E bejelent\xF5lap Minta Kft.");
    for (const char* sor : {"3497=12345678241",
                            "1913=Kov\xE1"
                            "cs \xC9va",
                            "3454=06-1-234-5678", "3155[1]=Kiss Anna", "3650[1]=8412345678",
                            "3257[1]=123456788", "3438[1]=X", "3202[1]=U", "3646[1]=06",
                            "3647[1]=20250303", "3648[1]=3", "3155[2]=Nagy B\xE9la",
                            "3646[2]=", "3647[2]=20250310", "3648[2]=1", "3646[3]=06", "3648[3]=2"})
        EXPECT_TRUE(vanSor(f, sor)) << sor;
    EXPECT_FALSE(vanMezo(f, "3495"));
    EXPECT_FALSE(vanMezo(f, "3438[2]"));
    EXPECT_EQ(readFile(pathJoin({ProgramKonyvtar, "nevlista.txt"})),
              fromUtf8("Új bejelentés 25T1042E 8412345678 Kiss Anna\r\n"
                       "Új bejelentés 25T1042E 8398765432 Nagy Béla\r\n"
                       "Új bejelentés 25T1042E 8412345678 Kiss Anna\r\n"));
    EXPECT_TRUE(listan("25T1042E 8398765432 Nagy Béla"));
    EXPECT_TRUE(listan("Exportálva: IMPORT.IMP"));
}

TEST_F(T1042ETeszt, TheKindCodeIsTheFirstTwoCharactersOfTheItem) {
    EXPECT_EQ(abeve::efjellKod(1), "03");
    EXPECT_EQ(abeve::efjellKod(4), "07");
    EXPECT_EQ(abeve::efjellKod(0), "");
    EXPECT_EQ(abeve::efjellKod(5), "");
}

TEST_F(T1042ETeszt, ALineWithoutItsEmployeeTakesNoPage) {
    dolgozo(2, "Nagy", "Béla", "8398765432");
    alkalmi(1, 1, "03", "05");
    alkalmi(2, 1, "10", "12");
    adatok();
    ui->expectMessage(abeve::BEJELENTO_SIKER);
    Lap25T1042E(v);
    const std::string f = exportFajl("IMPORT.IMP");
    EXPECT_TRUE(vanSor(f, "$d_lap1=23P\xF3tlap,1"));
    EXPECT_TRUE(vanSor(f, "3155[1]=Nagy B\xE9la"));
    EXPECT_FALSE(vanMezo(f, "3155[2]"));
    EXPECT_TRUE(listan("25T1042E kihagyva: nem találom a(z) 1. számú dolgozó alap adatait."));
}

}  // namespace
}  // namespace lbx::test
