// Month 0 of every registered month dialog: every menu command runs against
// the program's whole registry on a small company year, offscreen; a dialog
// with a month list (item 0 "Válasszon...", then "Január"...) that confirms
// with "Rendben" gets item 0 in each of its month lists and is confirmed,
// every other window is closed. No run may make a month file of month 00
// (BERJ00.DTA and the like) in the data folder or the program folder, and a
// report that prints on month 0 must be one whose own rule gives month 0 a
// meaning; the others refuse it ("Válasszon hónapot!") or do nothing. The
// month dialogs met are listed with what became of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "app/ui/Regisztralas.h"
#include "core/files/Globalis.h"
#include "platform/Ui.h"
#include "shell/menu/Parancsok.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/ui/Foform.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {
namespace {

namespace fs = std::filesystem;

// The month files of month 00 under the folder.
std::set<std::string> nullaHonapFajlok(const std::string& mappa) {
    static const std::regex minta("[A-Z]+00\\.DTA", std::regex::icase);
    std::set<std::string> f;
    for (const auto& e : fs::recursive_directory_iterator(mappa))
        if (e.is_regular_file() && std::regex_match(e.path().filename().string(), minta))
            f.insert(e.path().string());
    return f;
}

bool honapLista(const QComboBox* c) {
    return c->count() >= 13 && c->itemText(0).startsWith(QString::fromUtf8("Válass")) &&
           c->itemText(1).trimmed() == QString::fromUtf8("Január");
}

QPushButton* rendbenGomb(QWidget* w) {
    for (QPushButton* g : w->findChildren<QPushButton*>())
        if (g->isVisible() && g->isEnabled() && g->text().remove('&') == "Rendben") return g;
    return nullptr;
}

// Plays the modal windows of a run: a month dialog seen for the first time
// gets month 0 and "Rendben", anything else (and a dialog that stayed open
// after "Rendben") is closed. The steps are queued, so that a window opened
// by a step is met by the next tick.
class HonapNullaFigyelo {
  public:
    std::vector<std::string> honapDialogusok;  // of the current command
    bool elonezet = false;                     // the preview was shown

    void uj() {
        honapDialogusok.clear();
        elonezet = false;
        kezelt_.clear();
        probak_.clear();
    }

    HonapNullaFigyelo() {
        ora_.setInterval(5);
        QObject::connect(&ora_, &QTimer::timeout, [this] { tick(); });
        ora_.start();
    }

  private:
    void tick() {
        for (auto it = kezelt_.begin(); it != kezelt_.end();) {
            if ((*it)->isVisible()) {
                ++it;
            } else {
                probak_.erase(*it);
                it = kezelt_.erase(it);
            }
        }
        // every dialog on the screen (a form shown without its own loop
        // stays there too)
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            if (!d || !d->isVisible()) continue;
            if (kezelt_.insert(d).second) {
                if (std::string(d->metaObject()->className()) == "TNyomt") elonezet = true;
                std::vector<QComboBox*> honapok;
                for (QComboBox* c : d->findChildren<QComboBox*>())
                    if (honapLista(c)) honapok.push_back(c);
                if (QPushButton* g = rendbenGomb(d); g && !honapok.empty()) {
                    for (QComboBox* c : honapok) c->setCurrentIndex(0);
                    honapDialogusok.push_back(d->metaObject()->className());
                    QMetaObject::invokeMethod(g, &QPushButton::click, Qt::QueuedConnection);
                    continue;
                }
            }
            // a form that asks before closing (and is answered no) is closed
            // past its question after a few tries
            const bool eroltetett = ++probak_[d] > 3;
            QTimer::singleShot(0, d, [d, eroltetett] {
                if (eroltetett)
                    d->QDialog::done(QDialog::Rejected);
                else
                    d->reject();
            });
        }
    }

    QTimer ora_;
    std::set<QWidget*> kezelt_;
    std::map<QWidget*, int> probak_;
};

