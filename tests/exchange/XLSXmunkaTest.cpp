// The merge and sort of the customer export's work file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>

#include "exchange/frame/XLSXmunka.h"
#include "exchange/frame/XLStoltes.h"
#include "core/files/IOEredmeny.h"
#include "tests/exchange/XLSXmunkaPaironkent.h"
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

// The merge gives the bytes of the pairwise merge: keys apart by a trailing
// blank, by case, by the hours or by the numbers; keys equal though their
// stored bytes are not (a length byte past the capacity, bytes after the
// length, 0 and -0 hours); hours that are no number; employee 0; records
// summed already and sums whose result depends on their order; first
// occurrences interleaved. Then a year's worth of records over few keys.
TEST(XLSXmunkaOsszevonasTeszt, OnePassGivesThePairwiseMergesBytes) {
    auto penzes = [](XLSXMtype r, double x, Integer nap) {
        for (int e = 0; e < 13; ++e) {
            r.szabNap[e] = nap + e;
            r.betegNap[e] = -nap;
            for (int j = 0; j < 8; ++j) r.penz[j][e] = x * (j + 1) + e * 0.01;
        }
        return r;
    };
    XLSXMtype tulHossz = munka(7, 2, 40, "12345678");
    tulHossz.feor.hossz = 200;
    XLSXMtype szemet = munka(7, 2, 40, "12345678");
    szemet.munkahely.karakterek[20] = 'X';  // after the length: not part of the key
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<XLSXMtype> be = {
        penzes(munka(7, 2), 0.1, 1),
        munka(7, 2, 40, "1234 "),
        munka(7, 2, 40, "1234", "iroda"),
        munka(7, 2, 40, "1234", "Iroda "),
        penzes(munka(7, 2), 0.2, 2),
        munka(7, 3),
        munka(8, 2),
        penzes(munka(0, 0, 0.0), 1e16, 3),
        penzes(munka(0, 0, -0.0), 1, 4),
        penzes(munka(0, 0, 0.0), -1e16, 5),
        penzes(munka(7, 2), 0.3, 3),
        szemet,
        tulHossz,
        munka(7, 2, 40, "12345678"),
        munka(9, 1, nan),
        munka(9, 1, nan),
        munka(9, 1, 40.000000000000007),
        munka(9, 1, 40),
        munka(8, 2, 40, "1234", "iroda"),
    };
    for (int i = 0; i < 2000; ++i) {
        const std::uint32_t x = static_cast<std::uint32_t>(i) * 2654435761u;
        XLSXMtype r =
            munka(static_cast<Integer>(x % 37), static_cast<Integer>(x % 3), x % 5 == 0 ? 20 : 40,
                  x % 7 == 0 ? "1234 " : "1234", x % 11 == 0 ? "Bolt" : "Iroda");
        be.push_back(penzes(r, 0.1 * (x % 1000) + 1e-3 * i, static_cast<Integer>(x % 9)));
    }
    const std::vector<XLSXMtype> ki = XLSXmunkaOsszevont(be);
    const std::vector<XLSXMtype> vart = XLSXmunkaPaironkentOsszevont(be);
    ASSERT_EQ(ki.size(), vart.size());
    for (std::size_t i = 0; i < ki.size(); ++i)
        EXPECT_EQ(std::memcmp(&ki[i], &vart[i], sizeof(XLSXMtype)), 0) << "record " << i;
    // Records whose hours are no number match none, not even each other.
    EXPECT_EQ(std::count_if(vart.begin(), vart.end(),
                            [](const XLSXMtype& r) { return std::isnan(r.hetiOra); }),
              2);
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
