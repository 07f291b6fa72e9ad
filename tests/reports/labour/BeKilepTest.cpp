// The joiners-and-leavers list: who is selected for each choice, the work
// data at the reference date, the missing employee, the page of twelve
// relationships, and the printout against its golden file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "reports/labour/BeKilep.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

using bekilep::BeKilepErtekek;

class BeKilepTeszt : public RiportTeszt {
  protected:
    // Kiss joined in April and is still there; Tóth joined in February and
    // left in May, with a new workplace from May; Fekete left in March (the
    // standard year); relationship 9, without employee, joined in March.
    void SetUp() override {
        RiportTeszt::SetUp();
        DRtype& kiss = ev.dolgozok[0];
        kiss.vez_nev3.set("Kovács");
        kiss.ker_nev3.set("Anna");
        kiss.avez_nev.set("Szűcs");
        kiss.aker_nev.set("Mária");
        kiss.szulido.setRaw("1990.05.06");
        kiss.szulhely.set("Eger");
        kiss.tajszam.set("123456788");
        kiss.all_irsz.set("1111");
        kiss.all_varos.set("Budapest");
        kiss.all_utca.set("Fő");
        kiss.th_irsz.set("2040");
        kiss.th_varos.set("Budaörs");
        kiss.th_utca.set("Szabadság");
        ev.jogviszonyok[0].belep.setRaw("2025.04.01");
        ev.jogviszonyok[2].belep.setRaw("2025.02.01");
        ev.jogviszonyok[2].kilep.setRaw("2025.05.31");
        ev.jogviszonyok[5].belep.setRaw("2025.03.01");
        JVMtype& regi = ev.munkaadatok[2];
        regi.ErvKezd.setRaw("2025.02.01");
        regi.ErvVege.setRaw("2025.04.30");
        regi.FEOR.set("3141    ");
        regi.MKor.set("Raktáros");
        JVMtype uj = regi;
        uj.JVMssz = 2;
        uj.ErvKezd.setRaw("2025.05.01");
        uj.ErvVege.setRaw(URES_DATUM);
        uj.mhirsz.set("2040");
        uj.mhnev.set("Budaörsi raktár");
        uj.MKor.set("Raktárvezető");
        ev.munkaadatok.push_back(uj);
    }
    std::string lista(const BeKilepErtekek& e) {
        gyujtesElott();
        bekilep::Nyomtat(e);
        return toUtf8(nyomtatas());
    }
};

TEST_F(BeKilepTeszt, DefaultsCoverTheOpenYear) {
    const BeKilepErtekek e = bekilep::BeKilepAlapertekek();
    EXPECT_EQ(e.EKezd, "2025.01.01");
    EXPECT_EQ(e.EVege, "2025.12.31");
    EXPECT_EQ(e.CBmit, bekilep::BE_ES_KI);
}

TEST_F(BeKilepTeszt, TheYearAgainstTheGoldenFile) {
    const std::string t = lista(bekilep::BeKilepAlapertekek());
    EXPECT_TRUE(goldenEgyezik(nyomtatas(), "bekilep_ev.txt"));
    EXPECT_EQ(elofordulas(t, "Tóth Csaba"), 1u);       // joined and left: once
    EXPECT_EQ(elofordulas(t, "Budaörsi raktár"), 1u);  // the work data at the exit
    EXPECT_EQ(elofordulas(t, "Raktáros"), 0u);
    EXPECT_EQ(elofordulas(t, "   9  1"), 0u);  // no employee: left out silently
    EXPECT_EQ(elonezetek(), 1);
}

TEST_F(BeKilepTeszt, TheChoiceAndTheIntervalSelect) {
    struct Eset {
        BeKilepErtekek e;
        std::vector<std::string> benne;
        std::vector<std::string> nincs;
    };
    const Eset esetek[] = {
        {{"2025.01.01", "2025.12.31", bekilep::CSAK_KILEPES},
         {"Tóth Csaba", "Fekete Ede"},
         {"Kiss Anna"}},
        {{"2025.01.01", "2025.12.31", bekilep::CSAK_BELEPES},
         {"Kiss Anna", "Tóth Csaba"},
         {"Fekete Ede"}},
        // Tóth joined before April: the work data of his exit in May.
        {{"2025.04.01", "2025.06.30", bekilep::BE_ES_KI},
         {"Kiss Anna", "Tóth Csaba", "Budaörsi raktár"},
         {"Fekete Ede"}},
        // Joined in the interval, the exit after it: the work data of the entry.
        {{"2025.02.01", "2025.02.28", bekilep::BE_ES_KI}, {"Tóth Csaba", "Raktáros"}, {"Budaörsi"}},
        {{"2025.12.31", "2025.01.01", bekilep::BE_ES_KI},
         {"be-/kilépettek"},
         {"Kiss Anna", "Tóth Csaba", "Fekete Ede"}},
    };
    for (const Eset& c : esetek) {
        const std::string t = lista(c.e);
        for (const std::string& s : c.benne) EXPECT_EQ(elofordulas(t, s), 1u) << c.e.EKezd << s;
        for (const std::string& s : c.nincs) EXPECT_EQ(elofordulas(t, s), 0u) << c.e.EKezd << s;
        // One page: the header and the closing rule.
        EXPECT_EQ(elofordulas(t, NyLapdobas), 1u);
        EXPECT_EQ(elofordulas(t, "Oldal:  1"), 1u);
    }
}

TEST_F(BeKilepTeszt, APageHoldsTwelveRelationships) {
    ev.lapBeallitas(56, 11, 9);
    for (Integer ssz = 10; ssz < 40; ++ssz) {
        ev.dolgozok.push_back(nevesDolgozo(ssz, "Belépő", std::to_string(ssz)));
        JVtype jv = ev.jogviszonyok[0];
        jv.ssz = ssz;
        ev.jogviszonyok.push_back(jv);
    }
    const std::string t = lista(bekilep::BeKilepAlapertekek());
    const std::string elso = t.substr(0, t.find(NyLapdobas));
    EXPECT_EQ(elofordulas(elso, "Belépő"), 12u - 3u);  // Kiss, Tóth and Fekete come first
    EXPECT_EQ(elofordulas(t, "Oldal:  3"), 1u);
    EXPECT_EQ(elofordulas(t, "Oldal:  4"), 0u);
}

}  // namespace
}  // namespace lbx::test