class HonapNulla : public RiportTeszt {
  protected:
    void TearDown() override {
        urlapNyitokTorlese();
        RiportTeszt::TearDown();
    }
};

TEST_F(HonapNulla, NoReportOfAMonthDialogRunsOnMonthZero) {
    iras();
    TFoform foform;
    UrlapokRegisztralasa(foform);
    AllandoValaszUi valasz(false);
    setUi(&valasz);
    HonapNullaFigyelo figyelo;
    std::set<std::string> elotte = nullaHonapFajlok(MunkaKonyvtar);
    for (const std::string& f : nullaHonapFajlok(ProgramKonyvtar)) elotte.insert(f);

    struct Futas {
        std::vector<std::string> dialogusok;
        bool tiltva = false;  // "Válasszon hónapot!"
        bool elonezet = false;
    };
    std::map<std::string, Futas> futasok;
    std::string hibak;
    // each command starts in the company year, whatever the one before it
    // changed (a company change, a logout)
    const std::string p = ProgramKonyvtar, d = MunkaKonyvtar, c = CegKonyvtar, e = EvSzam,
                      m = MaiDatum;
    const int k = KezeloKod;
    for (const auto& [nev, parancs] : Parancsok()) {
        ProgramKonyvtar = p, MunkaKonyvtar = d, CegKonyvtar = c, EvSzam = e, MaiDatum = m;
        KezeloKod = k;
        figyelo.uj();
        valasz.uzenetek.clear();
        try {
            parancs();
        } catch (const std::exception&) {
            // a command that needs data the small company year lacks
        }
        QApplication::processEvents();
        std::set<std::string> uj = nullaHonapFajlok(MunkaKonyvtar);
        for (const std::string& f : nullaHonapFajlok(ProgramKonyvtar)) uj.insert(f);
        for (const std::string& f : uj)
            if (!elotte.count(f)) {
                hibak += nev + ": " + f + "\n";
                fs::remove(f);
            }
        if (!figyelo.honapDialogusok.empty())
            futasok[nev] = {figyelo.honapDialogusok, valasz.uzent("Válasszon hónapot!"),
                            figyelo.elonezet};
    }
    setUi(ui.get());

    std::cout << "Month dialogs confirmed with month 0:\n";
    for (const auto& [nev, f] : futasok) {
        std::cout << "  " << nev << ":";
        for (const std::string& d : f.dialogusok) std::cout << ' ' << d;
        std::cout << (f.tiltva ? " (refused)" : f.elonezet ? " (printed)" : "") << '\n';
    }
    EXPECT_TRUE(hibak.empty()) << "month 00 files made by:\n" << hibak;
    // A report printed on month 0 only where its own rule reads month 0.
    const std::map<std::string, const char*> SAJAT_SZABALY = {
        {"Feladsknyvelprogramnak1Click", "the posting form prints the yearly posting list"},
        {"Ledolgozottratbla1Click", "the worked-hours table takes months outside 1-12 as 1 and 12"},
        {"Jrulksadtbla1Click",
         "the tax and contribution table begins with January, and with no last month counts "
         "nothing"},
    };
    for (const auto& [nev, f] : futasok)
        EXPECT_TRUE(f.tiltva || !f.elonezet || SAJAT_SZABALY.count(nev))
            << nev << " printed on month 0";
    // the walk reached the month dialogs, the ones mended among them
    for (const char* nev :
         {"Kiesidktbla1Click", "Rszletesfoglalkoztatsitbla1Click", "Havimunkagyistatisztika1Click",
          "Brjegyzk1Click", "Alrv1Click", "Cmletjegyzk1Click", "Mithovautaljak1Click",
          "Dolgozkszabadsgsszesttblja1Click"}) {
        ASSERT_TRUE(futasok.count(nev)) << nev;
        EXPECT_TRUE(futasok[nev].tiltva) << nev;
    }
    for (const auto& [nev, ok] : SAJAT_SZABALY) EXPECT_TRUE(futasok.count(nev)) << nev;
}

}  // namespace
}  // namespace lbx::test
