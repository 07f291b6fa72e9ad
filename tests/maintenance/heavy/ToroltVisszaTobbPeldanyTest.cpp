// The restores of deleted employees, relationships and work data on several
// workstations at once, as real processes on one data folder: whatever runs
// beside what, no record is stored twice and none is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/files/Nyitas.h"
#include "maintenance/repair/Vegyes.h"
#include "maintenance/repair/Visszaallitas.h"
#include "tests/masterdata/TorzsadatTeszt.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/Folyamatok.h"

namespace lbx::test {
namespace {

class ToroltVisszaTobbPeldany : public TorzsadatTeszt {
  protected:
    // Employees 1..3 with relationship 1 and its work data 1 each; deleted:
    // employees 4..6, relationships 2..4 of employee 1 and their work data 1;
    // the March payroll names relationship 5 and work data 2 of employee 1,
    // which are nowhere. No safety copy yet.
    void kezdet() {
        std::vector<DRtype> elok;
        std::vector<JVtype> jv;
        std::vector<JVMtype> jvm;
        for (Integer i = 1; i <= 3; ++i) {
            elok.push_back(
                nevesDolgozo(i, "Elo", std::to_string(i), "812345670" + std::to_string(i)));
            jv.push_back(jogviszonyRekord(i, 1, 1, "2025.01.01"));
            jvm.push_back(munkaadatRekord(i, 1, 1, "2025.01.01"));
        }
        std::vector<DRtype> toroltDr;
        std::vector<JVtype> toroltJv;
        std::vector<JVMtype> toroltJvm;
        for (Integer i = 4; i <= 6; ++i)
            toroltDr.push_back(
                nevesDolgozo(i, "Torolt", std::to_string(i), "812345670" + std::to_string(i)));
        for (Integer j = 2; j <= 4; ++j) {
            toroltJv.push_back(jogviszonyRekord(1, j, 1, "2025.02.01"));
            toroltJvm.push_back(munkaadatRekord(1, j, 1, "2025.02.01"));
        }
        rekordokIrasa(y("DOLGADAT.DTA"), elok);
        rekordokIrasa(y("JOGVISZ.DTA"), jv);
        rekordokIrasa(y("JOGVMUNK.DTA"), jvm);
        rekordokIrasa(y("TORLDOLG.DTA"), toroltDr);
        rekordokIrasa(y("TORLJOGV.DTA"), toroltJv);
        rekordokIrasa(y("TORLJOGVMUNK.DTA"), toroltJvm);
        for (int m = 1; m <= 12; ++m) {
            std::vector<BJtype> berj;
            if (m == 3)
                berj = {berjRekord(1, 1, 1, 1), berjRekord(1, 5, 1, 1), berjRekord(1, 1, 2, 2)};
            rekordokIrasa(y(haviFajlNev("BERJ", m)), berj);
            rekordokIrasa(y(haviFajlNev("BERD", m)), std::vector<JRtype>{});
        }
        std::filesystem::remove_all(y("AUTOMENT"));
    }
    static std::string haviFajlNev(const char* tove, int m) {
        return tove + std::string(m < 10 ? "0" : "") + std::to_string(m) + ".DTA";
    }
    std::string kimenetek(int n) const {
        std::string k;
        for (int p = 0; p < n; ++p) k += readFile(*dir / ("peldany" + std::to_string(p)));
        return k;
    }
    // "?" carries the messages shown, for the failure's text.
    void kimenet(int p, const std::string& k, const AllandoValaszUi& ui) const {
        std::string t = k;
        if (k == "?")
            for (const std::string& u : ui.uzenetek) t += "[" + u + "]";
        writeFile(*dir / ("peldany" + std::to_string(p)), t);
    }

