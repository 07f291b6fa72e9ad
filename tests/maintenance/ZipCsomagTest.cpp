// The ZIP backup package of a company year, and the previous-year takeover
// packing the year with it before anything changes.
#include <gtest/gtest.h>
#include <zip.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <map>
#include <thread>

#include "core/files/Globalis.h"
#include "core/files/JelszoKodolas.h"
#include "core/files/RecordFile.h"
#include "core/records/Beallitasrekordok.h"
#include "maintenance/backup/ZipCsomag.h"
#include "masterdata/takeover/Atvetel.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// Entry names in order, with their contents.
std::vector<std::pair<std::string, std::string>> zipTartalom(const std::string& fajl) {
    std::vector<std::pair<std::string, std::string>> v;
    int hiba = 0;
    zip_t* za = zip_open(fajl.c_str(), ZIP_RDONLY, &hiba);
    if (!za) return v;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, i, 0, &st);
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
        std::string adat(st.size, '\0');
        zip_file_t* zf = zip_fopen_index(za, i, 0);
        EXPECT_EQ(zip_fread(zf, adat.data(), st.size), zip_int64_t(st.size));
        zip_fclose(zf);
        v.emplace_back(st.name, adat);
    }
    zip_close(za);
    return v;
}

class ZipCsomagTeszt : public AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv("CEG00001", "2025");
        UgyfelKod = 77;
    }
    std::string y(const std::string& f) { return szintUtvonal(Szint::Y, f); }
};

TEST_F(ZipCsomagTeszt, PackageHoldsTheListedFilesInOrderUnderBareNames) {
    writeFile(y("BERD03.DTA"), "berd");
    writeFile(y("DOLGADAT.DTA"), "dolgozok");
    writeFile(y("CONFIG.DTA"), std::string(456, '\1'));
    writeFile(y("AUTOMENT/BERD01.001"), "mentes1");
    writeFile(y("AUTOMENT/BERD01.003"), "nem kell: a 002 hianyzik");
    writeFile(szintUtvonal(Szint::D, "HN202502.dta"), "naplo");
    writeFile(szintUtvonal(Szint::C, "zaradek.txt"), "z");
    const std::string csomag = szintUtvonal(Szint::C, "CSOMAG2025_1.DZP");
    writeFile(csomag, "regi csomag");

    std::vector<std::string> flista;
    ASSERT_TRUE(BecsomagoljaZIP(csomag, flista));
    auto t = zipTartalom(csomag);
    std::vector<std::string> nevek;
    for (auto& [n, a] : t) nevek.push_back(n);
    EXPECT_EQ(nevek, (std::vector<std::string>{"BERD01.001", "77_HN202502.dta", "CONFIG.DTA",
                                               "DOLGADAT.DTA", "zaradek.txt", "BERD03.DTA"}));
    EXPECT_EQ(t[3].second, "dolgozok");
    EXPECT_EQ(t[1].second, "naplo");
    EXPECT_EQ(flista.front(), "Csomagolás megkezdése...");
    EXPECT_EQ(flista.back(), "Csomagolás kész...");
}

