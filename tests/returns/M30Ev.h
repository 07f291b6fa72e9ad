// The company year of the M30 tests: the standard report year with the
// year's data-sheet definition (the certificate rows in their order), the
// taxpayer settings, opening data and list lines of the export form.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/files/Globalis.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/Masolatok.h"
#include "returns/m30/M30Gyujtes.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {

// The row codes of the certificate rows as the definition lists them (the
// total of section IV has none).
inline std::vector<std::string> m30DefinicioKodok() {
    std::vector<std::string> k;
    for (int i = 1; i <= 12; ++i) k.push_back(std::to_string(i));
    for (const char* s :
         {"18", "20",  "21",  "22",  "65",  "165", "167", "168", "173", "175", "176",
          "67", "607", "608", "609", "610", "611", "612", "55",  "56",  "57"})
        k.push_back(s);
    for (int i = 901; i <= 912; ++i) k.push_back(std::to_string(i));
    for (const char* s : {"286", "287", "289"}) k.push_back(s);
    return k;
}

inline ABEVCONFtype m30Szervezet() {
    ABEVCONFnullazas();
    ABEVCONFtype a = ABEVCONFrek;
    a.adoszam.set("12345678-2-41");
    a.cegnev.set("Példa Kft.");
    a.all_irsz.set("1111");
    a.all_varos.set("Budapest");
    a.all_utca.set("Fő");
    a.all_jell = 4;  // utca
    a.all_hazsz.set("12");
    return a;
}

class M30Teszt : public RiportTeszt {
  protected:
    ABEVeVezerlok v;
    ABEVCONFtype abev = m30Szervezet();
    std::vector<ADATBEtype> nyitok;

    void SetUp() override {
        RiportTeszt::SetUp();
        ZorqYrek.nev.set("Minta Kft.");
        ZorqYrek.varos.set("Budapest");
        ZorqYrek.irsz.set("1111");
        ZorqYrek.cim.set("Fő utca 1.");
        ZorqYrek.adosz.set("12345678-2-41");
        v.nyomtatvany = "25M30 igazolás";
        v.EKelt = "2025.01.31";
        v.Eutvonal = *dir / "EXPORT/";
        v.EOlvUtv = "X:\\EXPORT\\";
        makeFolders(*dir / "EXPORT");
        definicio(m30DefinicioKodok());
    }
    void definicio(const std::vector<std::string>& kodok) {
        std::vector<TABLADEFtype> d;
        for (const std::string& k : kodok) {
            TABLADEFtype r{};
            r.kod.set(k);
            d.push_back(r);
        }
        rekordokIrasa(szintUtvonal(Szint::D, "ADATLAP" + EvSzam + ".DEF"), d);
    }
    // An opening row of the employee's relationship 1 with the column values.
    ADATBEtype& nyito(Integer ssz, const std::string& kod, std::vector<double> ertekek) {
        ADATBEtype a{};
        a.ssz = ssz;
        a.jvssz = 1;
        a.kod.set(kod);
        for (std::size_t i = 0; i < ertekek.size() && i < 6; ++i) a.ertek[i] = ertekek[i];
        nyitok.push_back(a);
        return nyitok.back();
    }
    // A list line of the export form: employee, relationship (0 all).
    void lista(Integer ssz, Integer jvssz, bool kijelolt = true) {
        v.JVlista.push_back({NullaTolt(std::to_string(ssz), 4) + " " +
                                 BalraTolt(std::to_string(jvssz), 4) + " Dolgozó [0]",
                             kijelolt});
    }
    // Everything into the data folder and the read copies.
    void adatok() {
        gyujtesElott();
        rekordokIrasa(adatEvUtvonal("ADATLAP" + EvSzam + ".DTA"), nyitok);
        rekordokIrasa(masolatEvUtvonal("ADATLAP" + EvSzam + ".DTA"), nyitok);
        rekordokIrasa(szintUtvonal(Szint::Y, "ABEVCONF.DTA"), std::vector<ABEVCONFtype>{abev});
        ABEVCONFrek = abev;
    }
    const DRtype& dolgozo(Integer ssz) const {
        for (const DRtype& d : ev.dolgozok)
            if (d.ssz == ssz) return d;
        throw std::logic_error("no employee " + std::to_string(ssz));
    }
    // The year of employee ssz, relationship jvssz (0 all), collected.
    M30Tablak gyujtes(Integer ssz, Integer jvssz = 0, bool uzenhet = true) {
        adatok();
        return ujraGyujtes(ssz, jvssz, uzenhet);
    }
    // The same over the files as they are.
    M30Tablak ujraGyujtes(Integer ssz, Integer jvssz = 0, bool uzenhet = true) {
        JVtype jv{};
        jv.ssz = ssz;
        jv.jvssz = jvssz;
        return M30AdatGyujtes(v, jv, dolgozo(ssz), uzenhet, M30Masolatok());
    }
};

}  // namespace lbx::test
