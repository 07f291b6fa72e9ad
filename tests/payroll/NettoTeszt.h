// Fixture of the tests of the steps from the tax base to the net pay: a
// company year of 2025 in a temporary folder, one relationship in the state,
// scripted dialogs, and makers of work-list rows.
#pragma once

#include <string>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Berrekordok.h"
#include "core/records/RekordSegito.h"
#include "payroll/engine/Szamfejtes.h"
#include "tests/payroll/SzamfejtesTesztUi.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

// A row of the work list: code, unit (0 Ft, 1 %), value and calculation mode
// (8 "Állandó érték" unless said otherwise); a decreasing employee item.
inline JRtype nettoSor(const std::string& kod, int egyseg, double erteke, int szamol = 8) {
    JRtype r = ujRekord<JRtype>(&JRnullazas);
    r.kod.set(kod + std::string(kod.size() < 8 ? 8 - kod.size() : 0, ' '));
    r.nev.set("Próba tétel");
    r.egyseg = egyseg;
    r.erteke = erteke;
    r.szamol = szamol;
    r.szorzo = 1;
    return r;
}

class NettoTeszt : public AdatTeszt {
  protected:
    static constexpr int SSZ = 7, JVSSZ = 2;

    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(masolatEvKonyvtar(EvSzam));
        a.JV.ssz = a.BJ.ssz = SSZ;
        a.JV.jvssz = a.BJ.jvssz = JVSSZ;
        a.urlap.honap = 3;
    }

    JRtype& sor(const JRtype& r, bool jelolt = true) {
        a.sorok.push_back({r, jelolt});
        return a.sorok.back().jr;
    }
    const JRtype& kod(const std::string& k) const {
        for (const MunkaSor& s : a.sorok)
            if (s.jr.kod.get().rfind(k, 0) == 0) return s.jr;
        ADD_FAILURE() << "no row " << k;
        return a.sorok.front().jr;
    }

    SzkriptSzamfejtesUi dialogok;
    SzamfejtesAllapot a{dialogok};
};

}  // namespace lbx::test
