// A small company for the obligation tests: the company year's folders and
// file names, employee 7 (Kiss Anna) in DRrek, record makers for obligations,
// splits and movements, company-folder files written and read whole, and the
// usage-log texts written so far.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/records/Dolgozo.h"
#include "core/records/Kotelezettseg.h"
#include "masterdata/obligations/KotSegedek.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

class KotTeszt : public AdatTeszt {
  protected:
    void SetUp() override;
    void TearDown() override;

    static TKtype tk(Integer ssz, const std::string& hatsz, double ossz = 0, double hatra = 0);
    static TKBtype tkb(Integer ssz, const std::string& hatsz, Integer sorsz, double szaz = 0,
                       double fixft = 0, bool nemcs = false);
    static TKMtype tkm(Integer ssz, Integer ev, Integer honap, const std::string& hatsz,
                       double osszeg, Integer jvssz = 1, Integer hanyadik = 0);

    // Files of the company folder in the data folder (nev may hold a sub-folder).
    template <class T>
    void irC(const std::string& nev, const std::vector<T>& recs) {
        rekordokIrasa(cegFajl(nev), recs);
    }
    template <class T>
    std::vector<T> olvC(const std::string& nev) {
        return rekordokOlvasasa<T>(cegFajl(nev));
    }
    // The usage-log texts of the working month, blanks at the end removed.
    std::vector<std::string> naplo() const;
};

}  // namespace lbx::test
