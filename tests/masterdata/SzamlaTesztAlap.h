// A company year of 2025 with employee 7 ("Kovács Anna") in DRrek, for the
// tests of the accounts and fund memberships: record makers and the files
// of the year and of the program folder.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Kotelezettseg.h"
#include "masterdata/accounts/SzamlaSegito.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {

inline constexpr Integer DOLGOZO = 7;
inline constexpr Integer MASIK = 8;

class SzamlaTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(masolatEvKonyvtar(EvSzam));  // the opening makes the read-copy folder
        DRrek = dolgozoRekord(DOLGOZO);
        DRrek.vez_nev1.set("Kovács");
        DRrek.ker_nev1.set("Anna");
    }

    static DBtype bankszamla(Integer ssz, const std::string& szla, Single szaz, Single fixft = 0,
                             const std::string& vege = URES_DATUM) {
        DBtype r{};
        DBnullazas();
        r = DBrek;
        r.ssz = ssz;
        r.szla.set(szla);
        r.szaz = szaz;
        r.fixft = fixft;
        r.vege.set(vege);
        return r;
    }
    static NYPtype tagsag(Integer ssz, Integer jelleg, const std::string& kod,
                          const std::string& kezd, const std::string& vege = URES_DATUM) {
        NYPtype r{};
        r.kezd.set(URES_DATUM);
        r.ssz = ssz;
        r.jelleg = jelleg;
        r.kod.set(kod);
        r.kezd.set(kezd);
        r.vege.set(vege);
        return r;
    }
    static CAFBtype cafSzamla(Integer ssz, const std::string& kod, Integer tipus = 0) {
        CAFBtype r{};
        CAFBnullazas();
        r = CAFBrek;
        r.ssz = ssz;
        r.kod.set(kod);
        r.tipus = tipus;
        return r;
    }

    template <class T>
    static void evFajlIras(const std::string& nev, const std::vector<T>& recs) {
        rekordokIrasa(evFajl(nev), recs);
    }
    template <class T>
    static std::vector<T> evFajlOlvasas(const std::string& nev) {
        return rekordokOlvasasa<T>(evFajl(nev));
    }
    static std::string evBajtok(const std::string& nev) { return readFile(evFajl(nev)); }
};

// Records compared byte by byte.
template <class T>
bool azonos(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace lbx::test
