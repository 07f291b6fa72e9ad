// The yearly leave re-setting list: a whole print against its golden file,
// the base leave by age and scope, the children that count, which records are
// written and how, the safety copy and the usage-log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/RecordFile.h"
#include "core/records/Naplo.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "reports/labour/SzabadsagAllitas.h"
#include "tests/support/Golden.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

int csalszabIrasok = 0;
void irasSzamlalo(const std::string& path) {
    if (path.find("CSALSZAB") != std::string::npos) ++csalszabIrasok;
}

class SzabadsagAllitasTeszt : public RiportTeszt {
  protected:
    void SetUp() override {
        RiportTeszt::SetUp();
        MaiDatum = "2025.01.15";
        const char* szuletes[] = {"2007.05.01", "2000.02.02", "1980.03.03", "1990.04.04",
                                  "1970.05.05"};
        for (std::size_t i = 0; i < 5; ++i) {
            ev.dolgozok[i].szulido.set(szuletes[i]);
            SZABtype sz = csaladRekord(ev.dolgozok[i].ssz);
            sz.nyito = 3;
            sz.alapszab = 20;
            sz.kieg = 4;
            sz.GYkieg = 0;
            ev.csaladok.push_back(sz);
        }
        // Kiss Anna: a child of 16 counts, one of 17 and a slot without a
        // name do not; a second relationship under the public-education act.
        SZABtype& kiss = ev.csaladok[0];
        kiss.GYnv[0].set("Kiss Ábel");
        kiss.GYns[0].set("2009.01.01");
        kiss.GYnv[1].set("Kiss Berta");
        kiss.GYns[1].set("2008.12.31");
        kiss.GYns[2].set("2015.06.06");
        JVtype ped = ev.jogviszonyok[0];
        ped.jvssz = 2;
        ped.TVhataly = 1;
        ev.jogviszonyok.push_back(ped);
        ev.jogviszonyok[4].TVhataly = 2;  // Fekete Ede: NOKS
        // Never listed: an inactive one and one ended last year.
        JVtype inaktiv = ev.jogviszonyok[1];
        inaktiv.jvssz = 2;
        inaktiv.aktiv = 0;
        ev.jogviszonyok.push_back(inaktiv);
        JVtype regi = ev.jogviszonyok[2];
        regi.jvssz = 2;
        regi.kilep.set("2024.12.31");
        ev.jogviszonyok.push_back(regi);
        // Nagy Béla's leave record is the first of two.
        SZABtype masodik = ev.csaladok[1];
        masodik.alapszab = 99;
        ev.csaladok.push_back(masodik);
    }
    std::string csalszab() const {
        return readFile(findPath(pathJoin({adatEvKonyvtar(EvSzam), "CSALSZAB.DTA"})));
    }
    std::vector<SZABtype> szabadsagok() const {
        return rekordokOlvasasa<SZABtype>(pathJoin({adatEvKonyvtar(EvSzam), "CSALSZAB.DTA"}));
    }
    // The relationship without an employee (9) is reported.
    void futtatas(bool modositas, bool alapra, bool egyeb) {
        ui->expectMessage("Súlyos hiba! Nem találom a dolgozó alapadatait (9)");
        SzabadsagAllitasLista(modositas, alapra, egyeb);
        EXPECT_TRUE(ui->done()) << ui->report();
    }
    static std::size_t naploSorok(std::string* szoveg = nullptr) {
        std::size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(MunkaKonyvtar)) {
            const std::string nev = e.path().filename().string();
            if (nev.rfind("HN", 0) != 0) continue;
            for (const HNtype& h : rekordokOlvasasa<HNtype>(e.path().string())) {
                ++n;
                if (szoveg) *szoveg = h.szoveg.get();
            }
        }
        return n;
    }
    static std::size_t automentek() {
        const std::string a = findPath(pathJoin({adatEvKonyvtar(EvSzam), "AUTOMENT"}));
        std::size_t n = 0;
        std::error_code hiba;
        for (const auto& e : std::filesystem::directory_iterator(a, hiba))
            if (e.path().filename().string().rfind("CSALSZAB.", 0) == 0) ++n;
        return n;
    }
};

TEST_F(SzabadsagAllitasTeszt, PrintOnlyListsAndChangesNothing) {
    iras();
    const std::string elotte = csalszab();
    futtatas(false, false, false);
    const std::string k = nyomtatas();
    EXPECT_TRUE(goldenEgyezik(k, "szabadsag_allitas.txt"));
    EXPECT_EQ(csalszab(), elotte);
    EXPECT_EQ(naploSorok(), 0u);
    EXPECT_EQ(automentek(), 0u);
    EXPECT_EQ(elonezetek(), 1);
    // Kind 48, the inactive and the ended relationships, the employee without
    // a record: no line.
    EXPECT_EQ(k.find(fromUtf8("Szabó Dóra")), std::string::npos);
    EXPECT_EQ(k.find("   2   2 "), std::string::npos);
    EXPECT_EQ(k.find("   3   2 "), std::string::npos);
    EXPECT_EQ(k.find("   9   1 "), std::string::npos);
}

