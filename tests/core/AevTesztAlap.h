// The fixture of the yearly-table tests: a sole trader's relationship
// (kind 7, since 2024.05.01) with its employee and work data, stored months
// added one result and working-time record at a time, and the fill.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/aev/AevTabla.h"
#include "core/files/Globalis.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

struct Napok {
    int tol, ig;
    Integer kod;
};

class AevTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        szabvanyosFajlnevek();
        jogviszony("2024.05.01");
        DRrek = dolgozoRekord(1);
        c.dolgozok = {DRrek};
        c.munkaadatok = {munkaadatRekord(1, 1, 1, "2024.05.01")};
    }
    void jogviszony(const std::string& belep, const std::string& kilep = URES_DATUM,
                    Integer jelleg = 7) {
        JVrek = jogviszonyRekord(1, 1, jelleg, belep, kilep);
        JVrek.atalanyadozo = 1;
    }
    // A stored month: one result of the relationship and its working time.
    void honap(int m, Double brutto, const std::vector<Napok>& napok = {}) {
        BJtype r = berjRekord(1, 1, 1, 1);
        r.brutto = brutto;
        c.berj[m].push_back(r);
        HMItype h = hmiHonap(1, 1, 1, 1, m);
        for (const Napok& n : napok) napKod(h, n.tol, n.ig, n.kod);
        c.hmid[m].push_back(h);
    }
    const AEVevesTablaTipus& tolt(int honapig, int aktho = 0, Double osszeg = 0) {
        c.iras();
        bool kesz = false;
        AEVevesTablaFeltoltes(1, 1, honapig, aktho, osszeg, kesz);
        EXPECT_TRUE(kesz);
        return AEVevesTabla;
    }
    CegEv c;
};

}  // namespace lbx::test
