#include <gtest/gtest.h>

#include <string>

#include "core/legal/Kodszovegek.h"

using namespace lbx;

namespace {

TEST(Kodszovegek, WeekdayNames) {
    const char* const vart[] = {"Vasárnap", "Hétfő",   "Kedd",     "Szerda", "Csütörtök",
                                "Péntek",   "Szombat", "Vasárnap", "",       ""};
    for (int nap = 0; nap <= 8; ++nap) EXPECT_EQ(NapNev(nap), vart[nap]) << nap;
    EXPECT_EQ(NapNev(-1), "");
}

TEST(Kodszovegek, DayCodesWithTheirReturnCodes) {
    struct Eset {
        int kod;
        const char *nev, *abev;
    } const esetek[] = {
        {1, "Ledolgozott ()", ""},
        {3, "Fizetés nélküli szabadság (71)", "71"},
        {7, "Táppénz (11)", "11"},
        {10, "Nem állt jogviszonyban ()", ""},
        {11, " ()", ""},
        {19, "Katonai szolgálatot teljesítő önkéntes tartalékos katona (30)", "30"},
        {25, "Pénzbeli ellátás nélküli keresőképtelenség (84)", "84"},
        {31, "Örökbefogadói díj (77)", "77"},
        {32, "Apa kiegészítő szabadság (+5 nap 40%) ()", ""},
        {0, " ()", ""},
        {33, " ()", ""},
        {-1, " ()", ""},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(NapKodNev(e.kod), e.nev) << e.kod;
        EXPECT_EQ(NapKodAbev(e.kod), e.abev) << e.kod;
    }
}

TEST(Kodszovegek, CodeNamesOutsideTheirTablesAreEmpty) {
    struct Eset {
        std::string nev, vart;
    } const esetek[] = {
        {BiztositasiKodNev("20"), "munkaviszony"},
        {BiztositasiKodNev(" 20 "), "munkaviszony"},
        {BiztositasiKodNev("96"), "Egyszerűsített foglalkoztatás"},
        {BiztositasiKodNev("98"), "Egyszerűsített foglalkoztatás"},
        {BiztositasiKodNev("97"), "bizt. megsz. köv. pénzbeli ellátás"},
        {BiztositasiKodNev("12"), ""},
        {BiztositasiKodNev("2a"), ""},
        {BiztositasiKodNev(""), ""},
        {SzochoKedvezmenyNev(1), "* Pályakezdő 25 év alatti (100e) átmeneti szabály"},
        {SzochoKedvezmenyNev(16), "* FEOR 9 (tavalyról 100e)"},
        {SzochoKedvezmenyNev(0), ""},
        {SzochoKedvezmenyNev(17), ""},
        {NyugdijpenztarNev(0), "Állami nyugdíj rendszer"},
        {NyugdijpenztarNev(63), "Generali Önkéntes és Magánnyugdíjpénztár (282)"},
        {NyugdijpenztarNev(102), "Első Országos Iparszövetségi Nyugdíjpénztár"},
        {NyugdijpenztarNev(3), ""},
        {NyugdijpenztarNev(-1), ""},
        {EgeszsegpenztarNev(1), "AXA Önkéntes Egészségpénztár"},
        {EgeszsegpenztarNev(13), "Budai Egészségpénztár "},
        {EgeszsegpenztarNev(29), "Prémium Egészségbiztosítási Pénztár"},
        {EgeszsegpenztarNev(0), ""},
        {EgeszsegpenztarNev(30), ""},
    };
    for (const Eset& e : esetek) EXPECT_EQ(e.nev, e.vart);
}

}  // namespace
