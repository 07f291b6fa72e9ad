// The entry papers beyond the employer-box declarations: the framed
// family-allowance declarations (alignment, the name cut), the leave
// statement's short and long forms, the registration certificate's text by
// the entry date, its pension funds and status, the data-processing consent
// with and without the accounting firm, the margin, and golden files.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "certificates/entry/BelepNyilDokumentumok.h"
#include "certificates/entry/BelepNyilNyomtatas.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/people/Nevek.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Golden.h"

namespace lbx::test {
namespace {

using namespace lbx::belepnyil;

// Recognises a line of a drawn box by any one of the frame codes, so top, bottom and side lines
// all qualify.
bool keretSor(const std::string& s) {
    for (const char c : std::string("\x14\x15\x16\x17\x1a\x1d\x1e"))
        if (s.find(c) != std::string::npos) return true;
    return false;
}

// The line without its format markers.
std::string jelolesNelkul(const std::string& s) {
    // Drops the codes 1 to 12, which include the form feed, and keeps the frame codes, as these
    // start at 0x14. Where char is signed, the bytes of accented UTF-8 letters are negative and
    // pass through the c < 1 branch.
    std::string r;
    for (const char c : s)
        if (c < 1 || c > 12) r += c;
    return r;
}

// Fixture for calling single documents directly, without the run and its settings. Tests change
// the records in ev and then print through irat, which reloads the buffers first; a bare nyomtatva
// works from what SetUp loaded.
class BelepIratTeszt : public KilepoTeszt {
  protected:
    // Margin 0, the place and date of issue, and the accounting firm to be named in the consent.
    // Tests change margo and gdprKonyv in place.
    DokKornyezet k{0, {"Budapest", "2025.06.10"}, true};