    // Each key of the file once, and exactly the keys `kell`.
    template <class T, class Kulcs>
    void egyszer(const std::string& fajl, Kulcs&& kulcs, const std::set<std::vector<int>>& kell,
                 const std::string& k) {
        const auto recs = olvas<T>(y(fajl));
        std::set<std::vector<int>> van;
        for (const T& r : recs) van.insert(kulcs(r));
        EXPECT_EQ(van.size(), recs.size()) << fajl << " holds a record twice; " << k;
        EXPECT_EQ(van, kell) << fajl << "; " << k;
    }
    void dolgozokEgyszer(const std::string& k) {
        egyszer<DRtype>(
            "DOLGADAT.DTA", [](const DRtype& d) { return std::vector<int>{d.ssz}; },
            {{1}, {2}, {3}, {4}, {5}, {6}}, k);
        EXPECT_TRUE(olvas<DRtype>(y("TORLDOLG.DTA")).empty()) << k;
    }
};

// What each kind of run on a workstation tells: "V" brought back what it was
// asked for, "E" refused because another workstation had done it, "?" else.
std::string mindenDolgozo(AllandoValaszUi& ui) {
    const bool vissza = dolgvissza::OsszesVisszaGombClick();
    return ui.uzenetek.empty() ? (vissza ? "V" : "E") : "?";
}

TEST_F(ToroltVisszaTobbPeldany, RestoreAllBesideRestoresStoresEveryEmployeeOnce) {
    constexpr int kKorok = 30;
    struct Eset {
        const char* nev;
        bool egyes;  // the second workstation restores employee 4 alone
    };
    for (const Eset e : {Eset{"beside a single restore", true}, Eset{"two at once", false}}) {
        for (int kor = 0; kor < kKorok; ++kor) {
            SCOPED_TRACE(std::string(e.nev) + ", round " + std::to_string(kor));
            kezdet();
            const auto sorok = dolgvissza::ListaBetoltes();
            ASSERT_EQ(sorok.size(), 3u);
            ASSERT_TRUE(parhuzamosan(2, [&](int p) {
                nyitasKiserletek =
                    4 * NYITAS_KISERLETEK;  // copies queued for one lock on a loaded machine
                AllandoValaszUi valasz(true);
                setUi(&valasz);
                if (p == 0 || !e.egyes) return kimenet(p, mindenDolgozo(valasz), valasz);
                const bool vissza = dolgvissza::VisszaGombClick(&sorok[0]);
                const bool elutasitva = valasz.uzenetek.size() == 1 &&
                                        (valasz.uzent("már nincs a törölt dolgozók között") ||
                                         valasz.uzent("van már 4 sorszámú dolgozó"));
                kimenet(p,
                        vissza && valasz.uzenetek.empty() ? "V"
                        : !vissza && elutasitva           ? "E"
                                                          : "?",
                        valasz);
            }));
            const std::string k = kimenetek(2);
            EXPECT_EQ(k.find('?'), std::string::npos) << k;
            dolgozokEgyszer(k);
            if (HasFailure()) return;
        }
    }
}

TEST_F(ToroltVisszaTobbPeldany, TwoRestoresOfOneRelationshipLineStoreItOnce) {
    constexpr int kPeldanyok = 3, kKorok = 30;
    for (int kor = 0; kor < kKorok; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        kezdet();
        const auto sorok = jogvvissza::JVlistaBetoltes();
        ASSERT_EQ(sorok.size(), 3u);
        ASSERT_TRUE(parhuzamosan(kPeldanyok, [&](int p) {
            nyitasKiserletek =
                4 * NYITAS_KISERLETEK;  // copies queued for one lock on a loaded machine
            AllandoValaszUi valasz(true);
            setUi(&valasz);
            const bool vissza = jogvvissza::HelyreAllitas(sorok[0]);
            const bool kesz =
                valasz.uzenetek.size() == 1 && valasz.uzent("A helyreállítás megtörtént!");
            const bool elutasitva = valasz.uzenetek.size() == 1 &&
                                    (valasz.uzent("már nincs a törölt jogviszonyok között") ||
                                     valasz.uzent("van már ilyen sorszámú jogviszonya"));
            kimenet(p, vissza && kesz ? "V" : !vissza && elutasitva ? "E" : "?", valasz);
        }));
        const std::string k = kimenetek(kPeldanyok);
        EXPECT_EQ(k.find('?'), std::string::npos) << k;
        EXPECT_EQ(std::count(k.begin(), k.end(), 'V'), 1) << k;
        egyszer<JVtype>(
            "JOGVISZ.DTA",
            [](const JVtype& j) {
                return std::vector<int>{j.ssz, j.jvssz};
            },
            {{1, 1}, {2, 1}, {3, 1}, {1, 2}}, k);
        EXPECT_EQ(olvas<JVtype>(y("TORLJOGV.DTA")).size(), 2u) << k;
        if (HasFailure()) return;
    }
}

// The rebuilding of the missing relationships brings back every deleted one
// and makes the stub of relationship 5; beside it a workstation rebuilds as
// well or restores relationship 2 alone.
TEST_F(ToroltVisszaTobbPeldany, RelationshipsRebuiltOnTwoWorkstationsAreStoredOnce) {
    constexpr int kKorok = 30;
    struct Eset {
        const char* nev;
        bool egyes;
    };
    for (const Eset e : {Eset{"two rebuilds", false}, Eset{"beside a single restore", true}}) {
        for (int kor = 0; kor < kKorok; ++kor) {
            SCOPED_TRACE(std::string(e.nev) + ", round " + std::to_string(kor));
            kezdet();
            const auto sorok = jogvvissza::JVlistaBetoltes();
            ASSERT_TRUE(parhuzamosan(2, [&](int p) {
                AllandoValaszUi valasz(true);
                setUi(&valasz);
                if (p == 1 && e.egyes) {
                    jogvvissza::HelyreAllitas(sorok[0]);
                    return kimenet(p, valasz.uzenetek.size() == 1 ? "V" : "?", valasz);
                }
                dolgvissza::JVhelyreGombClick();
                kimenet(p,
                        valasz.uzenetek.size() == 1 &&
                                valasz.uzent(" db jogviszony adat lett helyreállítva.") &&
                                !valasz.uzent("maradt")
                            ? "V"
                            : "?",
                        valasz);
            }));
            const std::string k = kimenetek(2);
            EXPECT_EQ(k.find('?'), std::string::npos) << k;
            egyszer<JVtype>(
                "JOGVISZ.DTA",
                [](const JVtype& j) {
                    return std::vector<int>{j.ssz, j.jvssz};
                },
                {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, k);
            EXPECT_TRUE(olvas<JVtype>(y("TORLJOGV.DTA")).empty()) << k;
            if (HasFailure()) return;
        }
    }
}

// The two rebuildings of missing work data (the restore form's and the
// check form's) side by side: work data 2..4 of relationships 2..4 come
// back, the stub of work data 2 of relationship 1 once.
TEST_F(ToroltVisszaTobbPeldany, WorkDataRebuiltOnTwoWorkstationsIsStoredOnce) {
    constexpr int kKorok = 30;
    const std::function<void()> urlap = [] { dolgvissza::JVMhelyreGombClick(); };
    const std::function<void()> ellenorzo = [] { vegyes::ToroltJVMrekHelyreall(); };
    struct Eset {
        const char* nev;
        std::function<void()> elso, masodik;
        bool toroltekVissza;  // the deleted work data come back (not only what payroll names)
    };
    const Eset esetek[] = {
        {"two restore forms", urlap, urlap, true},
        {"two check forms", ellenorzo, ellenorzo, false},
        {"a restore form beside a check form", urlap, ellenorzo, true},
    };
    for (const Eset& e : esetek) {
        for (int kor = 0; kor < kKorok; ++kor) {
            SCOPED_TRACE(std::string(e.nev) + ", round " + std::to_string(kor));
            kezdet();
            ASSERT_TRUE(parhuzamosan(2, [&](int p) {
                AllandoValaszUi valasz(true);
                setUi(&valasz);
                (p == 0 ? e.elso : e.masodik)();
                kimenet(p, valasz.uzenetek.size() == 1 && !valasz.uzent("maradt") ? "V" : "?",
                        valasz);
            }));
            const std::string k = kimenetek(2);
            EXPECT_EQ(k.find('?'), std::string::npos) << k;
            std::set<std::vector<int>> kell{{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {1, 1, 2}};
            if (e.toroltekVissza) kell.insert({{1, 2, 1}, {1, 3, 1}, {1, 4, 1}});
            // The payroll names relationship 5: its work data 1 is a stub.
            kell.insert({1, 5, 1});
            egyszer<JVMtype>(
                "JOGVMUNK.DTA",
                [](const JVMtype& w) {
                    return std::vector<int>{w.ssz, w.jvssz, w.JVMssz};
                },
                kell, k);
            if (HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace lbx::test
