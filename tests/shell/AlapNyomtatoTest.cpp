#include <gtest/gtest.h>

#include "core/files/Globalis.h"
#include "platform/Paths.h"
#include "shell/AlapNyomtato.h"
#include "tests/shell/ShellTeszt.h"

using namespace lbx;

namespace {

class AlapNyomtato : public test::ShellTeszt {
  protected:
    std::string fajl() { return pathJoin({ProgramKonyvtar, ALAPNYOMTATO_FAJL}); }
    Integer tarolt() {
        std::string b = test::readFile(fajl());
        Integer i = -99;
        if (b.size() >= 4) std::memcpy(&i, b.data(), 4);
        return i;
    }
    const std::vector<std::string> ketto = {"Iroda", "Raktár"};
};

}  // namespace

TEST_F(AlapNyomtato, NoPrinterInstalled) {
    NyomtatoAllapot a = NyomtatoKiiras({}, -1);
    EXPECT_EQ(a.index, -1);
    EXPECT_EQ(a.felirat, "Állítson be alapnyomtatót!");
    EXPECT_FALSE(fileExists(fajl()));
    a = nyomtatoValasztas({}, -1, std::nullopt);
    EXPECT_EQ(a.felirat, "Állítson be alapnyomtatót!");
    EXPECT_FALSE(fileExists(fajl()));
    EXPECT_EQ(naplo, std::vector<std::string>{"Nyomtató átállítása: "});
}

TEST_F(AlapNyomtato, FirstStartStoresTheSystemDefault) {
    NyomtatoAllapot a = NyomtatoKiiras(ketto, 1);
    EXPECT_EQ(a.index, 1);
    EXPECT_EQ(a.felirat, "Beállított nyomtató: Raktár");
    EXPECT_EQ(tarolt(), 1);
    EXPECT_EQ(programNyomtato(), "Raktár");
    // Later starts read the file, whatever the system default is.
    EXPECT_EQ(NyomtatoKiiras(ketto, 0).index, 1);
}

TEST_F(AlapNyomtato, StoredIndexThatNoLongerFits) {
    Integer i = 5;
    test::writeFile(fajl(), std::string(reinterpret_cast<const char*>(&i), 4));
    NyomtatoAllapot a = NyomtatoKiiras(ketto, 0);
    EXPECT_EQ(a.index, -1);
    EXPECT_EQ(a.felirat, "Állítson be alapnyomtatót!");
    test::writeFile(fajl(), "");  // an empty file holds no choice either
    EXPECT_EQ(NyomtatoKiiras(ketto, 0).index, -1);
}

TEST_F(AlapNyomtato, ChoosingAndCancelling) {
    NyomtatoKiiras(ketto, 0);
    NyomtatoAllapot a = nyomtatoValasztas(ketto, 0, std::nullopt);
    EXPECT_EQ(a.felirat, "Beállított nyomtató: Iroda");
    EXPECT_EQ(tarolt(), 0);
    a = nyomtatoValasztas(ketto, 0, 1);
    EXPECT_EQ(a.index, 1);
    EXPECT_EQ(a.felirat, "Beállított nyomtató: Raktár");
    EXPECT_EQ(tarolt(), 1);
    EXPECT_EQ(programNyomtato(), "Raktár");
    EXPECT_EQ(naplo, (std::vector<std::string>{"Nyomtató átállítása: Iroda",
                                               "Nyomtató átállítása: Raktár"}));
}
