// The company year of the registration-sheet tests: the report year without
// its people, the taxpayer settings and the chosen company, and helpers that
// add an employee, a relationship with its line in the export form's list
// (and its record in the list's JOGVISZM.DTA), work data and other
// employers, then write it all and read the export folder back.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/records/Beallitasrekordok.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "returns/abeve/JVlista.h"
#include "returns/anyk/ABEVeVezerlok.h"
#include "returns/anyk/Masolatok.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {

// Calls ABEVCONFnullazas() before taking the copy, so values an earlier test left in the global
// record don't carry over. The settings then go into the copy alone; ABEVCONFrek itself isn't
// given them here.
inline ABEVCONFtype bejelentoAdozo() {
    ABEVCONFnullazas();
    ABEVCONFtype a = ABEVCONFrek;
    a.adoazon.set("");
    // Kept with its dashes on purpose: the sheets are expected to drop them, so 12345678-2-41
    // comes out as 12345678241.
    a.adoszam.set("12345678-2-41");
    a.cegnev.set("Példa Kft.");
    a.all_irsz.set("1111");
    a.all_varos.set("Budapest");
    a.all_utca.set("Fő");
    a.all_jell = 4;  // utca
    a.all_hazsz.set("12");
    a.asz_nev.set("Adat Szolgáltató");
    a.uinev.set("Kovács Éva");
    a.telefon.set("06-1-234-5678");
    return a;
}

class BejelentoTeszt : public RiportTeszt {
  protected:
    // Both the request and the result of a run: the exports take the ticked lines from JVlista,
    // and tests read the messages from Lista1 and the count from szamlalo.
    ABEVeVezerlok v;
    // Reaches the disk through adatok(), so a test that wants other settings has to change it
    // before that call.
    ABEVCONFtype abev = bejelentoAdozo();
    // A record's index here is the number in square brackets at the end of its list line.
    std::vector<JVtype> listaJV;  // the list's JOGVISZM.DTA
    std::vector<TFtype> masikok;  // TOBBESFOGL_DOLG.DTA

