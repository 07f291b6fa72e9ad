// The fixture of the statutory table tests: the report fixture year, an
// output folder, and the saved workbook read back with openpyxl.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "exchange/XLSexportErtekek.h"
#include "tests/support/RiportEv.h"
#include "tests/support/XlsxVisszaolvasas.h"

namespace lbx::test {

// The last row that holds a value (formatted empty cells do not count).
inline int utolsoSor(const XlsxLap& l) {
    int n = 0;
    for (int r = 1; r <= l.maxSor; ++r)
        if (!l.sor(r).empty()) n = r;
    return n;
}

class XLStablaTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        makeFolders(*dir / "ki");
    }
    XLSexportErtekek ertekek(const std::string& nev) {
        return {.EUtvonal = *dir / "ki", .Efilenev = nev};
    }
    // Writes the year, runs the writer and reads its workbook back.
    template <class Iro>
    XlsxFuzet futtatas(Iro iro, const std::string& nev) {
        iras();
        ui->expectMessage("A kimeneti fájl mentése megtörtént.");
        EXPECT_TRUE(iro(ertekek(nev)));
        XlsxFuzet f = xlsxVisszaolvasas(*dir / ("ki/" + nev));
        EXPECT_TRUE(f.ok) << f.hiba;
        return f;
    }
};

}  // namespace lbx::test
