// The shipped reference files as the build wrote them: sizes, contents read
// back through the record layer, the order of the central list, and the
// regeneration from the source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include "core/files/Katalogus.h"
#include "core/files/RecordFile.h"
#include "data/Referenciaadat.h"
#include "platform/Paths.h"
#include "tests/data/Referenciaminta.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class SzallitottFajlok : public AdatTeszt {};

TEST_F(SzallitottFajlok, EveryFileIsWholeRecordsAndTheSuppliedTablesAreEmpty) {
    for (const std::string& nev : kozpontiTablaNevek("2025")) {
        const std::string f = szallitott(nev);
        ASSERT_TRUE(std::filesystem::exists(f)) << f;
        const auto meret = std::filesystem::file_size(f);
        if (nev == "FEORTABL.DTA" || nev == "irszam.dta" || nev == "ADATLAP2025.DEF") {
            EXPECT_EQ(meret, 0u) << nev;
            continue;
        }
        const std::size_t rekord = nev.rfind("KONT", 0) == 0 ? sizeof(KONTtype) : sizeof(JRtype);
        EXPECT_EQ(meret % rekord, 0u) << nev;
    }
}

TEST_F(SzallitottFajlok, RecordsReadBackWithTheSourceValues) {
    std::vector<JRtype> forras = jogcimForrasOlvasas(forrasFajl("jogcimek.csv"), "2025");
    std::vector<JRtype> fajl = olvas<JRtype>(szallitott("JOGC2025.DTA"));
    ASSERT_EQ(fajl.size(), forras.size());
    std::map<std::string, const JRtype*> kodSzerint;
    for (const JRtype& r : fajl) kodSzerint[r.kod.raw()] = &r;
    for (const JRtype& r : forras) {
        auto it = kodSzerint.find(r.kod.raw());
        ASSERT_NE(it, kodSzerint.end()) << r.kod.get();
        EXPECT_EQ(std::memcmp(it->second, &r, sizeof r), 0) << r.kod.get();
    }

    std::vector<Alaptabla> tablak = alaptablaForrasOlvasas(forrasFajl("alaptablak.txt"), forras);
    for (const Alaptabla& t : tablak) {
        std::vector<JRtype> bt = olvas<JRtype>(szallitott(btNev(t.nn)));
        ASSERT_EQ(bt.size(), t.sorok.size()) << t.nn;
        for (std::size_t k = 0; k < bt.size(); ++k)
            EXPECT_EQ(std::memcmp(&bt[k], &t.sorok[k], sizeof(JRtype)), 0) << t.nn << "/" << k;
    }
    std::vector<KONTtype> kontir = kontirForrasOlvasas(forrasFajl("kontir.csv"), forras);
    std::vector<KONTtype> kf = olvas<KONTtype>(szallitott("KONT2025.DTA"));
    ASSERT_EQ(kf.size(), kontir.size());
    for (std::size_t k = 0; k < kf.size(); ++k)
        EXPECT_EQ(std::memcmp(&kf[k], &kontir[k], sizeof(KONTtype)), 0) << k;
}