    // The base SetUp must come first, because dir and ev are used right after it. The people it
    // put into ev are cleared, so each test starts with an empty staff and adds its own.
    void SetUp() override {
        RiportTeszt::SetUp();
        ev.dolgozok.clear();
        ev.jogviszonyok.clear();
        ev.munkaadatok.clear();
        // The trailing blanks are deliberate: the $info line of the 25T1041 file is expected to
        // end in "Minta Kft." without them.
        ZorqYrek.nev.set("Minta Kft.  ");
        ZorqYrek.varos.set("Szeged");
        v.EKelt = "2025.06.10";
        // Needs its closing slash, since tests append file names to it directly.
        v.Eutvonal = *dir / "EXPORT/";
        v.EOlvUtv = "X:\\EXPORT\\";
        // Made in advance so that exportFajlok() can list the folder even after a run that wrote
        // nothing; directory_iterator throws on a missing folder.
        makeFolders(*dir / "EXPORT");
    }
    // The order of the calls is the order of the employee file. The reference points into
    // ev.dolgozok, so a later call may invalidate it: finish changing one employee before adding
    // the next.
    DRtype& dolgozo(Integer ssz, const std::string& vez, const std::string& ker,
                    const std::string& adoazon) {
        DRtype d = nevesDolgozo(ssz, vez, ker, adoazon, "1990.05.17");
        d.vez_nev3.set(vez);
        d.ker_nev3.set(ker);
        d.avez_nev.set("Anya");
        d.aker_nev.set("Ilona");
        d.szulhely.set("Pécs");
        d.tajszam.set("123456788");
        ev.dolgozok.push_back(d);
        return ev.dolgozok.back();
    }
    // A relationship with one work data of `heti` weekly hours, and its list line.
    JVtype& jogviszony(Integer ssz, Integer jvssz, Integer jelleg, const std::string& belep,
                       const std::string& kilep = URES_DATUM, bool kijelolt = true,
                       double heti = 40) {
        JVtype jv = jogviszonyRekord(ssz, jvssz, jelleg, belep, kilep);
        ev.jogviszonyok.push_back(jv);
        JVMtype m = munkaadatRekord(ssz, jvssz, 1, belep);
        // Padded to eight characters as stored; the sheet is expected to show 2511 without the
        // blanks.
        m.FEOR.set("2511    ");
        m.Hora = heti;
        ev.munkaadatok.push_back(m);
        return listaSor(jv, kijelolt);
    }
    // A record of the list's work file and its line.
    JVtype& listaSor(const JVtype& jv, bool kijelolt = true) {
        v.JVlista.push_back({BalraTolt(std::to_string(jv.ssz), 4) + " " +
                                 BalraTolt(std::to_string(jv.jvssz), 4) + " x [" +
                                 std::to_string(listaJV.size()) + "]",
                             kijelolt});
        listaJV.push_back(jv);
        return listaJV.back();
    }
    // Adds another employer to relationship jvssz of employee ssz. All get the same tax number and
    // address, so tests tell them apart by name or by the field they change through the returned
    // reference, which the next call may invalidate.
    TFtype& masik(Integer ssz, Integer jvssz, const std::string& nev) {
        TFtype t{};
        t.dolgozo = ssz;
        t.jogviszony = jvssz;
        t.adoszam.set("87654321-2-13");
        t.nev.set(nev);
        t.IRSZ.set("6720");
        t.varos.set("Szeged");
        t.utca.set("Tisza");
        t.jell = 4;
        t.hazsz.set("3");
        t.Kezd.set("2024.02.01");
        t.Vege.set(URES_DATUM);
        t.ures1.set(URES_DATUM);
        t.ures2.set(URES_DATUM);
        masikok.push_back(t);
        return masikok.back();
    }
    // Call it after the records are complete and before the export, as later changes to ev, abev,
    // listaJV or masikok don't reach the files. Ticks in v.JVlista live in memory and may still be
    // changed afterwards.
    void adatok() {
        gyujtesElott();
        rekordokIrasa(szintUtvonal(Szint::Y, "ABEVCONF.DTA"), std::vector<ABEVCONFtype>{abev});
        abeve::JOGVISZMiras(listaJV);
        rekordokIrasa(adatEvUtvonal("TOBBESFOGL_DOLG.DTA"), masikok);
    }
    std::string exportFajl(const std::string& nev) { return readFile(*dir / ("EXPORT/" + nev)); }
    bool vanExportFajl(const std::string& nev) { return fileExists(*dir / ("EXPORT/" + nev)); }
    // Sorted because directory_iterator gives no fixed order. Folders are listed too, so a folder
    // that blocks a file name shows up under that name.
    std::vector<std::string> exportFajlok() {
        std::vector<std::string> n;
        for (const auto& e : std::filesystem::directory_iterator(*dir / "EXPORT"))
            n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    // Splits text whose lines all end in CRLF. The last line end adds no empty item: "a\r\nb\r\n"
    // gives two lines, so the size can be compared with the line count written in the file.
    static std::vector<std::string> sorok(const std::string& fajl) {
        std::vector<std::string> s;
        for (std::size_t p = 0; p < fajl.size();) {
            const std::size_t e = fajl.find("\r\n", p);
            s.push_back(fajl.substr(p, e - p));
            p = e + 2;
        }
        return s;
    }
    // Matches a whole line. The CRLF put in front lets the first line match too, and the one after
    // it keeps "3302[1]=4" from matching "3302[1]=40".
    static bool vanSor(const std::string& fajl, const std::string& sor) {
        return ("\r\n" + fajl).find("\r\n" + sor + "\r\n") != std::string::npos;
    }
    // Finds the key whatever its value, so "47=" with nothing after it counts as present. The line
    // start and the "=" keep key 0 from matching inside 670.
    static bool vanMezo(const std::string& fajl, const std::string& kulcs) {
        return ("\r\n" + fajl).find("\r\n" + kulcs + "=") != std::string::npos;
    }
    // Compares the whole message in UTF-8, unlike the file checks, which compare codepage bytes.
    bool listan(const std::string& sor) const {
        return std::find(v.Lista1.begin(), v.Lista1.end(), sor) != v.Lista1.end();
    }
};

}  // namespace lbx::test
