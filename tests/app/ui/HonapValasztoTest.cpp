// Every month chooser of every registered form opens at the working date's
// month: each form is opened through its opener with the working date set
// to April (the computer's clock in another year), and every drop-down of
// the windows it shows that lists the months must show April, but where
// the form's own rule names another month (the table below, with its
// reason). Each form is then opened a second time after February was chosen
// in it: a form that keeps its month shows February, every other one its
// first month again. The test lists the choosers that do not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

#include "core/dates/Datumok.h"
#include "core/files/Globalis.h"
#include "platform/Clock.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/ui/Foform.h"
#include "tests/app/ui/UrlapBejaras.h"
#include "tests/app/ui/UrlapEv.h"
#include "tests/support/AllandoValaszUi.h"
#include "tests/support/TestKornyezet.h"

namespace lbx::test {
namespace {

// The index of January in a drop-down that lists the twelve months in
// order, or -1 for any other drop-down.
int januarHelye(const QComboBox* c) {
    const int j = c->findText(QString::fromUtf8(HONAP_VALASZTO[1]));
    if (j < 0 || j + 11 >= c->count()) return -1;
    for (int m = 2; m <= 12; ++m)
        if (c->itemText(j + m - 1) != QString::fromUtf8(HONAP_VALASZTO[m])) return -1;
    return j;
}

struct Valaszto {
    std::string urlap, ablak;
    int sorszam;  // among the month choosers of its window
    QString szoveg;
};

// Closes a window by its own closing (what a form does when it closes is
// part of what it opens at next), and whatever that would ask.
void valasztoAblakZaras(QWidget* w) {
    auto* d = qobject_cast<QDialog*>(w);
    if (!d) {
        w->close();
        return;
    }
    d->reject();
    if (d->isVisible()) d->QDialog::done(QDialog::Rejected);
}

// The month choosers of the window as they stand; with `februar` each is
// then set to February, as the clerk would choose it.
std::vector<Valaszto> valasztok(const std::string& urlap, QWidget* ablak, bool februar) {
    std::vector<Valaszto> ki;
    std::vector<std::pair<QComboBox*, int>> honapok;
    for (QComboBox* c : ablak->findChildren<QComboBox*>()) {
        const int j = c->window() == ablak ? januarHelye(c) : -1;
        if (j < 0) continue;
        ki.push_back(
            {urlap, ss(ablak->windowTitle()), static_cast<int>(honapok.size()), c->currentText()});
        honapok.emplace_back(c, j);
    }
    // all read before any is chosen: choosing one may move another
    for (const auto& [c, j] : honapok)
        if (februar && c->isEnabled()) {
            c->setCurrentIndex(j + 1);
            emit c->activated(j + 1);
        }
    return ki;
}

// Opens every registered form and gives the month choosers of the windows
// each one shows, as they stand when the window runs its own loop (what it
// shows while it is being opened, a handler letting events through on the
// way, is not yet what it opens at).
std::vector<Valaszto> mindenValaszto(TFoform& foform, bool februar) {
    std::vector<Valaszto> ki;
    for (const std::string& urlap : urlapNyitoNevek()) {
        if (urlap.find('.') != std::string::npos) continue;  // a step without a window
        urlapAblakainakBejarasa(
            foform, urlap,
            [&](QWidget* w, std::set<QWidget*>&) {
                for (Valaszto& v : valasztok(urlap, w, februar)) ki.push_back(std::move(v));
            },
            valasztoAblakZaras);
    }
    return ki;
}

// Where a chooser opens, for a working date in April.
enum class Nyit { Mai, Elozo, Januar, December, Semmi };

bool honapNeve(const QString& t) {
    for (int m = 1; m <= 12; ++m)
        if (t == QString::fromUtf8(HONAP_VALASZTO[m])) return true;
    return false;
}

QString nyitSzoveg(Nyit n) {
    switch (n) {
        case Nyit::Mai:
            return QString::fromUtf8(HONAP_VALASZTO[4]);
        case Nyit::Elozo:
            return QString::fromUtf8(HONAP_VALASZTO[3]);
        case Nyit::Januar:
            return QString::fromUtf8(HONAP_VALASZTO[1]);
        case Nyit::December:
            return QString::fromUtf8(HONAP_VALASZTO[12]);
        case Nyit::Semmi:
            break;
    }
    return {};
}

// The forms whose own rule opens a chooser elsewhere than at the working
// date's month, or keeps the month last chosen; `sorszam` -1 is each
// chooser of the form.
struct Szabaly {
    const char* urlap;
    int sorszam;
    Nyit nyit;
    bool megtartja;
    const char* ok;
};

const char* const ELOZO_HO = "a parameter dialog: the month before the working date's";
const char* const VALASSZON = "opens without a month: the clerk chooses one first";
const Szabaly SZABALYOK[] = {
    {"TAJTform", -1, Nyit::Elozo, false, ELOZO_HO},
    {"TBJform", -1, Nyit::Elozo, false, ELOZO_HO},
    {"TBSZform", -1, Nyit::Elozo, false, "the payroll list: the month before the working date's"},
    {"TBankExpForm", -1, Nyit::Elozo, false, "the monthly bank batch: the month before"},
    {"TBerLapokEgyediPDFform", -1, Nyit::Elozo, false, "payslips as PDF: the month before"},
    {"TBerlapMailForm", -1, Nyit::Elozo, false, "payslips by mail: the month before"},
    {"TCafAdoForm", -1, Nyit::Elozo, false, ELOZO_HO},
    {"THStatForm", -1, Nyit::Elozo, false, ELOZO_HO},
    {"THaviMSZform", -1, Nyit::Elozo, false, "the work-number split: the month before"},
    {"THetiElszForm", -1, Nyit::Elozo, false, "the weekly settlement: the month before"},
    {"THibaEllForm", -1, Nyit::Elozo, false, "the data check: the month before, unless handed one"},
    {"THonapValForm", -1, Nyit::Elozo, false, ELOZO_HO},
    {"TJHOform", -1, Nyit::Elozo, false, ELOZO_HO},
    {"TJovJarForm", -1, Nyit::Elozo, false, ELOZO_HO},
    {"TMHVUform", -1, Nyit::Elozo, false, "the transfer list: the month before"},
    {"TMunkaugyiForm", -1, Nyit::Elozo, false, ELOZO_HO},
    {"TAesJform", 0, Nyit::Januar, false, "a table of the whole year: January to December"},
    {"TAesJform", 1, Nyit::December, false, "a table of the whole year: January to December"},
    {"TLedolgOraForm", 0, Nyit::Januar, false, "a table of the whole year: January to December"},
    {"TLedolgOraForm", 1, Nyit::December, false, "a table of the whole year: January to December"},
    {"TFTform", 0, Nyit::Januar, false, "a table from January to the working date's month"},
    {"THonapBeForm", 0, Nyit::Januar, false, "a table from January to the working date's month"},
    {"THMItarForm", -1, Nyit::Januar, false, "the stored working-time browser opens at January"},
    {"TAdathibaJavForm", -1, Nyit::Semmi, false, "a repair: the clerk names the month first"},
    {"TBJlistaForm", -1, Nyit::Semmi, false, VALASSZON},
    {"THaviTenyUtalasForm", -1, Nyit::Semmi, false, VALASSZON},
    {"THaviZarasForm", -1, Nyit::Semmi, false, "closing a month: the clerk names it first"},
    {"TKIVAform", -1, Nyit::Semmi, false, VALASSZON},
    {"TJCSform", -1, Nyit::Semmi, true, "the code exchange keeps the months last chosen"},
    {"TEFtablaForm", -1, Nyit::Semmi, false, "the month counts only for the monthly table"},
    {"TEvesStatForm", -1, Nyit::Semmi, false, "a period chooser: the whole year first"},
    {"TWyqkonForm", -1, Nyit::Semmi, true,
     "the menu command hands it the month before; opened bare it keeps the last"},
    {"TJVlapForm", -1, Nyit::Semmi, false,
     "the relationship's allowance period: the record's months, not a working month"},
};

const Szabaly* szabaly(const Valaszto& v) {
    for (const Szabaly& sz : SZABALYOK)
        if (v.urlap == sz.urlap && (sz.sorszam < 0 || sz.sorszam == v.sorszam)) return &sz;
    return nullptr;
}

std::string sor(const Valaszto& v) {
    return "\n  " + v.urlap + " \"" + v.ablak + "\" #" + std::to_string(v.sorszam) + ": \"" +
           ss(v.szoveg) + "\"";
}

TEST_F(AdatTeszt, EveryMonthChooserOpensAtTheWorkingDatesMonth) {
    cegEv();
    MaiDatum = "2025.04.15";
    setFixedNow(DateTime{2026, 12, 16, 9, 5, 7});
    RegisztraltFoform f(ui.get());
    urlapEvAdatokkal();

    const std::vector<Valaszto> elso = mindenValaszto(f.foform(), true);
    const std::vector<Valaszto> masodik = mindenValaszto(f.foform(), false);

    std::string nyitas, megtartas;
    for (const Valaszto& v : elso) {
        const Szabaly* sz = szabaly(v);
        const Nyit n = sz ? sz->nyit : Nyit::Mai;
        const bool jo = n == Nyit::Semmi ? !honapNeve(v.szoveg) : v.szoveg == nyitSzoveg(n);
        if (!jo) nyitas += sor(v);
    }
    for (const Valaszto& v : masodik) {
        const Szabaly* sz = szabaly(v);
        QString vart;
        for (const Valaszto& e : elso)
            if (e.urlap == v.urlap && e.ablak == v.ablak && e.sorszam == v.sorszam) vart = e.szoveg;
        if (sz && sz->megtartja) vart = QString::fromUtf8(HONAP_VALASZTO[2]);
        if (v.szoveg != vart) megtartas += sor(v) + " (first \"" + ss(vart) + "\" expected)";
    }
    EXPECT_GT(elso.size(), 30u) << "the month choosers were not found";
    EXPECT_EQ(elso.size(), masodik.size());
    EXPECT_TRUE(nyitas.empty()) << "month choosers that open elsewhere:" << nyitas;
    EXPECT_TRUE(megtartas.empty())
        << "month choosers that do not open again as they should:" << megtartas;
}

}  // namespace
}  // namespace lbx::test
