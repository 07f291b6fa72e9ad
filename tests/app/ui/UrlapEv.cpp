/*
 * Puts company years for form tests on disk. Each builder gathers records in a local year object,
 * calls mindenHonap() and writes with iras(), so a record has to be in the object before that
 * call. The paths depend on the global EvSzam, which the caller must have set. Two of the builders
 * also change global state, such as the working date, the operator or the headers' company, and
 * that stays in force after they return.
 */
#include "tests/app/ui/UrlapEv.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtFejlec.h"
#include <gtest/gtest.h>

#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "shell/kezelo/Kezelok.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RiportEv.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {

void urlapEvAdatokkal() {
    RiportEv ev = RiportEv::minta();
    for (Integer ssz : {1, 2, 3, 5}) {
        ev.eredmeny(3, ssz, 400000);
        ev.sor(3, ssz, "1101", 400000);
    }
    ev.mindenHonap();
    ev.iras();
    makeFolders(masolatEvKonyvtar(EvSzam));
    makeFolders(pathJoin({ProgramKonyvtar, CegKonyvtar}));
    ev.masolatIras();
    szabvanyosFajlnevek();
    setFejlecCegForras(riportCeg);
}

void egyDolgozosUrlapEv() {
    MaiDatum = "2025.03.14";
    TorzsadatEv ev;
    ev.dolgozok = {nevesDolgozo(1, "Kovács", "Péter")};
    JVtype j = jogviszonyRekord(1, 1, 0, "2025.01.01");
    j.aktiv = 1;
    ev.jogviszonyok = {j};
    ev.munkaadatok = {munkaadatRekord(1, 1, 1, "2025.01.01")};
    ev.csaladok = {csaladRekord(1)};
    ev.mindenHonap();
    ev.iras();
    makeFolders(masolatEvKonyvtar(EvSzam));
    KezeloKod = RENDSZER_KEZELO;
}

JVtype havidijasEv(const DRtype& d) {
    CegEv ev;
    ev.dolgozok = {d};
    JVtype j = jogviszonyRekord(5, 1, 0, "2020.01.01");
    j.aktiv = 1;
    j.tavdij = 100;
    ev.jogviszonyok = {j};
    JVMtype m = munkaadatRekord(5, 1, 1, "2020.01.01");
    m.NapiOra = 8;
    m.Hora = 40;
    ev.munkaadatok = {m};
    ev.hmid[3] = {hmiHonap(5, 1, 1, 0, 3)};
    ev.mindenHonap();
    ev.iras();
    JRtype alapber{};
    // The company's own 1101 row serves as the pattern, so fields not set below keep the list's
    // values. Without a match alapber stays zeroed and the check after the loop fails.
    for (const JRtype& r : rekordokOlvasasa<JRtype>(pathJoin({ProgramKonyvtar, "JOGC2025.DTA"})))
        if (Levag(r.kod.get()) == "1101") alapber = r;
    EXPECT_EQ(Levag(alapber.kod.get()), "1101");
    // These numbers repeat the keys of the relationship (5, 1) and the work data (5, 1, 1) above,
    // which ties the wage row to them.
    alapber.ssz = 5;
    alapber.jvssz = 1;
    alapber.JVMssz = 1;
    alapber.erteke = 400000;
    rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "BERTABLA.DTA"}), std::vector<JRtype>{alapber});
    return j;
}

}  // namespace lbx::test
