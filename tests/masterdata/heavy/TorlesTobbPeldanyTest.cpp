// Deletions of employees and relationships on two workstations at once, as
// real processes on one data folder (each with its own program folder), each
// from a list it loaded before the other one changed the file: no record
// other than the one chosen is deleted and none is deleted (logged) twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "masterdata/employees/DolgozoLista.h"
#include "masterdata/relations/JVlista.h"
#include "tests/masterdata/TorzsadatTeszt.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/Folyamatok.h"

namespace lbx::test {
namespace {

constexpr int KOROK = 30;

class TorlesTobbPeldany : public TorzsadatTeszt {
  protected:
    void SetUp() override {
        TorzsadatTeszt::SetUp();
        szabvanyosFajlnevek();
    }
    // What workstation p told: "T" deleted, "E" refused as gone, "?" else
    // (with the messages shown).
    std::string kimenetek() const {
        std::string k;
        for (int p = 0; p < 2; ++p) k += readFile(*dir / ("peldany" + std::to_string(p))) + " ";
        return k;
    }
    // A workstation of its own: the program folder (the read copies of the
    // lists) copied for the child, the data folder shared.
    void sajatMunkaallomas(int p, int kor) const {
        const std::string sajat = *dir / ("prog" + std::to_string(kor) + "-" + std::to_string(p));
        std::filesystem::copy(ProgramKonyvtar, sajat, std::filesystem::copy_options::recursive);
        ProgramKonyvtar = sajat;
        szabvanyosFajlnevek();
    }
    void kimenet(int p, const std::string& k) const {
        writeFile(*dir / ("peldany" + std::to_string(p)), k);
    }
    static std::string betu(TorlesEredmeny e, const AllandoValaszUi& ui) {
        const bool csakEltunt = ui.uzenetek.size() == 1 &&
                                ui.uzenetek[0].find("időközben törölték") != std::string::npos;
        if (e == TorlesEredmeny::torolve && ui.uzenetek.empty()) return "T";
        if (e == TorlesEredmeny::eltunt && csakEltunt) return "E";
        std::string t = "?";
        for (const std::string& u : ui.uzenetek) t += "[" + u + "]";
        return t;
    }
    template <class T, class Kulcs>
    static std::map<int, int> darabok(const std::vector<T>& recs, Kulcs&& kulcs) {
        std::map<int, int> db;
        for (const T& r : recs) ++db[kulcs(r)];
        return db;
    }
    static std::map<int, int> egyszer(std::initializer_list<int> kulcsok) {
        std::map<int, int> db;
        for (int k : kulcsok) db[k] = 1;
        return db;
    }
};

// Employees 1..8, each with relationship 1 and its work data. Both
// workstations loaded the list; both delete employee 2 from it, then each
// one more employee (5 / 6) from its list loaded afresh, as the form reloads
// it after a deletion.
TEST_F(TorlesTobbPeldany, TwoWorkstationsDeleteOnlyTheEmployeesChosenEachOnce) {
    for (int kor = 0; kor < KOROK; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        ev = TorzsadatEv{};
        for (Integer i = 1; i <= 8; ++i) {
            ev.dolgozok.push_back(
                nevesDolgozo(i, "Dolgozo", std::to_string(i), "812345670" + std::to_string(i)));
            ev.jogviszonyok.push_back(jogviszonyRekord(i, 1, 0, "2025.01.01"));
            ev.munkaadatok.push_back(munkaadatRekord(i, 1, 1, "2025.01.01"));
        }
        ev.iras();
        for (const char* n : {"TORLDOLG.DTA", "TORLJOGV.DTA", "TORLJOGVMUNK.DTA"})
            std::filesystem::remove(y(n));
        DolgozoSor kozos{};
        for (const DolgozoSor& s : dolgozoListaSorok({}, 0))
            if (s.rekord.ssz == 2) kozos = s;
        ASSERT_EQ(kozos.rekord.ssz, 2);
        ASSERT_TRUE(parhuzamosan(2, [&](int p) {
            sajatMunkaallomas(p, kor);
            AllandoValaszUi valasz(true);
            setUi(&valasz);
            std::string k = betu(DolgozoTorles(kozos), valasz);
            valasz.uzenetek.clear();
            const Integer masik = p == 0 ? 5 : 6;
            for (const DolgozoSor& s : dolgozoListaSorok({}, 0))
                if (s.rekord.ssz == masik) k += betu(DolgozoTorles(s), valasz);
            kimenet(p, k);
        }));
        const std::string k = kimenetek();
        EXPECT_TRUE(k == "TT ET " || k == "ET TT ") << k;
        auto ssz = [](const auto& r) { return static_cast<int>(r.ssz); };
        EXPECT_EQ(darabok(olvas<DRtype>(y("DOLGADAT.DTA")), ssz), egyszer({1, 3, 4, 7, 8})) << k;
        EXPECT_EQ(darabok(olvas<DRtype>(y("TORLDOLG.DTA")), ssz), egyszer({2, 5, 6})) << k;
        EXPECT_EQ(darabok(olvas<JVtype>(y("JOGVISZ.DTA")), ssz), egyszer({1, 3, 4, 7, 8})) << k;
        EXPECT_EQ(darabok(olvas<JVtype>(y("TORLJOGV.DTA")), ssz), egyszer({2, 5, 6})) << k;
        EXPECT_EQ(darabok(olvas<JVMtype>(y("JOGVMUNK.DTA")), ssz), egyszer({1, 3, 4, 7, 8})) << k;
        EXPECT_EQ(darabok(olvas<JVMtype>(y("TORLJOGVMUNK.DTA")), ssz), egyszer({2, 5, 6})) << k;
        if (HasFailure()) return;
    }
}

// Employee 1 with relationships 1..6, each with its work data: both
// workstations delete relationship 2 from the list they loaded, then each one
// more (4 / 5) from its list loaded afresh.
TEST_F(TorlesTobbPeldany, TwoWorkstationsDeleteOnlyTheRelationshipsChosenEachOnce) {
    DRrek = nevesDolgozo(1, "Kiss", "Anna");
    for (int kor = 0; kor < KOROK; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        ev = TorzsadatEv{};
        for (Integer j = 1; j <= 6; ++j) {
            ev.jogviszonyok.push_back(jogviszonyRekord(1, j, 0, "2025.01.01"));
            ev.munkaadatok.push_back(munkaadatRekord(1, j, 1, "2025.01.01"));
        }
        ev.iras();
        for (const char* n : {"TORLJOGV.DTA", "TORLJOGVMUNK.DTA"}) std::filesystem::remove(y(n));
        JVsor kozos{};
        for (const JVsor& s : jvListaBetoltes())
            if (s.rekord.jvssz == 2) kozos = s;
        ASSERT_EQ(kozos.rekord.jvssz, 2);
        ASSERT_TRUE(parhuzamosan(2, [&](int p) {
            sajatMunkaallomas(p, kor);
            AllandoValaszUi valasz(true);
            setUi(&valasz);
            std::string k = betu(JVtorles(kozos), valasz);
            valasz.uzenetek.clear();
            const Integer masik = p == 0 ? 4 : 5;
            for (const JVsor& s : jvListaBetoltes())
                if (s.rekord.jvssz == masik) k += betu(JVtorles(s), valasz);
            kimenet(p, k);
        }));
        const std::string k = kimenetek();
        EXPECT_TRUE(k == "TT ET " || k == "ET TT ") << k;
        auto jvssz = [](const auto& r) { return static_cast<int>(r.jvssz); };
        EXPECT_EQ(darabok(olvas<JVtype>(y("JOGVISZ.DTA")), jvssz), egyszer({1, 3, 6})) << k;
        EXPECT_EQ(darabok(olvas<JVtype>(y("TORLJOGV.DTA")), jvssz), egyszer({2, 4, 5})) << k;
        EXPECT_EQ(darabok(olvas<JVMtype>(y("JOGVMUNK.DTA")), jvssz), egyszer({1, 3, 6})) << k;
        EXPECT_EQ(darabok(olvas<JVMtype>(y("TORLJOGVMUNK.DTA")), jvssz), egyszer({2, 4, 5})) << k;
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace lbx::test
