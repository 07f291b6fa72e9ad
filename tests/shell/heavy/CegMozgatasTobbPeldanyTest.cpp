// Moving a company in the register on one workstation while another deletes
// one, as real processes on one data folder: the mover is held between its
// read and its write. No company is dropped, none deleted comes back.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/Nyitas.h"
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

TEST_F(CegMozgatasTobbPeldany, AMoveKeepsWhatTheOtherWorkstationDeletedMeanwhile) {
    nyitasSzunetMs = NYITAS_SZUNET_MS;
    nyitasKiserletek = NYITAS_KISERLETEK;
    cegFajl(CEGEK_FAJL, {ceg(1, "Egy", "EGY"), ceg(2, "Kettő", "KETTO"), ceg(3, "Három", "HAROM"),
                         ceg(4, "Négy", "NEGY")});
    const std::vector<ZorqYtype> lista = cegekOlvasasa();
    const std::string jel = *dir / "a-olvasott", kesz = *dir / "b-kesz";
    ASSERT_TRUE(test::parhuzamosan(2, [&](int p) {
        test::AllandoValaszUi valasz(true);
        setUi(&valasz);
        if (p == 0) {
            // "Lemozgat" on Kettő, held after its read.
            test::olvasasUtanMegall(jel, kesz, 600);
            if (CegMozgatas(lista, 1, +1) < 0) throw std::runtime_error("no line");
        } else {
            if (!test::fajlraVar(jel, 10000)) throw std::runtime_error("A never read");
            CegTorles(0, &lista[0]);
            test::writeFile(kesz, "kesz");
        }
        if (!valasz.uzenetek.empty()) throw std::runtime_error(valasz.uzenetek[0]);
    }));
    EXPECT_EQ(kodok(cegekOlvasasa()), (std::vector<Integer>{3, 2, 4}));
    EXPECT_EQ(kodok(cegFajlOlvasasa(TOROLT_CEGEK_FAJL)), (std::vector<Integer>{1}));
}

}  // namespace
}  // namespace lbx
