// A computation state of employee 12, relationship 1, work data 1 in March
// 2025 over a company year in temporary folders, with writers of the work
// list's sources.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Kotelezettseg.h"
#include "payroll/engine/Szamfejtes.h"
#include "platform/Paths.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {

// Tests write the sources they need, adjust `a` and then build or show the list. Writing a source
// again replaces its file, which lets a test run twice with other data.
class MunkalistaTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(masolatEvKonyvtar(EvSzam));
        a.JV = jogviszonyRekord(12, 1, 0, "2025.01.01");
        a.JVM = munkaadatRekord(12, 1, 1, "2025.01.01");
        a.DR = dolgozoRekord(12);
        a.urlap.honap = 3;
    }
    static std::string ev(const std::string& nev) {
        return pathJoin({adatEvKonyvtar(EvSzam), nev});
    }
    static std::string adat(const std::string& nev) { return pathJoin({MunkaKonyvtar, nev}); }
    // A pay item of code `kod` that adds to the gross with the keys of 12/1/1.
    static JRtype sor(const std::string& kod, Double erteke, const std::string& nev = "") {
        JRtype r = bertablaSor(12, 1, 1, kod, erteke);
        r.nev.set(nev);
        r.noveli = true;
        return r;
    }
    // An item with keys 0/0/0, as templates and item lists hold it; the building has to fill in
    // the keys of the computation.
    static JRtype idegen(const std::string& kod, Double erteke = 0) {
        JRtype r = bertablaSor(0, 0, 0, kod, erteke);
        return r;
    }
    static void bertabla(const std::vector<JRtype>& s) { rekordokIrasa(ev("BERTABLA.DTA"), s); }
    static void sablon(const std::vector<JRtype>& s, const std::string& nn = "01") {
        rekordokIrasa(adat("BT" + nn + "2025.DTA"), s);
    }
    // The central and the company list have the same file name and differ only in the folder: the
    // work folder here, the year's data folder for `ceges`.
    static void kozponti(const std::vector<JRtype>& s) { rekordokIrasa(adat("JOGC2025.DTA"), s); }
    static void ceges(const std::vector<JRtype>& s) { rekordokIrasa(ev("JOGC2025.DTA"), s); }
    std::vector<std::string> kodok() const {
        std::vector<std::string> k;
        for (const MunkaSor& s : a.sorok) k.push_back(s.jr.kod.get());
        return k;
    }
    // Finds the first row whose code starts with `kod`, so "1210" also matches 12103. Returns null
    // if there is none; the pointer is valid only until a.sorok changes.
    const JRtype* keres(const std::string& kod) const {
        for (const MunkaSor& s : a.sorok)
            if (s.jr.kod.get().rfind(kod, 0) == 0) return &s.jr;
        return nullptr;
    }

    // Has to stand before `a`, which is initialised with it: members are constructed in the order
    // of their declaration.
    SzkriptSzamfejtesUi dialogok;
    SzamfejtesAllapot a{dialogok};
};

}  // namespace lbx::test
