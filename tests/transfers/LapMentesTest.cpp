// The posting-settings sheet and the transfer-table row sheet over a stale
// list, in one process: the colleague's change came after the sheet opened;
// the save lands on the record the sheet opened (LapMentesEsetek.h), and a
// record changed meanwhile is refused with nothing written.
#include <gtest/gtest.h>

#include "tests/support/AllandoValaszUi.h"
#include "tests/transfers/LapMentesEsetek.h"

namespace lbx::test {
namespace {

class UtalasLap : public UtalasLapTeszt {
  protected:
    // Record n taken out of the file under its lock.
    template <class T>
    static void kivesz(const std::string& utvonal, std::size_t n) {
        zaroltModositas<T>(utvonal, [n](std::vector<T>& v) {
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(n));
            return true;
        });
    }
};

TEST_F(UtalasLap, AfterAColleaguesChangeTheSheetStoresOverTheRecordItOpened) {
    lapMentesEgymasUtan(esetek(), ui.get());
}

// A stale line (an earlier row gone, a new one added) opens the row it
// showed, where it stands now; a row gone opens nothing and says so.
TEST_F(UtalasLap, AStaleLineOpensTheRowItShowedAndAGoneOneIsRefused) {
    const std::vector<LapMentesEset> e = esetek();
    e[1].kezdet();
    e[0].kezdet();
    AllandoValaszUi valasz(true);
    setUi(&valasz);
    ASSERT_TRUE(e[0].kollega());
    ASSERT_TRUE(e[1].kollega());
    setUi(ui.get());
    hozzafuz(KONTcegUtvonal(), std::vector<KONTtype>{kontRekord("1104", "Új", "4", "4")});
    hozzafuz(UTALfile.path(), std::vector<HTUtype>{alapSor(4)});
    EXPECT_EQ(KontMegnyitas(kontSorok.at(2)), 1);
    EXPECT_TRUE(azonos(KONTrek, kontMegnyitott));
    HTUtype r{};
    EXPECT_EQ(UtalasSorMegnyitas(htuSorok.at(2), 2, 3, r), 1);
    EXPECT_TRUE(azonos(r, htuMegnyitott));

    kivesz<KONTtype>(KONTcegUtvonal(), 1);
    kivesz<HTUtype>(UTALfile.path(), 1);
    ui->expectMessage(KONT_ELTUNT_MEGNYITAS);
    EXPECT_EQ(KontMegnyitas(kontSorok.at(2)), -1);
    ui->expectMessage(UTAL_ELTUNT_MEGNYITAS);
    EXPECT_EQ(UtalasSorMegnyitas(htuSorok.at(2), 2, 3, r), -1);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(UtalasLap, ASheetWhoseRecordChangedMeanwhileStoresNothing) {
    const std::vector<LapMentesEset> e = esetek();
    e[1].kezdet();  // both files, both sheets opened
    e[0].kezdet();
    // Another workstation stored both records meanwhile.
    zaroltModositas<KONTtype>(KONTcegUtvonal(), [](std::vector<KONTtype>& r) {
        r.at(2).Kov.set("7");
        return true;
    });
    zaroltModositas<HTUtype>(UTALfile.path(), [](std::vector<HTUtype>& r) {
        ertek(r.at(2), 3, HTU_REVIZIO) = 1;
        return true;
    });
    const std::string kont = readFile(KONTcegUtvonal()), utal = readFile(UTALfile.path());
    ui->expectMessage(KONT_ELTUNT_MENTES);
    EXPECT_FALSE(KontRekRogzites(2, kontMegnyitott, {"1103", "Jutalom", "9", "9", "", ""}));
    ui->expectMessage(UTAL_ELTUNT_MENTES);
    HTUrek = htuMegnyitott;
    EXPECT_FALSE(UtalasSorRogzites(HTUrek, htuMegnyitott, 2, 3, 5, 125));
    EXPECT_TRUE(azonos(HTUrek, htuMegnyitott));
    EXPECT_EQ(readFile(KONTcegUtvonal()), kont);
    EXPECT_EQ(readFile(UTALfile.path()), utal);
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
