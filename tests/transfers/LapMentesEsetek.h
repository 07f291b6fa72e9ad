// The posting-settings sheet and the transfer-table row sheet beside a
// colleague's change of the same file: the posting settings' deletion of an
// earlier line, and a rebuild (here: a rewrite under the file's lock that
// drops the table's first line). The sheet must land on the record it
// opened, whichever workstation acts first (tests/transfers/LapMentesTest.cpp
// in one process, one after the other; tests/transfers/heavy in two
// processes, the colleague inside the sheet's window).
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/files/Atsorolas.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Kotelezettseg.h"
#include "tests/support/LapMentesEset.h"
#include "tests/support/RiportEv.h"
#include "transfers/posting/KontBeallitas.h"
#include "transfers/table/UtalasLap.h"
#include "transfers/table/UtalasTabla.h"

namespace lbx::test {

class UtalasLapTeszt : public RiportTeszt {
  protected:
    template <class T>
    static bool azonos(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    static std::vector<KONTtype> ceg() { return rekordokOlvasasa<KONTtype>(KONTcegUtvonal()); }
    static std::vector<HTUtype> tabla() { return rekordokOlvasasa<HTUtype>(UTALfile.path()); }

    std::vector<LapMentesEset> esetek() {
        return {
            {"posting settings sheet", "KONT2025.DTA",
             [this] {
                 rekordokIrasa(KONTcegUtvonal(),
                               std::vector<KONTtype>{kontRekord("1101", "Alapbér", "1", "1"),
                                                     kontRekord("1102", "Pótlék", "2", "2"),
                                                     kontRekord("1103", "Jutalom", "3", "3")});
                 KONTfile.assign(KONTcegUtvonal());
                 kontSorok = ListaBeolvasas();
                 kontMasik = ceg().at(1);
                 ASSERT_EQ(KontMegnyitas(kontSorok.at(2)), 2);
                 kontMegnyitott = KONTrek;
             },
             [this] {
                 KONTrek = kontMegnyitott;
                 return KontRekRogzites(2, kontMegnyitott, {"1103", "Jutalom", "9", "9", "", ""});
             },
             [this] { return KontTorles(kontSorok.at(0)); },
             [this] {
                 const std::vector<KONTtype> k = ceg();
                 ASSERT_EQ(k.size(), 2u);
                 EXPECT_TRUE(azonos(k[0], kontMasik));
                 EXPECT_EQ(k[1].Jogcim.get(), "1103    ");
                 EXPECT_EQ(k[1].tar.get(), "9");
             }},
            {"transfer table row sheet", "UTAL2025.DTA",
             [this] {
                 iras();
                 rekordokIrasa(UTALfile.path(),
                               std::vector<HTUtype>{alapSor(1), alapSor(2), alapSor(3)});
                 htuMasik = tabla().at(1);
                 htuSorok = UtalasListaSorok(3);
                 ASSERT_EQ(UtalasSorMegnyitas(htuSorok.at(2), 2, 3, HTUrek), 2);
                 htuMegnyitott = HTUrek;
             },
             [this] {
                 HTUrek = htuMegnyitott;
                 return UtalasSorRogzites(HTUrek, htuMegnyitott, 2, 3, 5, 125);
             },
             [] {
                 zaroltModositas<HTUtype>(UTALfile.path(), [](std::vector<HTUtype>& r) {
                     r.erase(r.begin());
                     return true;
                 });
                 return true;
             },
             [this] {
                 const std::vector<HTUtype> t = tabla();
                 ASSERT_EQ(t.size(), 2u);
                 EXPECT_TRUE(azonos(t[0], htuMasik));
                 EXPECT_EQ(t[1].kod.get(), alapSor(3).kod.get());
                 EXPECT_EQ(ertek(t[1], 3, HTU_REVIZIO), 5);
                 EXPECT_EQ(ertek(t[1], 3, HTU_UTALT), 125);
             }},
        };
    }

    std::vector<std::string> kontSorok, htuSorok;
    KONTtype kontMasik{}, kontMegnyitott{};
    HTUtype htuMasik{}, htuMegnyitott{};
};

}  // namespace lbx::test
