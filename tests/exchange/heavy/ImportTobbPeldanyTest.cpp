// Two workstations importing employees into one company at once, as real
// processes: the same sheet (munka.txt) read by both, and the same employees
// taken over from another company by both. Each tax id is stored once, the
// numbers are all different, and the copy that came second names every row
// it skipped.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"
#include "exchange/dlistaimport/DListaImport.h"
#include "exchange/xlsimport/XLSimport.h"
#include "platform/Paths.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

constexpr int PELDANYOK = 2;
constexpr int KOROK = 5;
const char* const MAR_VAN = " néven van már ilyen adóazonosító (";

// Tax ids that pass the employee sheet's check digit, all different.
std::vector<std::string> adoazonositok(int db) {
    std::vector<std::string> ki;
    for (int n = 0; static_cast<int>(ki.size()) < db; ++n) {
        const std::string eleje = "84" + BalraTolt(std::to_string(1000000 + n), 7);
        int osszeg = 0;
        for (int i = 0; i < 9; ++i) osszeg += (i + 1) * (eleje[i] - '0');
        if (osszeg % 11 < 10) ki.push_back(eleje + std::to_string(osszeg % 11));
    }
    return ki;
}

class ImportTobbPeldany : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
    }

    std::string y(const char* nev) const { return szintUtvonal(Szint::Y, nev); }
    std::string kimenet(int p) const { return *dir / ("peldany" + std::to_string(p) + ".txt"); }

    // In each copy: `fn` with a Ui that takes every message; the number it
    // returns, then the messages, one a line, left in the copy's file.
    void peldanyonkent(const std::function<int()>& fn) {
        ASSERT_TRUE(parhuzamosan(PELDANYOK, [&](int p) {
            AllandoValaszUi valasz(true);
            setUi(&valasz);
            std::string ki = std::to_string(fn()) + "\n";
            for (const std::string& u : valasz.uzenetek) ki += u + "\n";
            writeFile(kimenet(p), ki);
        }));
    }
    struct Peldany {
        int felvett = 0;
        std::vector<std::string> uzenetek;
    };
    Peldany peldany(int p) const {
        Peldany e;
        const std::string b = readFile(kimenet(p));
        std::size_t i = b.find('\n');
        e.felvett = std::stoi(b.substr(0, i));
        for (std::size_t j; (j = b.find('\n', i + 1)) != std::string::npos; i = j)
            e.uzenetek.push_back(b.substr(i + 1, j - i - 1));
        return e;
    }

    // Each tax id once, every number different.
    void egyszer(const std::vector<std::string>& adoazonok) {
        const std::vector<DRtype> dr = rekordokOlvasasa<DRtype>(y("DOLGADAT.DTA"));
        ASSERT_EQ(dr.size(), adoazonok.size());
        std::set<std::string> azonok;
        std::set<Integer> szamok;
        for (const DRtype& d : dr) {
            azonok.insert(Levag(d.adoazon.get()));
            szamok.insert(d.ssz);
        }
        EXPECT_EQ(azonok, std::set<std::string>(adoazonok.begin(), adoazonok.end()));
        EXPECT_EQ(szamok.size(), adoazonok.size());
    }
};

// Both copies convert one work file of 200 rows at the same moment.
TEST_F(ImportTobbPeldany, OneSheetImportedByTwoWorkstationsStoresEachTaxIdOnce) {
    constexpr int SOROK = 200;
    const std::vector<std::string> azonok = adoazonositok(SOROK);
    std::string munka;
    for (int i = 0; i < SOROK; ++i) {
        std::vector<std::string> o(xlsimport::XLS_OSZLOPOK, "");
        o[0] = "Import";
        o[1] = "Dolgozo" + std::to_string(i);
        o[24] = azonok[static_cast<std::size_t>(i)];
        std::string sor = o[0];
        for (std::size_t k = 1; k < o.size(); ++k) sor += "\t" + o[k];
        munka += sor + "\r\n";
    }
    writeFile(xlsimport::munkaFajl(), munka);
    for (int kor = 0; kor < KOROK; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        rekordokIrasa(y("DOLGADAT.DTA"), std::vector<DRtype>{});
        peldanyonkent([] { return xlsimport::Konvert(); });
        egyszer(azonok);
        int felvett = 0;
        for (int p = 0; p < PELDANYOK; ++p) {
            const Peldany e = peldany(p);
            felvett += e.felvett;
            // Every row the copy did not store is named with its tax id.
            std::set<std::string> kihagyott;
            for (const std::string& u : e.uzenetek)
                if (u.find(MAR_VAN) != std::string::npos)
                    kihagyott.insert(u.substr(u.size() - 11, 10));
            EXPECT_EQ(static_cast<int>(kihagyott.size()), SOROK - e.felvett) << "copy " << p;
            ASSERT_FALSE(e.uzenetek.empty());
            EXPECT_EQ(e.uzenetek.back(), std::to_string(SOROK) + " sor beolvasva, felvittem " +
                                             std::to_string(e.felvett) + " dolgozót.");
        }
        EXPECT_EQ(felvett, SOROK);
        if (HasFailure()) return;
    }
}

// Both copies take over the same 40 employees of another company at once.
TEST_F(ImportTobbPeldany, TakeOverByTwoWorkstationsStoresEachEmployeeOnce) {
    constexpr int DOLGOZOK = 40;
    const std::vector<std::string> azonok = adoazonositok(DOLGOZOK);
    const std::string forras = pathJoin({MunkaKonyvtar, "CEG00002", "2025"});
    makeFolders(forras);
    std::vector<DRtype> dr;
    std::vector<JVtype> jv;
    for (int i = 0; i < DOLGOZOK; ++i) {
        dr.push_back(dolgozoRekord(i + 1));
        dr.back().adoazon.set(azonok[static_cast<std::size_t>(i)]);
        jv.push_back(jogviszonyRekord(i + 1, 1, 1, "2025.01.01"));
    }
    rekordokIrasa(pathJoin({forras, "DOLGADAT.DTA"}), dr);
    rekordokIrasa(pathJoin({forras, "JOGVISZ.DTA"}), jv);
    dlistaimport::DListaImportErtekek p;
    p.Eutv = forras;
    p.EDatum = "2025.03.01";
    p.CBbertabla = false;
    p.sorok = dlistaimport::ListaOlvasas(forras).sorok;
    ASSERT_EQ(p.sorok.size(), static_cast<std::size_t>(DOLGOZOK));
    for (int kor = 0; kor < KOROK; ++kor) {
        SCOPED_TRACE("round " + std::to_string(kor));
        for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA"})
            rekordokIrasa(y(nev), std::vector<char>{});
        peldanyonkent([&] { return dlistaimport::RogzitesFuttatas(p); });
        egyszer(azonok);
        const std::vector<JVtype> sajatJv = rekordokOlvasasa<JVtype>(y("JOGVISZ.DTA"));
        EXPECT_EQ(sajatJv.size(), static_cast<std::size_t>(DOLGOZOK));
        int felvett = 0;
        for (int c = 0; c < PELDANYOK; ++c) {
            const Peldany e = peldany(c);
            felvett += e.felvett;
            int kihagyott = 0;
            for (const std::string& u : e.uzenetek)
                kihagyott += u.rfind("Már létezik ez az adóazonosító a listában (", 0) == 0;
            EXPECT_EQ(kihagyott, DOLGOZOK - e.felvett) << "copy " << c;
        }
        EXPECT_EQ(felvett, DOLGOZOK);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace lbx::test
