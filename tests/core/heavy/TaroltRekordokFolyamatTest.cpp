// The employee index of the stored files read while another process rewrites
// the employees' records in place: no record handed out is part old, part new.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/files/TaroltRekordok.h"
#include "platform/Paths.h"
#include "tests/support/CegFixture.h"
#include "tests/support/Folyamatok.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// A record larger than a page, so that a write in place spans several.
struct Nagy {
    Integer ssz;
    unsigned char toltes[9000];
};

constexpr Integer DOLGOZOK = 4;

Nagy nagy(Integer ssz, unsigned char b) {
    Nagy r{};
    r.ssz = ssz;
    std::fill(std::begin(r.toltes), std::end(r.toltes), b);
    return r;
}

using TaroltRekordokFolyamat = AdatTeszt;

TEST_F(TaroltRekordokFolyamat, RecordsRewrittenInPlaceByAnotherProcessAreNeverTorn) {
    const std::string fajl = pathJoin({MunkaKonyvtar, "NAGY.DTA"});
    std::vector<Nagy> kezdet;
    for (Integer i = 1; i <= DOLGOZOK; ++i) kezdet.push_back(nagy(i, 0));
    rekordokIrasa(fajl, kezdet);

    // The other workstation rewrites one record after the other, each time
    // with all its bytes the next value, until it is stopped.
    const pid_t iro = gyerekben([&] {
        RecordFile f(sizeof(Nagy));
        f.assign(fajl);
        if (f.tryOpen() != IOEredmeny::Rendben) throw std::runtime_error("open");
        for (unsigned n = 1;; ++n) {
            const Nagy r =
                nagy(static_cast<Integer>(n % DOLGOZOK + 1), static_cast<unsigned char>(n));
            f.seek(static_cast<std::int64_t>(n % DOLGOZOK));
            f.write(&r);
        }
    });
    int szakadt = 0, olvasott = 0, hianyos = 0;
    for (int i = 0; i < 40000 && hianyos == 0; ++i) {
        const Integer ssz = i % DOLGOZOK + 1;
        IOEredmeny e{};
        const std::vector<Nagy> r = dolgozoRekordjai<Nagy>(fajl, ssz, e);
        if (r.size() != 1 || r[0].ssz != ssz) {
            ++hianyos;
            continue;
        }
        const unsigned char b = r[0].toltes[0];
        olvasott += b != 0;
        szakadt += std::any_of(std::begin(r[0].toltes), std::end(r[0].toltes),
                               [&](unsigned char c) { return c != b; });
    }
    megol(iro);
    EXPECT_EQ(hianyos, 0);  // each read gave the employee's one record
    EXPECT_EQ(szakadt, 0);
    EXPECT_GT(olvasott, 0);  // the reads met the writer's records
}

}  // namespace
}  // namespace lbx::test
