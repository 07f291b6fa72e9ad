// Fixture of the monthly working-time tests: a 2025 company year with one
// employee whose relationship and work data (8 hours a day) are loaded into
// the buffers, and BJrek naming a new computation of that relationship.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "payroll/worktime/HaviMunkaido.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

class MunkaidoTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        szabvanyosFajlnevek();
        KezeloKod = 5;
        DRrek = dolgozoRekord(1);
        JVrek = jogviszonyRekord(1, 1, 0, "2024.03.01");
        JVMrek = munkaadatRekord(1, 1, 1, "2024.03.01");
        BJrek = berjRekord(1, 1, 1, 0);
        // The employee and the relationship a storing of the working time
        // finds in the data folder.
        rekordokIrasa(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), std::vector<DRtype>{DRrek});
        rekordokIrasa(szintUtvonal(Szint::Y, "JOGVISZ.DTA"), std::vector<JVtype>{JVrek});
    }

    static std::string adat(const std::string& tove, int honap) {
        return haviFajl(adatEvKonyvtar(EvSzam), tove, honap);
    }
    static std::string masolat(const std::string& tove, int honap) {
        return haviFajl(masolatEvKonyvtar(EvSzam), tove, honap);
    }
    // The cell of day `nap` in HMIrek.
    static HMInap& nap(int n) {
        for (HMInap& c : HMIrek.nap)
            if (c.nap == n) return c;
        throw std::logic_error("no such day");
    }
    static double ora(int n) { return HMIrek.ora[&nap(n) - HMIrek.nap].ora; }
    // The day button (1..42) of day n.
    static int gomb(int n) { return static_cast<int>(&nap(n) - HMIrek.nap) + 1; }

    HMIallapot megnyitas(int honap) {
        HMIallapot a;
        a.honap = honap;
        HMIaktivalas(a);
        HMIfeliratok(a);
        return a;
    }
};

}  // namespace lbx::test