// Spot values as a payroll operator reads them off the sheet.
TEST_F(SzallitottFajlok, StatutoryItemsCarryThe2025Figures) {
    std::map<std::string, JRtype> lista;
    for (const JRtype& r : olvas<JRtype>(szallitott("JOGC2025.DTA"))) lista[kodSzoveg(r)] = r;
    struct Eset {
        const char* kod;
        double erteke;
        int egyseg, szamol, mibol;
        bool noveli, foglalk;
    } esetek[] = {
        {"1101", 0, 0, 0, 0, true, false},     {"3151", 18.5, 1, 21, 0, false, false},
        {"6101", 15, 1, 5, 0, false, false},   {"2121", 13, 1, 4, 0, false, true},
        {"3121", 11800, 0, 8, 0, false, true}, {"214", 18.5, 1, 3, 0, false, false},
        {"16019", 0, 0, 15, 0, true, false},   {"2016", 9.5, 1, 0, 0, false, false},
        {"6103", 15, 1, 3, 0, false, false},   {"2122", 13, 1, 3, 0, false, false},
    };
    for (const Eset& e : esetek) {
        ASSERT_TRUE(lista.count(e.kod)) << e.kod;
        const JRtype& r = lista[e.kod];
        EXPECT_DOUBLE_EQ(r.erteke, e.erteke) << e.kod;
        EXPECT_EQ(r.egyseg, e.egyseg) << e.kod;
        EXPECT_EQ(r.szamol, e.szamol) << e.kod;
        EXPECT_EQ(r.mibol, e.mibol) << e.kod;
        EXPECT_EQ(r.noveli != 0, e.noveli) << e.kod;
        EXPECT_EQ(r.foglalk != 0, e.foglalk) << e.kod;
        EXPECT_EQ(r.idkezd.get(), "2025.01.01") << e.kod;
        EXPECT_EQ(r.idvege.get(), "2025.12.31") << e.kod;
        EXPECT_EQ(r.devtip.get(), "HUF") << e.kod;
    }
    EXPECT_EQ(lista["16019"].SZJAalp, 100);
    EXPECT_EQ(lista["16019"].alapjc, 1);
    EXPECT_EQ(lista["16019"].jovtip, 1);
    EXPECT_EQ(lista["214"].ajogc.raw(), "157     ");
    EXPECT_EQ(lista["1101"].idegennev2.get(), "Base salary");
}

TEST_F(SzallitottFajlok, CentralListIsInCodeOrder) {
    std::vector<JRtype> lista = olvas<JRtype>(szallitott("JOGC2025.DTA"));
    for (std::size_t k = 1; k < lista.size(); ++k)
        EXPECT_LT(lista[k - 1].kod.raw(), lista[k].kod.raw()) << kodSzoveg(lista[k]);
    // A blank sorts before a digit: "157" before "1571", after "1402".
    auto hol = [&](const std::string& kod) {
        return std::find_if(lista.begin(), lista.end(),
                            [&](const JRtype& r) { return kodSzoveg(r) == kod; }) -
               lista.begin();
    };
    EXPECT_LT(hol("1402"), hol("157"));
    EXPECT_LT(hol("157"), hol("1600"));
}

TEST_F(SzallitottFajlok, RegeneratingFromTheSourceGivesTheSameBytes) {
    const std::string ujra = *dir / "ujra";
    referenciaFajlokIrasa(LBX_REFERENCIA_FORRAS, ujra, "2025");
    const std::string masodszor = *dir / "masodszor";
    referenciaFajlokIrasa(LBX_REFERENCIA_FORRAS, masodszor, "2025");
    for (const std::string& nev : kozpontiTablaNevek("2025")) {
        EXPECT_EQ(readFile(pathJoin({ujra, nev})), readFile(szallitott(nev))) << nev;
        EXPECT_EQ(readFile(pathJoin({masodszor, nev})), readFile(szallitott(nev))) << nev;
    }
}

// The source scrambled out of order still gives the central list in order.
TEST_F(SzallitottFajlok, CentralListIsSortedWhateverTheSourceOrder) {
    const std::string forras = *dir / "forras";
    std::string csv = readFile(forrasFajl("jogcimek.csv"));
    std::vector<std::string> sorok;
    std::size_t p = 0;
    while (p < csv.size()) {
        std::size_t v = csv.find('\n', p);
        sorok.push_back(csv.substr(p, v - p + 1));
        p = v + 1;
    }
    auto elso = std::find_if(sorok.begin(), sorok.end(),
                             [](const std::string& s) { return s.rfind("kod;", 0) == 0; });
    std::reverse(elso + 1, sorok.end());
    std::string forditott;
    for (const std::string& s : sorok) forditott += s;
    writeFile(pathJoin({forras, "jogcimek.csv"}), forditott);
    writeFile(pathJoin({forras, "alaptablak.txt"}), readFile(forrasFajl("alaptablak.txt")));
    writeFile(pathJoin({forras, "kontir.csv"}), readFile(forrasFajl("kontir.csv")));
    referenciaFajlokIrasa(forras, *dir / "ki", "2025");
    EXPECT_EQ(readFile(*dir / "ki/JOGC2025.DTA"), readFile(szallitott("JOGC2025.DTA")));
}

}  // namespace
}  // namespace lbx::test
