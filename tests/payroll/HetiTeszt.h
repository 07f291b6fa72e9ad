// Shared fixture of the weekly-pay tests: a company year of 2025 with the
// chosen company's register data, a few employees, relationships and work
// data written into the data folder, and the weekly pay file.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "payroll/weekly/HetiBer.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {

class HetiTeszt : public AdatTeszt {
  protected:
    TorzsadatEv ev;

    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(masolatEvKonyvtar(EvSzam));
        szabvanyosFajlnevek();
        ZorqYrek.nev.set("Minta Kft.");
        ZorqYrek.adosz.set("12345678-2-41");
        ZorqYrek.irsz.set("1111");
        ZorqYrek.varos.set("Budapest");
        ZorqYrek.cim.set("Fő utca 1.");
    }

    // An employee with one relationship and one work data from January.
    void dolgozo(Integer ssz, const std::string& vez, const std::string& ker,
                 const std::string& belep = "2024.01.01", const std::string& kilep = URES_DATUM,
                 const std::string& irsz = "1111") {
        ev.dolgozok.push_back(nevesDolgozo(ssz, vez, ker, "84" + std::to_string(10000000 + ssz)));
        JVtype jv = jogviszonyRekord(ssz, 1, 0, belep, kilep);
        jv.aktiv = 1;
        ev.jogviszonyok.push_back(jv);
        JVMtype m = munkaadatRekord(ssz, 1, 1, "2024.01.01");
        m.FEOR.set("7223    ");
        m.MKor.set("Lakatos");
        m.mhirsz.set(irsz);
        ev.munkaadatok.push_back(m);
    }

    static HBtype fizetes(Integer ssz, Integer sorszam, const std::string& datum, double elszam,
                          bool teljes = false) {
        HBtype h{};
        HBnullazas(h);
        h.ssz = ssz;
        h.jvssz = 1;
        h.sorszam = sorszam;
        h.datum.set(datum);
        h.elszam = elszam;
        h.teljes = teljes ? 1 : 0;
        if (teljes) h.levonasok = heti::HBjarulekok(elszam).osszes();
        return h;
    }

    static std::string hetiber() { return heti::hetiberAdatUtvonal(); }
    void hetiberIras(const std::vector<HBtype>& r) const { rekordokIrasa(hetiber(), r); }
    static std::vector<HBtype> hetiberOlvasas() { return rekordokOlvasasa<HBtype>(hetiber()); }
    static std::string nyomtatas() { return readFile(NyomtatFile.path()); }
};

}  // namespace lbx::test
