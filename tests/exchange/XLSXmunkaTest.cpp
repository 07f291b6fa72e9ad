// The merge and sort of the customer export's work file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "exchange/frame/XLSXmunka.h"
#include "exchange/frame/XLStoltes.h"
#include "core/files/IOEredmeny.h"
#include "tests/exchange/XLStablaTeszt.h"

namespace lbx::test {
namespace {

XLSXMtype munka(Integer ssz, Integer jvssz, double ora = 40, const std::string& feor = "1234",
                const std::string& hely = "Iroda") {
    XLSXMtype r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.hetiOra = ora;
    r.feor.set(feor);
    r.munkahely.set(hely);
    r.nev.set("Dolgozó " + std::to_string(ssz));
    return r;
}

using XLSXmunkaTeszt = XLStablaTeszt;

TEST_F(XLSXmunkaTeszt, RecordsOfOneKeyAddUpInTheOrderOfFirstOccurrence) {
    XLSXMtype a = munka(7, 2);
    a.szabNap[0] = 1;
    a.penz[7][12] = 100.5;
    XLSXMtype b = munka(7, 2);
    b.szabNap[0] = 2;
    b.betegNap[12] = 3;
    b.penz[7][12] = 1;
    b.penz[0][3] = 50;
    b.nev.set("Más név");  // not part of the key: the first one's stays
    const std::vector<XLSXMtype> be = {munka(0, 1),
                                       a,
                                       munka(7, 2, 20),
                                       b,
                                       munka(7, 2, 40, "1235"),
                                       munka(7, 2, 40, "1234", "Bolt"),
                                       munka(0, 1),
                                       munka(3, 1)};
    const std::vector<XLSXMtype> ki = XLSXmunkaOsszevont(be);
    ASSERT_EQ(ki.size(), 6u);
    EXPECT_EQ(ki[0].ssz, 0);  // employee 0 merges and stays
    EXPECT_EQ(ki[1].szabNap[0], 3);
    EXPECT_EQ(ki[1].betegNap[12], 3);
    EXPECT_DOUBLE_EQ(ki[1].penz[7][12], 101.5);
    EXPECT_DOUBLE_EQ(ki[1].penz[0][3], 50);
    EXPECT_EQ(ki[1].nev.get(), "Dolgozó 7");
    EXPECT_DOUBLE_EQ(ki[2].hetiOra, 20);
    EXPECT_EQ(ki[3].feor.get(), "1235");
    EXPECT_EQ(ki[4].munkahely.get(), "Bolt");
    EXPECT_EQ(ki[5].ssz, 3);
    EXPECT_EQ(XLSXmunkaKulcs(munka(7, 2)), "0000700002");
}

TEST_F(XLSXmunkaTeszt, TheFileIsMergedThenSortedAndTheScratchFileKept) {
    iras();
    const std::vector<XLSXMtype> be = {munka(12, 1), munka(7, 2), munka(7, 1), munka(12, 1),
                                       munka(100000, 1)};
    XLSmunkaIras(XLSXMUNKA, be);
    XLSXmunkaOsszevonas();
    EXPECT_EQ(XLSmunkaOlvasas<XLSXMtype>(XLSXMUNKA).size(), 4u);
    EXPECT_EQ(XLSmunkaOlvasas<XLSXMtype>(XLSXMUNKA2).size(), 4u);
    XLSXmunkaRendezes();
    const std::vector<XLSXMtype> ki = XLSmunkaOlvasas<XLSXMtype>(XLSXMUNKA);
    ASSERT_EQ(ki.size(), 4u);
    // As texts: "0000700001" < "0000700002" < "0001200001" < "1000000001".
    EXPECT_EQ(ki[0].ssz, 7);
    EXPECT_EQ(ki[0].jvssz, 1);
    EXPECT_EQ(ki[1].jvssz, 2);
    EXPECT_EQ(ki[2].ssz, 12);
    EXPECT_EQ(ki[3].ssz, 100000);

    // An empty file stays empty.
    XLSmunkaIras(XLSXMUNKA, std::vector<XLSXMtype>{});
    XLSXmunkaOsszevonas();
    XLSXmunkaRendezes();
    EXPECT_EQ(std::filesystem::file_size(XLSmunkaUtvonal(XLSXMUNKA)), 0u);

    // A missing file is an error and is not created.
    std::filesystem::remove(XLSmunkaUtvonal(XLSXMUNKA));
    EXPECT_THROW(XLSXmunkaOsszevonas(), IOError);
    EXPECT_THROW(XLSXmunkaRendezes(), IOError);
    EXPECT_FALSE(std::filesystem::exists(XLSmunkaUtvonal(XLSXMUNKA)));
}

}  // namespace
}  // namespace lbx::test
