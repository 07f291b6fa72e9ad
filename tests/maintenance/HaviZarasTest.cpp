// The monthly closing: stamping the month's computations, reopening them in
// the developer environment, and the check that must pass first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "maintenance/closing/HaviZaras.h"
#include "platform/InstallSettings.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/HibaEllForm.h"
#include "tests/maintenance/JavitoTeszt.h"

namespace lbx::test {
namespace {

// Gives March three more computations, one for each state of the closing date: an empty string,
// URES_DATUM and a real date. The first two count as open, the third as closed.
class HaviZaras : public JavitoTeszt {
  protected:
    void SetUp() override {
        JavitoTeszt::SetUp();
        for (const char* z : {"", URES_DATUM, "2025.04.01"}) {
            // The ordinal is the present count plus one, so the records get consecutive numbers in
            // the order they are stored.
            BJtype bj = berjRekord(1, 1, 1, static_cast<Integer>(ev.berj[3].size() + 1));
            bj.zdatum.setRaw(z);
            ev.berj[3].push_back(bj);
        }
        ev.iras();
    }
    // Reads the dates back from the file and not from `ev`, so a test sees what the closing really
    // wrote.
    static std::vector<std::string> zdatumok() {
        std::vector<std::string> z;
        for (const BJtype& bj : rekordokOlvasasa<BJtype>(Y("BERJ03.DTA")))
            z.push_back(bj.zdatum.raw());
        return z;
    }
};

TEST_F(HaviZaras, ClosingStampsOnlyTheOpenComputations) {
    // A refused question must leave all three dates as they were; only the second click, answered
    // with yes, stamps.
    ui->expectAsk("Egészen biztosan zárhatom az adott hónapot?", false);
    havizaras::ZarasGombClick(3);
    EXPECT_EQ(zdatumok(), (std::vector<std::string>{"", URES_DATUM, "2025.04.01"}));

    ui->expectAsk("Egészen biztosan zárhatom az adott hónapot?", true)
        .expectMessage("A zárás megtörtént.");
    havizaras::ZarasGombClick(3);
    EXPECT_EQ(zdatumok(), (std::vector<std::string>{"2025.04.10", "2025.04.10", "2025.04.01"}));

    // A computation stored since is stamped by a later closing; the others keep their date.
    auto berj = rekordokOlvasasa<BJtype>(Y("BERJ03.DTA"));
    berj.push_back(berjRekord(2, 1, 1, 1));
    rekordokIrasa(Y("BERJ03.DTA"), berj);
    // The date moves two days on, so a record stamped again would show 04.12 instead of 04.10.
    MaiDatum = "2025.04.12";
    ui->expectMessage("A zárás megtörtént.");
    // Called directly, without the button's handler, the closing asks no question and only reports
    // its end.
    havizaras::HaviZaras(3);
    EXPECT_EQ(zdatumok(),
              (std::vector<std::string>{"2025.04.10", "2025.04.10", "2025.04.01", "2025.04.12"}));

    // A month without computations gets its empty file, and nothing is stamped.
    ui->expectMessage("A zárás megtörtént.");
    havizaras::HaviZaras(5);
    EXPECT_TRUE(fileExists(Y("BERJ05.DTA")));
    EXPECT_EQ(readFile(Y("BERJ05.DTA")), "");
}

TEST_F(HaviZaras, OnlyTheDeveloperEnvironmentReopens) {
    installSettings().set(setting::FejlesztoiKornyezet, "1");
    // Here the button asks twice: a no to closing leads to the question about reopening, and a no
    // to that as well changes nothing.
    ui->expectAsk("Zárás indul?", false)
        .expectAsk("Egészen biztosan feloldhatom az adott hónapot?", false);
    havizaras::ZarasGombClick(3);
    EXPECT_EQ(zdatumok(), (std::vector<std::string>{"", URES_DATUM, "2025.04.01"}));

    ui->expectAsk("Zárás indul?", false)
        .expectAsk("Egészen biztosan feloldhatom az adott hónapot?", true)
        .expectMessage("A feloldás megtörtént.");
    havizaras::ZarasGombClick(3);
    // Reopening writes URES_DATUM into every record of the month, also into the one whose date was
    // an empty string and the one closed on 04.01.
    EXPECT_EQ(zdatumok(), (std::vector<std::string>(3, URES_DATUM)));

    // A yes to the first question closes at once, so no second question is expected. All three
    // records are open by now and get the same date.
    ui->expectAsk("Zárás indul?", true).expectMessage("A zárás megtörtént.");
    havizaras::ZarasGombClick(3);
    EXPECT_EQ(zdatumok(), (std::vector<std::string>(3, "2025.04.10")));
}

TEST_F(HaviZaras, TheCheckOfTheChosenMonthMustPass) {
    std::vector<int> kert;
    bool atment = false;
    // Registers an opener in place of the real form: it notes the month it was asked for and
    // answers with `atment`. That is captured by reference, so changing it between two calls
    // changes the verdict.
    urlapNyitoRegisztralas<szerzodes::HibaEllForm>([&](const szerzodes::HibaEllForm::Be& be, bool) {
        kert.push_back(be.CBhonap);
        SzerzodesValasz<szerzodes::HibaEllForm> v;
        v.megnyilt = true;
        v.ok = v.ki.ok = atment;
        return v;
    });
    ui->expectMessage("Hibát találtam. Így a művelet nem folytatható.");
    EXPECT_FALSE(havizaras::EllenorzesGombClick(3));
    atment = true;
    EXPECT_TRUE(havizaras::EllenorzesGombClick(4));
    EXPECT_EQ(kert, (std::vector<int>{3, 4}));

    // No check form at all counts as a failed check.
    urlapNyitokTorlese();
    // The missing form is reported first, then the failed check, so two messages come in this
    // order.
    ui->expectMessage("Ez a funkció még nem érhető el.")
        .expectMessage("Hibát találtam. Így a művelet nem folytatható.");
    EXPECT_FALSE(havizaras::EllenorzesGombClick(3));
}

}  // namespace
}  // namespace lbx::test