TEST_F(SzabadsagAllitasTeszt, BaseLeaveByAgeOrScopeAndTheChildren) {
    iras();
    futtatas(false, false, false);
    const std::string k = toUtf8(nyomtatas());
    struct Eset {
        const char* kulcs;  // employee and relationship
        const char* ertekek;
    };
    // opening, stored base, computed base, other extra, stored and computed
    // child extra, the mark
    const Eset esetek[] = {{"   1   1 ", "    3     20   20      4      0    2 *"},
                           {"   1   2 ", "    3     20   50      4      0    2 *"},
                           {"   2   1 ", "    3     20   21      4      0    0 *"},
                           {"   3   1 ", "    3     20   30      4      0    0 *"},
                           {"   5   1 ", "    3     20   50      4      0    0 *"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kulcs);
        const std::size_t p = k.find("    " + std::string(e.kulcs));
        ASSERT_NE(p, std::string::npos);
        const std::string sor = k.substr(p, k.find("\r\n", p) - p);
        EXPECT_EQ(toUtf8(fromUtf8(sor).substr(44)), e.ertekek);
    }
}

TEST_F(SzabadsagAllitasTeszt, AWritingRunWritesEachEmployeeOnceAfterASafetyCopy) {
    iras();
    irasElott = &irasSzamlalo;
    csalszabIrasok = 0;
    futtatas(true, true, false);
    irasElott = nullptr;
    const std::vector<SZABtype> r = szabadsagok();
    ASSERT_EQ(r.size(), 6u);
    // Kiss Anna: the larger base of her two relationships.
    EXPECT_EQ(r[0].alapszab, 50);
    EXPECT_EQ(r[0].GYkieg, 2);
    EXPECT_EQ(r[1].alapszab, 21);  // the first record of Nagy Béla
    EXPECT_EQ(r[5].alapszab, 99);  // the second stays
    EXPECT_EQ(r[2].alapszab, 30);
    EXPECT_EQ(r[3].alapszab, 20);  // kind 48: untouched
    EXPECT_EQ(r[3].nyito, 3);
    EXPECT_EQ(r[4].alapszab, 50);
    for (int i : {0, 1, 2, 4}) {
        EXPECT_EQ(r[i].nyito, 0) << i;  // alapra
        EXPECT_EQ(r[i].kieg, 4) << i;   // without egyebnullazas
    }
    EXPECT_EQ(csalszabIrasok, 4);
    EXPECT_EQ(automentek(), 1u);
    std::string szoveg;
    EXPECT_EQ(naploSorok(&szoveg), 1u);
    EXPECT_EQ(Levag(szoveg), "Éves szabadságok állítása: mód I, nyitó I, egyéb N");
    // The list shows the values stored before the run.
    EXPECT_NE(toUtf8(nyomtatas()).find("    3     20   50      4      0    2 *"),
              std::string::npos);
}

TEST_F(SzabadsagAllitasTeszt, TheOptionsWriteOnlyTheirFields) {
    iras();
    futtatas(true, false, true);
    std::vector<SZABtype> r = szabadsagok();
    EXPECT_EQ(r[0].nyito, 3);  // without alapra the opening stays
    EXPECT_EQ(r[0].kieg, 0);
    EXPECT_EQ(r[0].alapszab, 50);

    // A second run shows what the first wrote: no mark for Nagy Béla now.
    futtatas(false, true, false);
    r = szabadsagok();
    EXPECT_EQ(r[0].nyito, 0);
    EXPECT_EQ(r[0].alapszab, 50);  // alapra alone leaves the base
    EXPECT_NE(toUtf8(nyomtatas())
                  .find("   2   1 Nagy Béla                          3     21   21  "
                        "    0      0    0  "),
              std::string::npos);
}

TEST_F(SzabadsagAllitasTeszt, WithoutTheSafetyCopyNothingIsWritten) {
    iras();
    // AUTOMENT cannot be made: a file stands in its place.
    writeFile(pathJoin({adatEvKonyvtar(EvSzam), "AUTOMENT"}), "x");
    const std::string elotte = csalszab();
    ui->expectMessage(SZABADSAG_MENTES_HIBA);
    SzabadsagAllitasLista(true, true, true);
    EXPECT_EQ(csalszab(), elotte);
    EXPECT_EQ(naploSorok(), 0u);
    EXPECT_EQ(elonezetek(), 0);
}

}  // namespace
}  // namespace lbx::test
