/*
 * Checks the layout and defaults of the basic settings and of a second, smaller settings record,
 * and what opening does when their files are missing. The tables drive the layout checks on the
 * global buffers. The file tests first fill a buffer with garbage, then open, so that defaults
 * found on disk can only come from the reset. The two opening functions differ in one point: the
 * first reports its result in IOHiba, the second leaves that variable alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Config.h"
#include "tests/support/TestKornyezet.h"
#include "tests/core/RekordTabla.h"

using namespace lbx;
using lbx::test::nullazasEllenorzes;
using lbx::test::readFile;
using lbx::test::rekordEllenorzes;
using lbx::test::szemettel;
using lbx::test::writeFile;

namespace {

// Rows without an expected value are members the reset does not write: filler such as pad27, which
// brings kifmod to offset 28, but also tartalek268. The defaults that are not zero or empty are
// cafszja, tanmido, sugas, tartalek212 and the printer name, so clearing the record to zero bytes
// would not replace the reset.
std::vector<test::Mezo> configTabla() {
    using R = CONFIGtype;
    return {
        MI(adomod, 0, 0),
        MM(kivakezd, 4),
        MM(kivavege, 15),
        MB(kifizetohely, 26, 0),
        MP(pad27, 27),
        MI(kifmod, 28, 0),
        MB(lap0901, 32, 0),
        MT(teaor, 33, ""),
        MB(besor, 44, 0),
        MB(netto, 45, 0),
        MB(eves, 46, 0),
        MP(pad47, 47),
        MI(megb_ido, 48, 0),
        MB(cafszja, 52, 1),
        MB(tanmido, 53, 1),
        MB(helynyomt, 54, 0),
        MB(sugas, 55, 1),
        MI(fizunmod, 56, 0),
        MI(kif_nev, 60, 0),
        MI(tartalek64, 64, 0),
        MI(mkautomataelsz, 68, 0),
        MI(keretfizuntiltas, 72, 0),
        MI(mkkieso, 76, 0),
        MI(bontastiltasa, 80, 0),
        MI(specbeall, 84, 0),
        MI(bsz44, 88, 0),
        MI(midomod, 92, 0),
        MT(kif_cegnev, 96, ""),
        MB(tenylegesszocho, 157, 0),
        MB(mktaj, 158, 0),
        MB(kulszolgegyben, 159, 0),
        MB(unnepkiiras, 160, 0),
        MP(pad161, 161),
        MI(csalkedvftra, 164, 0),
        MT(pdfnyomt, 168, "Microsoft Print to PDF"),
        MP(pad210, 210),
        MI(tartalek212, 212, 1),
        MI(pdfvarakozik, 216, 0),
        MI(alairtilt, 220, 0),
        MI(covidkutaskedv, 224, 0),
        MI(nemalap126, 228, 0),
        MI(tartalek232, 232, 0),
        MD(szabkorrkiir, 240, 0),
        MI(betutipus, 248, 0),
        MI(bszemeltnap, 252, 0),
        MI(tankiva, 256, 0),
        MI(nettohoz8505, 260, 0),
        MI(tartalek264, 264, 0),
        MP(tartalek268, 268),  // not set by the reset
        MD(tartalek272, 272, 0),
        MD(bszemeltszaz, 280, 0),
        MD(tartalek288, 288, 0),
        MT(tartalek312, 312, ""),
        MT(tartalek345, 345, ""),
        MB(kombi, 450, 0),
        MB(szockedv122re, 451, 0),
        MB(j12206auto, 452, 0),
        MP(pad453, 453),
    };
}

// The reset state of this record is zero in every byte, which the file test below relies on when
// it compares the whole file with zeros.
std::vector<test::Mezo> servconfTabla() {
    using R = SERVCONFtype;
    return {
        MI(szerver, 0, 0),  MI(tartalek4, 4, 0), MB(tartalek24, 24, 0), MZ(tartalek27, 27),
        MZ(tartalek58, 58), MZ(tartalek89, 89),  MZ(tartalek100, 100),
    };
}

// The two files live on different levels: CONFIG.DTA belongs to the open company year,
// SERVCONF.DTA to level P. The year has to be opened before the first path is built.
class Config : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        CONFIGfile.assign(szintUtvonal(Szint::Y, "CONFIG.DTA"));
        SERVCONFfile.assign(szintUtvonal(Szint::P, "SERVCONF.DTA"));
    }
};

}  // namespace

TEST(ConfigRekord, LayoutsAndResetDefaults) {
    nullazasEllenorzes(CONFIGrek, CONFIGnullazas, configTabla());
    nullazasEllenorzes(SERVCONFrek, SERVCONFnullazas, servconfTabla());
}

TEST_F(Config, MissingBasicSettingsGetTheDefaultRecord) {
    szemettel(CONFIGrek);
    CONFIGnyitas();
    EXPECT_EQ(IOHiba, lbx::IOEredmeny::Rendben);
    // Reading makes sense only if opening has created exactly one record, so the test stops here
    // otherwise.
    ASSERT_EQ(CONFIGfile.count(), 1);
    CONFIGtype r;
    CONFIGfile.read(&r);
    CONFIGfile.close();
    EXPECT_FALSE(r.kifizetohely);
    EXPECT_EQ(r.adomod, 0);
    EXPECT_EQ(r.kivakezd.get(), URES_DATUM);
    EXPECT_EQ(r.pdfnyomt.get(), "Microsoft Print to PDF");
    EXPECT_TRUE(r.cafszja && r.tanmido && r.sugas);
    EXPECT_EQ(r.tartalek268, 0);  // a new record: what the reset leaves alone is 0 too
    EXPECT_EQ(r.pad27, 0);
    // The file must equal the buffer byte for byte, filler included, with no header or trailing
    // data.
    EXPECT_EQ(readFile(CONFIGfile.path()),
              std::string(reinterpret_cast<const char*>(&CONFIGrek), sizeof CONFIGrek));
}

TEST_F(Config, UpdateSettingsKeepTheirOpenResultToThemselves) {
    // 77 is just a marker: if opening stored its own result in IOHiba, the marker would be gone.
    IOHiba = static_cast<lbx::IOEredmeny>(77);
    szemettel(SERVCONFrek);
    SERVCONFnyitas();
    EXPECT_EQ(IOHiba, static_cast<lbx::IOEredmeny>(77));
    ASSERT_EQ(SERVCONFfile.count(), 1);
    SERVCONFfile.close();
    // One record is 112 bytes long, and none of the garbage from the buffer may reach the file.
    EXPECT_EQ(readFile(SERVCONFfile.path()), std::string(112, '\0'));
}