// The support copy of a package: every entry as it was, in order, except the
// mail password and the operators' password hashes, which are blank.
TEST_F(ZipCsomagTeszt, SupportCopyBlanksTheMailPasswordAndThePasswordHashes) {
    SMTPtype smtp{};
    smtp.SMTPhostNev.set("smtp.pelda.hu");
    smtp.SMTPhostport = 587;
    smtp.SMTPpwd.setRaw(JelszoKodolas("Titok-123"));
    const std::string emc(reinterpret_cast<const char*>(&smtp), sizeof smtp);
    std::string kezelok;
    for (const char* nev : {"Anna", "Béla"}) {
        ULSTtype k{};
        k.nev.set(nev);
        k.kod = static_cast<Integer>(kezelok.size() / sizeof k + 1);
        k.jelszo.set("p1$hash-of-" + std::string(nev));
        k.aktiv = 1;
        kezelok.append(reinterpret_cast<const char*>(&k), sizeof k);
    }
    const std::vector<std::pair<std::string, std::string>> eredeti = {
        {"DOLGADAT.DTA", "dolgozok"}, {"EMC2.DTA", emc}, {"ulst.dta", kezelok}};
    const std::string csomag = szintUtvonal(Szint::C, "CSOMAG2025_1.DZP");
    int hiba = 0;
    zip_t* za = zip_open(csomag.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &hiba);
    ASSERT_TRUE(za);
    for (const auto& [n, a] : eredeti) {
        zip_source_t* src = zip_source_buffer(za, a.data(), a.size(), 0);
        zip_int64_t i = zip_file_add(za, n.c_str(), src, 0);
        zip_set_file_compression(za, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 0);
    }
    ASSERT_EQ(zip_close(za), 0);

    const std::string masolat = szintUtvonal(Szint::C, "MASOLAT.DZP");
    ASSERT_TRUE(TitkokNelkuliMasolat(csomag, masolat));
    EXPECT_EQ(zipTartalom(csomag), eredeti);  // the office's own package keeps them
    const auto t = zipTartalom(masolat);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], eredeti[0]);
    EXPECT_EQ(t[1].first, "EMC2.DTA");
    ASSERT_EQ(t[1].second.size(), sizeof(SMTPtype));
    SMTPtype ures{};
    std::memcpy(&ures, t[1].second.data(), sizeof ures);
    EXPECT_EQ(ures.SMTPpwd.raw(), "");
    EXPECT_EQ(ures.SMTPhostNev.raw(), "smtp.pelda.hu");
    EXPECT_EQ(static_cast<int>(ures.SMTPhostport), 587);
    const std::string nullak(sizeof ures.SMTPpwd, '\0');
    EXPECT_EQ(t[1].second.substr(offsetof(SMTPtype, SMTPpwd), sizeof ures.SMTPpwd), nullak);
    EXPECT_EQ(t[2].first, "ulst.dta");
    ASSERT_EQ(t[2].second.size(), kezelok.size());
    for (std::size_t r = 0; r < 2; ++r) {
        ULSTtype k{};
        std::memcpy(&k, t[2].second.data() + r * sizeof k, sizeof k);
        EXPECT_EQ(k.jelszo.raw(), "");
        EXPECT_EQ(static_cast<Integer>(k.kod), static_cast<Integer>(r + 1));
        EXPECT_EQ(k.aktiv, 1);
    }
    EXPECT_EQ(t[2].second.find("hash-of"), std::string::npos);
    EXPECT_EQ(t[1].second.find(JelszoKodolas("Titok-123")), std::string::npos);
}

// An entry that holds more than its stated size stops at that size; stated
// sizes beyond the bound extract nothing. The lines name the package by the
// name the bound gives.
TEST_F(ZipCsomagTeszt, ExtractionKeepsToTheStatedSizesAndTheBound) {
    const std::string csomag = *dir / "csomag.dzp";
    int hiba = 0;
    zip_t* za = zip_open(csomag.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &hiba);
    const std::string adat(100000, 'a');
    zip_file_add(za, "DOLGADAT.DTA", zip_source_buffer(za, adat.data(), adat.size(), 0), 0);
    ASSERT_EQ(zip_close(za), 0);
    const std::string hova = *dir / "ki";
    makeFolders(hova);
    KibontasKorlat k;
    k.nev = "a választott csomag";
    bool kesz = false;
    FlistaSorok flista;

    k.plafon = 99999;
    EXPECT_FALSE(SzetPakolZIP(csomag, hova, kesz, flista, k));
    EXPECT_NE(
        std::find(flista.begin(), flista.end(),
                  "A(z) \"a választott csomag\" csomag kibontva legalább 100000 bájt volna, "
                  "de legfeljebb 99999 bájt bontható ki (a szabad hely, de legfeljebb 4 GiB)."),
        flista.end());
    EXPECT_FALSE(fileExists(pathJoin({hova, "DOLGADAT.DTA"})));
    EXPECT_EQ(flista.back(), "Hiba \"a választott csomag\" kibontásakor!");

    // The stated size patched down to 1000 in both headers.
    std::string b = readFile(csomag);
    auto meret = [&](std::size_t at) {
        b[at] = char(1000 & 255), b[at + 1] = char(1000 >> 8), b[at + 2] = b[at + 3] = 0;
    };
    meret(22);
    meret(b.find("PK\x01\x02") + 24);
    writeFile(csomag, b);
    k.plafon = CSOMAG_MAX_KIBONTOTT;
    flista.clear();
    EXPECT_FALSE(SzetPakolZIP(csomag, hova, kesz, flista, k));
    EXPECT_NE(std::find(flista.begin(), flista.end(),
                        "A(z) \"a választott csomag\" csomagban a(z) DOLGADAT.DTA hosszabb a "
                        "csomagban megadott méreténél."),
              flista.end());
    EXPECT_LE(readFile(pathJoin({hova, "DOLGADAT.DTA"})).size(), 1000u);
}

TEST_F(ZipCsomagTeszt, PackageThatCannotBeWrittenReportsFailure) {
    writeFile(y("DOLGADAT.DTA"), "dolgozok");
    std::vector<std::string> flista;
    EXPECT_FALSE(BecsomagoljaZIP(pathJoin({dir->path(), "nincs", "ilyen", "CS.DZP"}), flista));
    EXPECT_EQ(flista.back(), "HIBA! NEM VOLT CSOMAGOLHATÓ!");
}

