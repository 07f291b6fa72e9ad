// Changes of the company register on two workstations at once, as real
// processes on one data folder: one is held between its read and its write
// while the other deletes or adds a company. No company is dropped or
// overwritten, none deleted comes back, no folder is registered twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/text/Szovegek.h"
#include "shell/ceg/CegLista.h"
#include "shell/ceg/CegMuveletek.h"
#include "shell/ceg/ZorqY.h"
#include "tests/shell/ShellTeszt.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/OlvasasSzunet.h"

namespace lbx {
namespace {

// How long A holds on after its read when B cannot finish meanwhile (B
// waits for A's lock): well inside the opening's patience.
constexpr int TARTAS_MS = 500;

class CegMozgatasTobbPeldany : public test::ShellTeszt {
  protected:
    test::MemoriaMappa memoria;  // before the fixture's folders are made
};

std::vector<Integer> kodok(const std::vector<ZorqYtype>& cegek) {
    std::vector<Integer> k;
    for (const ZorqYtype& r : cegek) k.push_back(r.cegkod);
    return k;
}

// Workstation A is held between its read and its write while B changes the
// register: B deletes the first company (every later one moves one place
// up), or adds the company A adds.
TEST_F(CegMozgatasTobbPeldany, WhatTheOtherWorkstationDidMeanwhileStays) {
    nyitasSzunetMs = NYITAS_SZUNET_MS;
    nyitasKiserletek = NYITAS_KISERLETEK;
    const ZorqYtype c1 = ceg(1, "Egy", "EGY"), c2 = ceg(2, "Kettő", "KETTO"),
                    c3 = ceg(3, "Három", "HAROM"), c4 = ceg(4, "Négy", "NEGY");
    auto elsoTorlese = [](const std::vector<ZorqYtype>& l) { CegTorles(0, &l[0]); };
    struct Eset {
        const char* nev;
        std::vector<ZorqYtype> elotte;
        std::function<bool(const std::vector<ZorqYtype>&)> a;
        std::function<void(const std::vector<ZorqYtype>&)> b;
        const char* bUzenete;  // the message B is to see (none: nullptr)
        std::vector<std::string> utana;
        std::vector<Integer> toroltek;
        int olvasas = 1;  // A is held after this whole read of the register
    };
    const Eset esetek[] = {
        {"Kettő moved down",
         {c1, c2, c3, c4},
         [](const std::vector<ZorqYtype>& l) { return CegMozgatas(l, 1, +1) == 2; },
         elsoTorlese,
         nullptr,
         {"3:Három", "2:Kettő", "4:Négy"},
         {1}},
        {"Három modified",
         {c1, c2, c3, c4},
         [](const std::vector<ZorqYtype>& l) {
             return CegModositas(2, &l[2], cegAdatok(ceg(3, "Három Kft", "HAROM")));
         },
         elsoTorlese,
         nullptr,
         {"2:Kettő", "3:Három Kft", "4:Négy"},
         {1}},
        {"a code given to a company without one",
         {c1, ceg(0, "Kettő", "KETTO"), c3},
         [](const std::vector<ZorqYtype>&) {
             CegListaBeolvasas();
             return true;
         },
         elsoTorlese,
         nullptr,
         {"4:Kettő", "3:Három"},
         {1},
         3},  // the list reads it twice before it gives the codes
        {"one folder added on both",
         {c1},
         [](const std::vector<ZorqYtype>&) {
             return CegHozzaadas(cegAdatok(ceg(0, "Öt", "OT")), true) == Hozzaadas::Tarolva;
         },
         [](const std::vector<ZorqYtype>&) {
             if (CegHozzaadas(cegAdatok(ceg(0, "Öt másik", "OT")), true) != Hozzaadas::Ismetelt)
                 throw std::runtime_error("stored twice");
         },
         "Ez a könyvtárnév már létezik!",
         {"1:Egy", "2:Öt"},
         {},
         3},  // the folder looked up twice before the locked look-up
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        cegFajl(CEGEK_FAJL, e.elotte);
        for (const char* f : {TOROLT_CEGEK_FAJL, CSSZ_FAJL})
            std::filesystem::remove(szintUtvonal(Szint::D, f));
        const std::vector<ZorqYtype> lista = cegekOlvasasa();
        const std::string jel = *dir / "a-olvasott", kesz = *dir / "b-kesz";
        std::filesystem::remove(jel);
        std::filesystem::remove(kesz);
        ASSERT_TRUE(test::parhuzamosan(2, [&](int p) {
            test::AllandoValaszUi valasz(true);
            setUi(&valasz);
            const char* vart = nullptr;
            if (p == 0) {
                test::olvasasUtanMegall(std::string("/") + CEGEK_FAJL, jel, kesz, TARTAS_MS,
                                        e.olvasas);
                if (!e.a(lista)) throw std::runtime_error("refused");
            } else {
                if (!test::fajlraVar(jel, 10000)) throw std::runtime_error("A never read");
                e.b(lista);
                test::writeFile(kesz, "kesz");
                vart = e.bUzenete;
            }
            const std::size_t db = vart ? 1 : 0;
            if (valasz.uzenetek.size() != db ||
                (vart && valasz.uzenetek[0].find(vart) == std::string::npos))
                throw std::runtime_error(valasz.uzenetek.empty() ? "no message"
                                                                 : valasz.uzenetek[0]);
        }));
        std::vector<std::string> most;
        for (const ZorqYtype& r : cegekOlvasasa())
            most.push_back(std::to_string(r.cegkod) + ":" + Levag(r.nev.get()));
        EXPECT_EQ(most, e.utana);
        EXPECT_EQ(kodok(cegFajlOlvasasa(TOROLT_CEGEK_FAJL)), e.toroltek);
    }
}

}  // namespace
}  // namespace lbx
