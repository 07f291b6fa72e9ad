// Shared fixture of the storing and deleting tests: one company year, one
// relationship (employee 5, relationship 1, work data 1) computed in March
// with the employee and the relationship in the master files, its
// working-time records, and the company files of garnishments.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaido.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/storing/Rogzites.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

inline constexpr int ROGZ_HONAP = 3;
inline constexpr const char* ROGZ_PROGRAMDATUM = "2025.04.15";

class RogzitesAlap : public AdatTeszt {
  protected:
    SzkriptSzamfejtesUi dialogok;

    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(masolatEvKonyvtar(EvSzam));
        KezeloKod = 7;
        KezeloNev = "Kovács Anna";
        torzsadat({5});
        // Free working time for a few normal computations of the month.
        rekordokIrasa(evFajl("HMID"), std::vector<HMItype>(3, hmiHonap(5, 1, 1, 0, ROGZ_HONAP)));
    }

    // The employees `sszek` in DOLGADAT.DTA, each with its relationship 1 in
    // JOGVISZ.DTA, as the computed states of allapot() show them.
    void torzsadat(const std::vector<Integer>& sszek) {
        std::vector<DRtype> dolgozok;
        std::vector<JVtype> jogviszonyok;
        for (Integer ssz : sszek) {
            SzamfejtesAllapot a = allapot({});
            a.DR.ssz = a.JV.ssz = ssz;
            dolgozok.push_back(a.DR);
            jogviszonyok.push_back(a.JV);
        }
        rekordokIrasa(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), dolgozok);
        rekordokIrasa(szintUtvonal(Szint::Y, "JOGVISZ.DTA"), jogviszonyok);
    }

    std::string evFajl(const char* tove) const {
        return haviFajl(adatEvKonyvtar(EvSzam), tove, ROGZ_HONAP);
    }
    static std::string cegFajl(const std::string& nev) { return szintUtvonal(Szint::C, nev); }

    // A computed state of the relationship with the given rows.
    SzamfejtesAllapot allapot(std::vector<JRtype> sorok, Integer JVMssz = 1, Integer modszer = 0) {
        SzamfejtesAllapot a(dialogok);
        a.JV.ssz = 5;
        a.JV.jvssz = 1;
        a.JV.fkod.set("01-001-250101-001");
        a.JVM.ssz = 5;
        a.JVM.jvssz = 1;
        a.JVM.JVMssz = JVMssz;
        a.DR.ssz = 5;
        a.BJ.ssz = 5;
        a.BJ.jvssz = 1;
        a.BJ.JVMssz = JVMssz;
        a.BJ.modszer = modszer;
        a.BJ.brutto = 400000;
        a.urlap.honap = ROGZ_HONAP;
        a.urlap.ervKezd = "2025.03.01";
        a.urlap.ervVege = "2025.03.31";
        for (const JRtype& r : sorok) a.sorok.push_back({r, true});
        return a;
    }
    static JRtype sor(const std::string& kod, double ertek) {
        return berdSor(0, 0, 0, 0, kod, ertek);
    }

    static HBtype eloleg(Integer ssz, Integer jvssz, const std::string& datum, double osszeg,
                         double visszavonva, const std::string& vvdatum = URES_DATUM) {
        HBtype h{};
        h.ssz = ssz;
        h.jvssz = jvssz;
        h.datum.setRaw(datum);
        h.elszam = osszeg;
        h.visszavonva = visszavonva;
        h.vvdatum.setRaw(vvdatum);
        return h;
    }
    static TKtype kotelezettseg(const std::string& hatsz, double ossz, double hatra) {
        TKtype k{};
        k.ssz = 5;
        k.hatsz.set(hatsz);
        k.ossz = ossz;
        k.hatra = hatra;
        k.aktiv = 1;
        return k;
    }
    static TKMtype mozgas(const std::string& hatsz, double osszeg, Integer jvssz = 1,
                          Integer hanyadik = 0, Integer honap = ROGZ_HONAP) {
        TKMtype m{};
        m.ssz = 5;
        m.ev = 2025;
        m.honap = honap;
        m.hatsz.set(hatsz);
        m.osszeg = osszeg;
        m.jvssz = jvssz;
        m.hanyadik = hanyadik;
        return m;
    }
    static TKBtype bontas(const std::string& hatsz, Integer sorsz, double levont, double teljes,
                          double hatra, bool nemcs = false) {
        TKBtype b{};
        b.ssz = 5;
        b.sorsz = sorsz;
        b.hatsz.set(hatsz);
        b.levont = levont;
        b.teljes_osszeg = teljes;
        b.hatra_van = hatra;
        b.nemcs = nemcs ? 1 : 0;
        return b;
    }
};

}  // namespace lbx::test
