// A fresh installation: the shipped tables go into the empty program folder
// (which is the data folder until the user chooses another), the first
// opening of a company builds its pay-item list from them, and a
// relationship of kind 0 finds its default table.
#include <gtest/gtest.h>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Katalogus.h"
#include "core/records/Jogviszony.h"
#include "core/relations/Ervenyesseg.h"
#include "shell/open/Megnyitas.h"
#include "shell/startup/KozpontiTablak.h"
#include "tests/data/Referenciaminta.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class FrissTelepites : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        MunkaKonyvtar = ProgramKonyvtar;
    }
};

TEST_F(FrissTelepites, CompanyListAndDefaultTableComeFromTheShippedFiles) {
    std::vector<std::string> masolt =
        KozpontiTablakTelepitese(LBX_REFERENCIA_CEL, ProgramKonyvtar, "2025");
    EXPECT_EQ(masolt, kozpontiTablaNevek("2025"));
    for (const std::string& nev : kozpontiTablaNevek("2025"))
        EXPECT_EQ(readFile(pathJoin({ProgramKonyvtar, nev})), readFile(szallitott(nev))) << nev;
    // The next start finds them in place.
    EXPECT_TRUE(KozpontiTablakTelepitese(LBX_REFERENCIA_CEL, ProgramKonyvtar, "2025").empty());

    cegEv();
    ui->expectMessage("Létrehoztam a céges alap jogcímlistát a központiból.");
    CegesJogcimlistaIgazitas();
    EXPECT_EQ(readFile(MunkaKonyvtar + "/CEG00001/2025/JOGC2025.DTA"),
              readFile(szallitott("JOGC2025.DTA")));

    JVnullazas();
    JVrek.jelleg = 0;
    BertablaFileBeallitas(JVrek.jelleg);
    BERDnyitas();
    std::vector<JRtype> alap = BERDfile.readAll<JRtype>();
    BERDfile.close();
    std::vector<std::string> kodok;
    for (const JRtype& r : alap) kodok.push_back(kodSzoveg(r));
    EXPECT_EQ(kodok, (std::vector<std::string>{"3151", "6101", "2121"}));
}

}  // namespace
}  // namespace lbx::test