    void SetUp() override {
        KilepoTeszt::SetUp();
        // The inherited leaver has an exit date; it is emptied here so that the entry papers see
        // an open relationship.
        jogviszony().kilep.set(URES_DATUM);
        gyujtesElott();
        betoltes();
    }
    // The leave record of the leaver with its four counters.
    void szabadsag(Integer nyito, Integer alap, Integer kieg, Integer gyermek) {
        // Replaces the whole leave list, both in ev and in its file, so repeated calls within a
        // test do not pile up records.
        SZABtype sz = csaladRekord(KILEPO_SSZ);
        sz.nyito = nyito;
        sz.alapszab = alap;
        sz.kieg = kieg;
        sz.GYkieg = gyermek;
        ev.csaladok = {sz};
        rekordokIrasa(szintUtvonal(Szint::Y, "CSALSZAB.DTA"), ev.csaladok);
    }
    // The buffers from ev, then the documents.
    std::string irat(const std::function<void()>& dok) {
        // The result is UTF-8, so accented texts can be searched as they are written here. A
        // golden comparison needs it converted back with fromUtf8.
        betoltes();
        return toUtf8(nyomtatva(dok));
    }
};

void keretesek(int peldany, const DokKornyezet& k) {
    CsalKedvNyil(peldany, k);
    ElsoHazas(peldany, k);
    Anya4Nyil(peldany, k);
    SZJA30nyilatkozat(peldany, k);
}

TEST_F(BelepIratTeszt, FramedDeclarationsMatchTheirGoldenFile) {
    const std::string s = nyomtatva([&] { keretesek(1, k); });
    EXPECT_TRUE(goldenEgyezik(s, "belepnyil_csaladi.txt"));
    // One form feed for each of the four declarations. With a copy count of 0 the same calls must
    // leave the print empty.
    EXPECT_EQ(elofordulas(s, "\x0c"), 4u);
    EXPECT_EQ(nyomtatva([&] { keretesek(0, k); }), "");
}

// The name is 40 letters, a blank and 39 letters, 80 in all, longer than any of the name fields.
// The field of ElsoHazas takes 68 characters and those of the other three 74.
TEST_F(BelepIratTeszt, LongNamesAreCutAndEveryFrameLineEndsInOneColumn) {
    dolgozo().titulus1.set("");
    dolgozo().vez_nev1.set(std::string(40, 'A'));
    dolgozo().ker_nev1.set("BCDEFGHIJK" + std::string(29, 'Z'));
    const std::string hosszu = DolgozoNeve(dolgozo());
    ASSERT_EQ(hosszu.size(), 80u);
    for (const int margo : {0, 3}) {
        k.margo = margo;
        struct Eset {
            void (*dok)(int, const DokKornyezet&);
            std::size_t hossz;
        };
        for (const Eset& e : {Eset{&CsalKedvNyil, 74}, Eset{&ElsoHazas, 68}, Eset{&Anya4Nyil, 74},
                              Eset{&SZJA30nyilatkozat, 74}}) {
            const std::string u = irat([&] { e.dok(1, k); });
            // The markers enclose the name directly, so finding both right beside the cut text
            // proves that exactly this many characters were printed. The search after it, with one
            // character more, must fail.
            EXPECT_NE(u.find("\x01" + hosszu.substr(0, e.hossz) + "\x02"), std::string::npos)
                << e.hossz;
            EXPECT_EQ(u.find(hosszu.substr(0, e.hossz + 1)), std::string::npos);
            int keretek = 0;
            for (const std::string& s : nyomtSorok(u)) {
                if (!keretSor(s)) continue;
                ++keretek;
                // A condensed line packs its characters closer, so its column count cannot be
                // compared with that of the other lines.
                if (s.find('\x03') != std::string::npos) continue;  // condensed
                // The right edge stands at column 99 plus the margin, so at 102 with margin 3. A
                // name cut wrongly or padded by the wrong amount would push the edge out of line.
                EXPECT_EQ(Oszlopok(s), margo + 99) << s;
                EXPECT_EQ(s.substr(0, static_cast<std::size_t>(margo)),
                          std::string(static_cast<std::size_t>(margo), ' '));
            }
            // Makes sure that frame lines were found at all; otherwise the checks in the loop
            // could pass without having run.
            EXPECT_GT(keretek, 30);
        }
    }
}

// TVhataly 1 gives the short form, a plain sum: 3 + 50 + 0 + 4 = 57. With 0 the long form splits
// the 25 days into 20 base and 5 by age, and adds 2 for children. Entry on July 1 leaves 184 of
// 365 days, and 27 * 184 / 365 is about 13,6, printed as 14.
TEST_F(BelepIratTeszt, LeaveStatementShortAndLongForms) {
    struct Eset {
        Integer hataly;
        const char* belep;
        Integer nyito, alap, kieg, gyermek;
        std::vector<std::string> sorok;
        // A text that belongs to the other form and must be missing from this one.
        const char* nincs;
    };
    const std::vector<Eset> esetek{
        {1,
         "2024.01.01",
         3,
         50,
         0,
         4,
         {"    Jogcím                   Szab.nap\r\n", "    Áthozat                 :   3 nap",
          "    Éves alapszabadság      :  50 nap", "    Pótszabadság            :   0 nap",
          "    Gyermek utáni szabadság :   4 nap", "    Egyéb kiegészítő szab.  :   0 nap",
          "\x01    Összesen                :  57 nap\x02"},
         "Arányosan"},
        {0,
         "2025.07.01",
         0,
         25,
         0,
         2,
         {"    Jogcím                   Szab.nap  Éves alap\r\n",
          "    Éves alapszabadság      :             20 nap",
          "    Életkor alapján járó sz.:               5 nap",
          "    Gyermek utáni szabadság :              2 nap",
          "    Arányosan járó szabadság:  14 nap", "    Pótszabadság            :   0 nap",
          "\x01    Összesen                :  14 nap\x02"},
         "Egyéb kiegészítő"},
    };
    for (const Eset& e : esetek) {
        jogviszony().TVhataly = e.hataly;
        jogviszony().belep.set(e.belep);
        szabadsag(e.nyito, e.alap, e.kieg, e.gyermek);
        const std::string u = irat([&] { EvesSzabadsagMegallapitas(1, k); });
        for (const std::string& s : e.sorok) EXPECT_NE(u.find(s), std::string::npos) << s;
        EXPECT_EQ(u.find(e.nincs), std::string::npos);
        EXPECT_EQ(elofordulas(u, "\x0c"), 1u);
    }
}

TEST_F(BelepIratTeszt, LeaveDocumentsMatchTheirGoldenFile) {
    // The same counters as in the short-form case above, so the golden page shows a total of 57
    // days.
    jogviszony().TVhataly = 1;
    szabadsag(3, 50, 0, 4);
    const std::string u = irat([&] {
        EvesSzabadsagMegallapitas(1, k);
        GyermekSzabNyilatkozat(1, k);
    });
    EXPECT_TRUE(goldenEgyezik(fromUtf8(u), "belepnyil_szabadsag.txt"));
}

// Four memberships meet an issue date of June 10. The one ending that very day is still listed,
// the one that ended the day before is not, and neither is that of another employee.
TEST_F(BelepIratTeszt, RegistrationCertificateByEntryDateFundsAndPensionStatus) {
    NYPtype kot{}, onk{}, vege{}, mas{};
    for (NYPtype* p : {&kot, &onk, &vege, &mas}) {
        p->ssz = KILEPO_SSZ;
        p->kezd.set("2024.01.01");
        p->vege.set(URES_DATUM);
    }
    kot.kod.set("0001");
    kot.nev.set("Kötelező Pénztár");
    kot.nysz.set("K-1");
    onk.jelleg = 1;
    onk.kod.set("0002");
    onk.nev.set("Önkéntes Pénztár");
    onk.nysz.set("O-2");
    onk.vege.set("2025.06.10");
    vege.kod.set("0003");
    vege.nev.set("Lezárt Pénztár");
    vege.vege.set("2025.06.09");
    mas.ssz = 1;
    mas.nev.set("Másik dolgozóé");
    // The memberships go into the year's copy folder, and the certificate finds them there.
    rekordokIrasa(pathJoin({masolatEvKonyvtar(EvSzam), "DOLGNYP.DTA"}),
                  std::vector<NYPtype>{kot, onk, vege, mas});
    struct Eset {
        const char* belep;
        Integer statusz;
        bool tbj;
    };
    // The entry dates are the two sides of the change: up to June 30, 2020 the text cites the old
    // paragraph, from July 1 it does not. The status is varied along with them: the register
    // number is set both times, but it is printed only with a status other than 0.
    for (const Eset& e : {Eset{"2020.06.30", 0, true}, Eset{"2020.07.01", 3, false}}) {
        jogviszony().belep.set(e.belep);
        dolgozo().ny_fajta = e.statusz;
        dolgozo().torzs_sz.set("T-123");
        const std::string u = irat([&] { NyilvantartasbaVetel(1, k); });
        EXPECT_EQ(u.find("TBJ. 74§ (1)") != std::string::npos, e.tbj) << e.belep;
        EXPECT_NE(u.find(std::string("nyilvántartásba vettük.")), std::string::npos);
        EXPECT_NE(u.find("magánnyugdíjpénztár : (0001) Kötelező Pénztár"), std::string::npos);
        EXPECT_NE(u.find("magánnyugdíjpénztár : (0002) Önkéntes Pénztár"), std::string::npos);
        EXPECT_LT(u.find("(0001)"), u.find("(0002)"));
        EXPECT_EQ(u.find("Lezárt"), std::string::npos);
        EXPECT_EQ(u.find("Másik"), std::string::npos);
        EXPECT_EQ(u.find("- törzsszáma           : T-123") != std::string::npos, e.statusz != 0);
        EXPECT_NE(u.find(std::string("    Nyugdíjas              : ") + NY_FAJTA_LISTA[e.statusz]),
                  std::string::npos);
    }
    // The entry date is still 2020.07.01 from the last round of the loop. Two copies are printed,
    // and only the first, up to and including its form feed, is compared with the golden file.
    dolgozo().ny_fajta = 0;
    const std::string u = irat([&] { NyilvantartasbaVetel(2, k); });
    EXPECT_EQ(elofordulas(u, "\x0c"), 2u);
    EXPECT_TRUE(
        goldenEgyezik(fromUtf8(u.substr(0, u.find('\x0c') + 1)), "belepnyil_nyilvantartas.txt"));
}

TEST_F(BelepIratTeszt, ConsentNamesTheAccountingFirmOnlyWhenAsked) {
    // Both settings are emptied first, so the blank fields expected below do not depend on values
    // stored earlier.
    installSettings().set(setting::KonyveloCegNev, "");
    installSettings().set(setting::KonyveloCegCim, "");
    std::string u = toUtf8(nyomtatva([&] { GDPRnyilatkozat(1, k); }));
    EXPECT_NE(u.find("    Szervezet neve:        \x01\x02\r\n"), std::string::npos);
    EXPECT_NE(u.find("    címe:                  \x01\x02\r\n"), std::string::npos);
    installSettings().set(setting::KonyveloCegNev, "Könyvelő Bt.");
    u = toUtf8(nyomtatva([&] { GDPRnyilatkozat(1, k); }));
    EXPECT_NE(u.find("\x01Könyvelő Bt.\x02"), std::string::npos);
    // The firm's name stays set here, so its absence from the text shows that the flag decides and
    // not an empty setting.
    k.gdprKonyv = false;
    u = toUtf8(nyomtatva([&] { GDPRnyilatkozat(1, k); }));
    EXPECT_EQ(u.find("Szervezet"), std::string::npos);
    EXPECT_EQ(u.find("Könyvelő"), std::string::npos);
    EXPECT_NE(u.find("a fent nevezett munkáltatónál, helyben történik."), std::string::npos);
    k.gdprKonyv = true;
    // Back to the state of the golden file: the firm's section is printed, with its name empty.
    installSettings().set(setting::KonyveloCegNev, "");
    const std::string s = nyomtatva([&] {
        GDPRnyilatkozat(1, k);
        NincsLetiltasNyil(1, k);
    });
    EXPECT_TRUE(goldenEgyezik(s, "belepnyil_gdpr.txt"));
    u = toUtf8(s);
    EXPECT_NE(u.find("\x01nem terheli.\x02"), std::string::npos);
    EXPECT_NE(u.find("\x01terheli. A letiltással"), std::string::npos);
    // Each of the two documents closes with this marker, a line end and the form feed.
    EXPECT_EQ(elofordulas(u, "\x07\r\n\x0c"), 2u);
}

// Margin 5 against margin 0: the documents that take the margin shift their
// body lines by five blanks and leave the centred titles; the leave and
// registration papers do not move at all.
TEST_F(BelepIratTeszt, MarginShiftsTheMarginLinesOnly) {
    struct Eset {
        void (*dok)(int, const DokKornyezet&);
        bool margoval;
        const char* helyben;  // a centred line that stays
    };
    for (const Eset& e :
         {Eset{&GDPRnyilatkozat, true, "a munkavállaló személyes adatai"},
          Eset{&NincsLetiltasNyil, true, "Nyilatkozat munkabérből"},
          Eset{&CsalKedvNyil, true, nullptr}, Eset{&EvesSzabadsagMegallapitas, false, nullptr},
          Eset{&GyermekSzabNyilatkozat, false, nullptr},
          Eset{&NyilvantartasbaVetel, false, nullptr}}) {
        k.margo = 0;
        const std::vector<std::string> nulla = nyomtSorok(irat([&] { e.dok(1, k); }));
        k.margo = 5;
        const std::vector<std::string> ot = nyomtSorok(irat([&] { e.dok(1, k); }));
        // The lines are compared in pairs by index, so a margin that changed their number would
        // make the rest meaningless; hence the assert.
        ASSERT_EQ(nulla.size(), ot.size());
        int eltolt = 0;
        for (std::size_t i = 0; i < nulla.size(); ++i) {
            if (ot[i] != nulla[i]) {
                ++eltolt;
                // Markers are removed on both sides because the five blanks may stand behind a
                // marker at the start of a line instead of before it.
                EXPECT_EQ(jelolesNelkul(ot[i]), "     " + jelolesNelkul(nulla[i]));
            }
            if (e.helyben && nulla[i].find(e.helyben) != std::string::npos) {
                EXPECT_EQ(ot[i], nulla[i]);
            }
            // The line of place and date belongs to the body, so it has to move wherever the
            // margin applies.
            if (nulla[i].find("Kelt:") != std::string::npos && e.margoval) {
                EXPECT_NE(ot[i], nulla[i]);
            }
        }
        // The lower limit keeps a document that ignores the margin from passing, since unchanged
        // lines alone raise no error above.
        if (e.margoval)
            EXPECT_GT(eltolt, 20);
        else
            EXPECT_EQ(eltolt, 0);
    }
}

}  // namespace
}  // namespace lbx::test
