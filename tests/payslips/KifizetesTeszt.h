// Fixture of the payout-document tests: a 2025 company year with the chosen
// company's register data, employees with one relationship and one work
// data each, their March payroll results, bank accounts and weekly
// payments, written into the data folder; the print file read back.
#pragma once

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtatFajl.h"
#include "core/records/Config.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaido.h"
#include "core/text/Szovegek.h"
#include "payslips/payout/Kifizetes.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/CegFixture.h"
#include "tests/support/RiportEv.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/TorzsadatEv.h"

namespace lbx::test {

class KifizetesTeszt : public AdatTeszt {
  protected:
    TorzsadatEv ev;
    std::vector<HBtype> hetiber;

    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        makeFolders(masolatEvKonyvtar(EvSzam));
        szabvanyosFajlnevek();
        CONFIGnullazas();
        ZorqYrek.nev.set("Minta Kft.");
        ZorqYrek.adosz.set("12345678-2-41");
        ZorqYrek.irsz.set("1111");
        ZorqYrek.varos.set("Budapest");
        ZorqYrek.cim.set("Fő utca 1.");
    }

    // An employee with one relationship (kind `jelleg`) and one work data
    // from 2024 (manual worker unless `fmod` 1).
    void dolgozo(Integer ssz, const std::string& vez, const std::string& ker,
                 const std::string& irsz = "1111", const std::string& kilep = URES_DATUM,
                 Integer fmod = 0, Integer jelleg = 0) {
        ev.dolgozok.push_back(nevesDolgozo(ssz, vez, ker, "84" + std::to_string(10000000 + ssz)));
        JVtype jv = jogviszonyRekord(ssz, 1, jelleg, "2024.01.01", kilep);
        jv.aktiv = 1;
        ev.jogviszonyok.push_back(jv);
        JVMtype m = munkaadatRekord(ssz, 1, 1, "2024.01.01");
        m.MKor.set(JobbraTolt("Lakatos", 30));
        m.mhirsz.set(irsz);
        m.mhnev.set("Telephely " + irsz);
        m.fmod = fmod;
        ev.munkaadatok.push_back(m);
    }

    // A March result paying `brutto` with 33.5 % withheld (TB 18.5 %, tax 15 %).
    BJtype& eredmeny(Integer ssz, double brutto, Integer hanyadik = 1) {
        BJtype b = berjRekord(ssz, 1, 1, hanyadik);
        b.brutto = brutto;
        b.TBjarUj = brutto * 0.185;
        b.szjam = brutto * 0.15;
        ev.berj[3].push_back(b);
        return ev.berj[3].back();
    }

    static DBtype szamla(Integer ssz, float fix, float szaz = 0,
                         const std::string& kezd = URES_DATUM,
                         const std::string& vege = URES_DATUM) {
        return bankszamlaRekord(ssz, fix, szaz, kezd, vege);
    }

    static HBtype fizetes(Integer ssz, Integer sorszam, const std::string& datum, double elszam,
                          double utalva = 0) {
        HBtype h{};
        HBnullazas(h);
        h.ssz = ssz;
        h.jvssz = 1;
        h.sorszam = sorszam;
        h.datum.set(datum);
        h.elszam = elszam;
        h.utalva = utalva;
        return h;
    }

    // The lines per page of the print settings.
    static void lapSorok(Integer n) {
        NYCONFnullazas();
        NYCONFtype ny = NYCONFrek;
        ny.maxsor = n;
        rekordokIrasa(szintUtvonal(Szint::C, "NYCONF.DTA"), std::vector<NYCONFtype>{ny});
    }

    // The dialog's values of a March run printed on April 5.
    static kifizetes::BJertekek marcius() {
        kifizetes::BJertekek p;
        p.CBHonap = 3;
        p.ENyomtDatum = "2025.04.05";
        p.CBreszletes = false;
        return p;
    }

    void iras() const {
        ev.iras();
        rekordokIrasa(pathJoin({adatEvKonyvtar(EvSzam), "HETIBER.DTA"}), hetiber);
    }
    static std::string nyomtatas() { return readFile(NyomtatFile.path()); }
    static std::size_t db(const std::string& s, const std::string& mit) {
        std::size_t n = 0;
        for (std::size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
        return n;
    }
};

}  // namespace lbx::test
