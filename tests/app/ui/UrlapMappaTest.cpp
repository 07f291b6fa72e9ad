// Every registered form of a fresh company on this computer: once it is open,
// no field proposes a Windows drive letter ("C:\EXPORT"), and nothing it said
// or asked on the way names one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <optional>
#include <regex>
#include <set>

#include "app/ui/Regisztralas.h"
#include "platform/Ui.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/ui/Foform.h"
#include "tests/app/ui/UrlapBejaras.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// Answers every question No, cancels every choice and keeps what was shown.
class FeljegyzoUi final : public Ui {
  public:
    // Collects the texts of one form at a time: the test empties it before each opening, so
    // whatever it holds can be blamed on the form just walked.
    std::vector<std::string> szovegek;

    void message(const std::string& t) override { szovegek.push_back(t); }
    bool ask(const std::string& t) override {
        szovegek.push_back(t);
        return false;
    }
    std::optional<std::string> input(const std::string&, const std::string& t,
                                     const std::string& alap) override {
        // The proposed value is kept along with the prompt. The space between them matters:
        // MEGHAJTO_BENNE accepts a drive letter only at the start or after a space, quote or
        // bracket.
        szovegek.push_back(t + " " + alap);
        return std::nullopt;
    }
    std::optional<std::string> secret(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseFolder(const std::string&, const std::string& kezd) override {
        // Only the proposed starting folder is recorded, not the dialog's title; chooseFile does
        // the same.
        szovegek.push_back(kezd);
        return std::nullopt;
    }
    std::optional<std::string> chooseFile(const std::string&, const std::string& kezd,
                                          const std::string&, bool) override {
        szovegek.push_back(kezd);
        return std::nullopt;
    }
    std::vector<std::string> printers() override { return {}; }
    std::string defaultPrinter() override { return {}; }
    std::optional<PrinterChoice> choosePrinter(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    void beep() override {}
    void progressStart(const std::string&, int) override {}
    void progressStep(int) override {}
    void progressFinish() override {}
};

// For field contents, where the path must come first: "C:\EXPORT" and " c:/x" match, a drive
// letter later in the text does not.
const std::regex MEGHAJTO_ELEJEN(R"(^\s*[A-Za-z]:[\\/])");
const std::regex MEGHAJTO_BENNE(R"((^|[\s"'(])[A-Za-z]:[\\/])");

// The fields of a window that begin with a drive letter.
void meghajtosMezok(QWidget* ablak, const std::string& urlap, std::vector<std::string>& hibak) {
    // Fields are paired with their object names so that a failure can point to the widget. The
    // search covers all descendants, and an editable combo box has a line edit inside it, so one
    // value may be listed twice.
    std::vector<std::pair<std::string, std::string>> szovegek;
    for (QLineEdit* e : ablak->findChildren<QLineEdit*>())
        szovegek.emplace_back(e->objectName().toStdString(), e->text().toStdString());
    for (QComboBox* c : ablak->findChildren<QComboBox*>())
        if (c->isEditable())
            szovegek.emplace_back(c->objectName().toStdString(), c->currentText().toStdString());
    for (const auto& [nev, szoveg] : szovegek)
        if (std::regex_search(szoveg, MEGHAJTO_ELEJEN))
            hibak.push_back(urlap + " \"" + ablak->windowTitle().toStdString() + "\" " + nev +
                            ": \"" + szoveg + "\"");
}

TEST_F(AdatTeszt, NoRegisteredFormProposesADriveLetter) {
    cegEv();
    FeljegyzoUi feljegyzo;
    // From here on, messages and questions sent through the global Ui are recorded and answered
    // without a person, so no form waits for input.
    setUi(&feljegyzo);
    TFoform foform;
    UrlapokRegisztralasa(foform);

    std::vector<std::string> hibak;
    std::set<std::string> latott;
    for (const std::string& urlap : urlapNyitoNevek()) {
        if (urlap.find('.') != std::string::npos) continue;  // a step without a window
        // Without this, a text said by one form would be reported again under each later one.
        feljegyzo.szovegek.clear();
        UrlapBejarasMod mod;
        mod.sajatHurokban = false;
        urlapAblakainakBejarasa(
            foform, urlap,
            [&](QWidget* w, std::set<QWidget*>&) {
                // Noted only when a window was really shown, so the count below measures opened
                // forms and not registered names.
                latott.insert(urlap);
                // Pending events are handled first, so that text set by queued calls is already in
                // the fields when they are read.
                QApplication::processEvents();
                meghajtosMezok(w, urlap, hibak);
            },
            ablakZarasKerdesNelkul, mod);
        // Checked after the walk, so texts said while the form was opening or closing count too.
        for (const std::string& t : feljegyzo.szovegek)
            if (std::regex_search(t, MEGHAJTO_BENNE)) hibak.push_back(urlap + " said: " + t);
    }
    // feljegyzo is local, so the fixture's Ui must be back in place before it goes out of scope.
    // The openers are cleared while foform still exists.
    setUi(ui.get());
    urlapNyitokTorlese();

    // Guards the last check: if no form opened, hibak would be empty and the test would pass
    // without having looked at anything.
    EXPECT_GT(latott.size(), 40u) << "the forms did not open";
    std::string lista;
    for (const std::string& h : hibak) lista += "\n  " + h;
    EXPECT_TRUE(hibak.empty()) << "drive letters on this computer:" << lista;
}

}  // namespace
}  // namespace lbx::test
