// The whole registry of form openers, as the program builds it: every form
// the menu commands open, and every opener name the code calls anywhere
// (forms opened by forms, "Form.Method" steps, developer commands, typed
// contracts), either has an opener or belongs to a subsystem that is still
// to come. The test prints what is still missing, per subsystem.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

#include "app/ui/Regisztralas.h"
#include "tests/app/ui/UrlapHivasok.h"
#include "platform/Ui.h"
#include "shell/menu/Parancsok.h"
#include "shell/registry/UrlapGazdak.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/ui/Foform.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

std::string urlapResz(const std::string& nev) { return nev.substr(0, nev.find('.')); }

TEST_F(AdatTeszt, EveryFormTheCommandsOpenHasAnOpenerOrAnOwnerStillToCome) {
    cegEv();
    std::set<std::string> nyitok;
    {
        TFoform foform;
        UrlapokRegisztralasa(foform);
        for (const std::string& n : urlapNyitoNevek()) nyitok.insert(n);
        urlapNyitokTorlese();
    }
    ASSERT_TRUE(nyitok.count("TDRform"));  // the master data registered
    ASSERT_TRUE(nyitok.count("TZorqY"));   // and the shell

    // Every command once, every form answering OK, so a command goes on to
    // the forms and reports after its dialog.
    std::set<std::string> kert;
    urlapPotNyito([&](const UrlapKeres& k) {
        kert.insert(k.urlap);
        UrlapValasz v;
        v.megnyilt = true;
        v.ok = true;
        return v;
    });
    AllandoValaszUi engedekeny(true);
    setUi(&engedekeny);
    for (const auto& [nev, parancs] : Parancsok()) {
        try {
            parancs();
        } catch (const std::exception&) {
            // a command that needs data the small company year lacks
        }
    }
    setUi(ui.get());
    urlapNyitokTorlese();
    const auto kodban = kodbanHivottUrlapok(std::filesystem::path(LBX_TEST_DATA) / ".." / "..");
    ASSERT_TRUE(kodban.count("TEgyszForm"));  // a form another form opens
    for (const auto& [n, fajlok] : kodban) kert.insert(n);

    std::map<std::string, std::vector<std::string>> hianyzo;
    std::vector<std::string> gazdatlan;
    for (const std::string& n : kert) {
        if (nyitok.count(n) || nyitok.count(urlapResz(n))) continue;
        // A name the code puts together ("TNyomtatasok." + a report's
        // name): served when its family has openers.
        const auto csalad = nyitok.lower_bound(n + ".");
        if (csalad != nyitok.end() && csalad->rfind(n + ".", 0) == 0) continue;
        if (const char* g = urlapGazda(urlapResz(n)))
            hianyzo[g].push_back(n);
        else
            gazdatlan.push_back(n);
    }
    std::cout << "Forms the code opens that have no opener yet:\n";
    for (const auto& [gazda, nevek] : hianyzo) {
        std::cout << "  " << gazda << " (" << nevek.size() << "):";
        for (const std::string& n : nevek) std::cout << ' ' << n;
        std::cout << '\n';
    }
    std::string lista;
    for (const std::string& n : gazdatlan) {
        lista += ' ' + n;
        if (auto it = kodban.find(n); it != kodban.end())
            for (const std::string& f : it->second) lista += " [" + f + "]";
    }
    EXPECT_TRUE(gazdatlan.empty()) << "forms no subsystem owns:" << lista;
}

}  // namespace
}  // namespace lbx::test