TEST_F(ZipCsomagTeszt, AFileLockedByAnotherProcessKeepsTheOldPackage) {
    writeFile(y("DOLGADAT.DTA"), "dolgozok");
    writeFile(y("JOGVISZ.DTA"), "jogviszonyok");
    const std::string csomag = szintUtvonal(Szint::C, "CSOMAG2025_1.DZP");
    writeFile(csomag, "regi csomag");
    const std::string jel = *dir / "zarolva";
    const pid_t gyerek = gyerekben([&] {
        RecordFile f(1);
        f.assign(y("DOLGADAT.DTA"));
        if (f.tryOpen() != IOEredmeny::Rendben) _exit(1);
        RecordFile::Lock zar(f);
        writeFile(jel, "");
        for (;;) ::pause();
    });
    while (!fileExists(jel)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::vector<std::string> flista;
    const bool ok = BecsomagoljaZIP(csomag, flista);
    ::kill(gyerek, SIGKILL);
    bevar(gyerek);
    EXPECT_FALSE(ok);
    EXPECT_EQ(flista.back(), "HIBA! NEM VOLT CSOMAGOLHATÓ!");
    EXPECT_EQ(flista[flista.size() - 3], y("DOLGADAT.DTA"));  // the adding stopped there
    EXPECT_EQ(readFile(csomag), "regi csomag");
    EXPECT_FALSE(fileExists(csomag + ".uj"));
}

class AtvetelCsomagTeszt : public ZipCsomagTeszt {
  protected:
    void SetUp() override {
        ZipCsomagTeszt::SetUp();
        ZorqYrek.adosz.set("12345678-2-41");
        const std::string elozo = elozoEviKonyvtar();
        makeFolders(elozo);
        JVtype jv = jogviszonyRekord(1, 1, 0, "2020.01.01");
        jv.aktiv = true;
        rekordokIrasa(pathJoin({elozo, "JOGVISZ.DTA"}), std::vector<JVtype>{jv});
        rekordokIrasa(pathJoin({elozo, "DOLGADAT.DTA"}), std::vector<DRtype>{dolgozoRekord(1)});
        rekordokIrasa(y("DOLGADAT.DTA"), std::vector<DRtype>{dolgozoRekord(8), dolgozoRekord(9)});
        rekordokIrasa(y("JOGVISZ.DTA"),
                      std::vector<JVtype>{jogviszonyRekord(8, 1, 0, "2025.01.01")});
        elotte = {{"DOLGADAT.DTA", readFile(y("DOLGADAT.DTA"))},
                  {"JOGVISZ.DTA", readFile(y("JOGVISZ.DTA"))}};
    }
    void csomagolo(const std::string& cel = {}) {
        urlapNyitoRegisztralas("TMForm.BecsomagoljaZIP", [cel](const UrlapKeres& k) {
            std::vector<std::string> flista;
            UrlapValasz v;
            v.ok = BecsomagoljaZIP(cel.empty() ? keresMezo(k, "ArchiveName") : cel, flista);
            return v;
        });
    }
    std::map<std::string, std::string> elotte;
};

TEST_F(AtvetelCsomagTeszt, DatedPackageHoldsTheYearBeforeItChanges) {
    csomagolo();
    ui->expectAsk("Egészen biztosan felülírhatom a 2025. évi adatokat az importálttal?", true);
    AtvetelBeallitas b;
    b.szabadsagAllitas = false;
    ASSERT_TRUE(AdatImportInditas(b));
    const std::string csomag = szintUtvonal(Szint::C, "CSOMAG2025_12345678_20250314_090507.DZP");
    std::map<std::string, std::string> benne;
    for (auto& [n, a] : zipTartalom(csomag)) benne[n] = a;
    EXPECT_EQ(benne["DOLGADAT.DTA"], elotte["DOLGADAT.DTA"]);
    EXPECT_EQ(benne["JOGVISZ.DTA"], elotte["JOGVISZ.DTA"]);
    EXPECT_NE(readFile(y("DOLGADAT.DTA")), elotte["DOLGADAT.DTA"]);
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(AtvetelCsomagTeszt, FailingPackingLeavesEveryYearFileByteIdentical) {
    csomagolo(pathJoin({dir->path(), "nincs", "CS.DZP"}));
    ui->expectAsk("Egészen biztosan felülírhatom a 2025. évi adatokat az importálttal?", true);
    ui->expectMessage(
        "A biztonsági mentés nem készült el, ezért az adatok átvétele nem "
        "indult el. Az adatok nem változtak.");
    EXPECT_FALSE(AdatImportInditas(AtvetelBeallitas{}));
    for (auto& [n, a] : elotte) EXPECT_EQ(readFile(y(n)), a) << n;
    EXPECT_FALSE(fileExists(y("dolgkonv1.dta")));
    EXPECT_TRUE(ui->done()) << ui->report();
}

}  // namespace
}  // namespace lbx::test
