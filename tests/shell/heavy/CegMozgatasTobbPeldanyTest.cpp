// Moving or modifying a company in the register on one workstation while
// another deletes one, as real processes on one data folder: the first is
// held between its read and its write. No company is dropped or overwritten,
// none deleted comes back.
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

class CegMozgatasTobbPeldany : public test::ShellTeszt {};

std::vector<Integer> kodok(const std::vector<ZorqYtype>& cegek) {
    std::vector<Integer> k;
    for (const ZorqYtype& r : cegek) k.push_back(r.cegkod);
    return k;
}

// Workstation A is held between its read and its write while B deletes the
// first company (every later one moves one place up).
TEST_F(CegMozgatasTobbPeldany, WhatTheOtherWorkstationDeletedMeanwhileStaysDeleted) {
    nyitasSzunetMs = NYITAS_SZUNET_MS;
    nyitasKiserletek = NYITAS_KISERLETEK;
    struct Eset {
        const char* nev;
        std::function<bool(const std::vector<ZorqYtype>&)> a;
        std::vector<Integer> kodok;
        std::vector<std::string> nevek;
    };
    const Eset esetek[] = {
        {"Kettő moved down",
         [](const std::vector<ZorqYtype>& l) { return CegMozgatas(l, 1, +1) == 2; },
         {3, 2, 4},
         {"Három", "Kettő", "Négy"}},
        {"Három modified",
         [](const std::vector<ZorqYtype>&) {
             CegAdatok a = cegAdatok(ceg(3, "Három Kft", "HAROM"));
             return CegModositas(a);
         },
         {2, 3, 4},
         {"Kettő", "Három Kft", "Négy"}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        cegFajl(CEGEK_FAJL, {ceg(1, "Egy", "EGY"), ceg(2, "Kettő", "KETTO"),
                             ceg(3, "Három", "HAROM"), ceg(4, "Négy", "NEGY")});
        std::filesystem::remove(szintUtvonal(Szint::D, TOROLT_CEGEK_FAJL));
        const std::vector<ZorqYtype> lista = cegekOlvasasa();
        const std::string jel = *dir / "a-olvasott", kesz = *dir / "b-kesz";
        std::filesystem::remove(jel);
        std::filesystem::remove(kesz);
        ASSERT_TRUE(test::parhuzamosan(2, [&](int p) {
            test::AllandoValaszUi valasz(true);
            setUi(&valasz);
            if (p == 0) {
                test::olvasasUtanMegall(jel, kesz, 600);
                if (!e.a(lista)) throw std::runtime_error("refused");
            } else {
                if (!test::fajlraVar(jel, 10000)) throw std::runtime_error("A never read");
                CegTorles(0, &lista[0]);
                test::writeFile(kesz, "kesz");
            }
            if (!valasz.uzenetek.empty()) throw std::runtime_error(valasz.uzenetek[0]);
        }));
        const std::vector<ZorqYtype> most = cegekOlvasasa();
        EXPECT_EQ(kodok(most), e.kodok);
        std::vector<std::string> nevek;
        for (const ZorqYtype& r : most) nevek.push_back(Levag(r.nev.get()));
        EXPECT_EQ(nevek, e.nevek);
        EXPECT_EQ(kodok(cegFajlOlvasasa(TOROLT_CEGEK_FAJL)), (std::vector<Integer>{1}));
    }
}

}  // namespace
}  // namespace lbx
