// The taxpayer data: what is stored for the controls (trimmed, masked, cut,
// the citizenship code), the period of activity file, the saving with its log
// line, the cancel that writes nothing, the postal-code look-up and the kinds
// that follow the seat.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Beallitasrekordok.h"
#include "core/records/Munkaadat.h"
#include "platform/Paths.h"
#include "returns/taxpayer/ABEVtorzs.h"
#include "tests/support/CegFixture.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

class ABEVtTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        MaiDatum = "2025.06.10";
        szabvanyosFajlnevek();
    }
    static std::string abevFajl() { return szintUtvonal(Szint::Y, "ABEVCONF.DTA"); }
    // Every usage-log file of the data folder, joined.
    static std::string naplo() {
        std::string s;
        for (const auto& e : std::filesystem::directory_iterator(MunkaKonyvtar))
            if (e.path().filename().string().rfind("HN", 0) == 0) s += readFile(e.path().string());
        return s;
    }
};

TEST_F(ABEVtTeszt, SavingStoresTrimmedCutAndCodedValuesAndReloadsThem) {
    ABEVtVezerlok v;
    abevt::FormActivate(v);  // a new file with its default record
    EXPECT_TRUE(fileExists(abevFajl()));
    EXPECT_EQ(v.ETevKezd, URES_DATUM);
    v.E["Ecegnev"] = "  Példa Kft.  ";
    v.E["Eadoszam"] = "12345678-2-41";
    v.E["Eadoazon"] = "84123456  ";  // masked: as the mask gives it
    v.E["Etelefon"] = "123456789012345678901234567890";
    v.E["Eallamp"] = "AT Ausztria";
    v.E["Eall_epul"] = "b";
    v.CBkulfoldi = true;
    v.CBall_jell = 4;
    v.ETevKezd = "2020.02.01";
    abevt::RogzitesGombClick(v);
    ABEVCONFtype a = rekordokOlvasasa<ABEVCONFtype>(abevFajl()).at(0);
    EXPECT_EQ(a.cegnev.get(), "Példa Kft.");
    EXPECT_EQ(a.adoazon.get(), "84123456  ");
    EXPECT_EQ(a.telefon.get(), "1234567890123456789012");
    EXPECT_EQ(a.allamp.get(), "AT");
    EXPECT_EQ(a.all_epul.get(), "B");
    EXPECT_EQ(a.kulfoldi, 1);
    EXPECT_EQ(a.all_jell, 4);
    EXPECT_EQ(readFile(abevt::TevdatumUtvonal()), "2020.02.01\r\n    .  .  \r\n");
    EXPECT_NE(naplo().find("ABEV alapbe\xE1ll\xEDt\xE1sok m\xF3"
                           "dos\xEDt\xE1sa"),
              std::string::npos);

    ABEVtVezerlok u;
    ABEVCONFnullazas();
    abevt::FormActivate(u);
    EXPECT_EQ(u.E["Eallamp"], "AT Ausztria");
    EXPECT_EQ(u.E["Ecegnev"], "Példa Kft.");
    EXPECT_EQ(u.ETevKezd, "2020.02.01");
    EXPECT_EQ(u.ETevVege, URES_DATUM);
    EXPECT_EQ(abevt::AllampSor("ZZ"), "ZZ");  // no line: the stored text as typed
}

TEST_F(ABEVtTeszt, CancelLeavesBothFilesByteIdentical) {
    ABEVtVezerlok v;
    abevt::FormActivate(v);
    v.E["Ecegnev"] = "Első";
    abevt::RogzitesGombClick(v);
    const std::string abev = readFile(abevFajl());
    const std::string tev = readFile(abevt::TevdatumUtvonal());
    ABEVtVezerlok w;
    abevt::FormActivate(w);
    w.E["Ecegnev"] = "Más";
    w.ETevKezd = "2021.01.01";
    // Mégse: the form closes without Mentes.
    EXPECT_EQ(readFile(abevFajl()), abev);
    EXPECT_EQ(readFile(abevt::TevdatumUtvonal()), tev);
}

TEST_F(ABEVtTeszt, APostalCodeFillsOnlyAnEmptyTown) {
    IRSZtype r{};
    r.irsz.set("1111");
    r.varos.set("Budapest");
    rekordokIrasa(IRSZAMfile.path(), std::vector<IRSZtype>{r});
    std::string varos;
    abevt::IrszamExit(" 1111 ", varos);
    EXPECT_EQ(varos, "Budapest");
    varos = "Pécs";
    abevt::IrszamExit("1111", varos);
    EXPECT_EQ(varos, "Pécs");
    varos = "";
    abevt::IrszamExit("9999", varos);
    EXPECT_EQ(varos, "");
}

TEST_F(ABEVtTeszt, ANewSeatKindMovesTheKindsStoredEqualToIt) {
    struct Eset {
        Integer lev, th;
        int vartLev, vartTh;
    } esetek[] = {{3, 3, 7, 7}, {3, 5, 7, 5}, {2, 2, 2, 2}};
    for (const Eset& e : esetek) {
        ABEVCONFnullazas();
        ABEVCONFrek.all_jell = 3;
        ABEVCONFrek.lev_jell = e.lev;
        ABEVCONFrek.th_jell = e.th;
        ABEVtVezerlok v;
        abevt::Betoltes(v);
        abevt::CBall_jellChange(v, 7);
        EXPECT_EQ(v.CBall_jell, 7);
        EXPECT_EQ(v.CBlev_jell, e.vartLev) << e.lev << " " << e.th;
        EXPECT_EQ(v.CBth_jell, e.vartTh) << e.lev << " " << e.th;
    }
}

}  // namespace
}  // namespace lbx::test
