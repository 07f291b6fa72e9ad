/*
 * Opens registered forms by name and passes their windows to a callback, closing each afterwards.
 * An opener may block in a window's modal loop, so the looking is done by a timer that fires
 * inside that loop, and closing the window is what lets the opener return. A second timer closes
 * leftovers, and a last pass takes windows still showing once the opener is back.
 */
#include "tests/app/ui/UrlapBejaras.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <iostream>

#include "app/ui/Regisztralas.h"
#include "platform/Ui.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/ui/Foform.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {

namespace {
// Popups such as menus and tooltips are top-level widgets too, but they are not handed over.
bool ablak(QWidget* w) { return qobject_cast<QDialog*>(w) || w->inherits("QMainWindow"); }
}  // namespace

void urlapAblakainakBejarasa(TFoform& foform, const std::string& urlap,
                             const std::function<void(QWidget*, std::set<QWidget*>&)>& nezes,
                             const std::function<void(QWidget*)>& zaras,
                             const UrlapBejarasMod& mod) {
    const bool nyomkovetes = std::getenv("LBX_URLAP_NYOMKOVETES") != nullptr;
    std::set<QWidget*> latott;
    const int alap = QThread::currentThread()->loopLevel();
    bool fut = false;
    auto vizsgalat = [&](bool vegul) {
        // A tick delivered by processEvents() leaves the loop level unchanged, while exec() raises
        // it, say from 0 to 1. The final pass runs back at the base level, so it must skip this
        // test.
        if (mod.sajatHurokban && !vegul && QThread::currentThread()->loopLevel() <= alap) return;
        if (fut && mod.kozbenNyiltZarasa) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &foform && w->isVisible() && !latott.count(w) && ablak(w)) zaras(w);
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == &foform || !w->isVisible() || latott.count(w) || !ablak(w)) continue;
            // Marked before `nezes`, which may process events: a nested tick would otherwise take
            // this same window as a new one.
            latott.insert(w);
            fut = true;
            nezes(w, latott);
            fut = false;
            zaras(w);
        }
    };
    QTimer figyelo;
    figyelo.setInterval(10);
    QObject::connect(&figyelo, &QTimer::timeout, [&] { vizsgalat(false); });
    int korok = 0;
    QTimer orszem;
    orszem.setInterval(100);
    QObject::connect(&orszem, &QTimer::timeout, [&] {
        // Ticks count from the start of the opening and are not reset per window: 50 rounds give
        // the whole form about 5 s.
        if (++korok < mod.turelemKorok) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &foform && w->isVisible()) zaras(w);
    });
    figyelo.start();
    orszem.start();
    if (nyomkovetes) std::cerr << urlap << std::endl;
    KezeloHibakAtengedese hibakAtengedve;
    try {
        UrlapMegnyitas(UrlapKeres{urlap, {}, true});
    } catch (const std::exception& hiba) {
        if (nyomkovetes) std::cerr << "  " << hiba.what() << std::endl;
    }
    QApplication::processEvents();
    vizsgalat(true);
    figyelo.stop();
    orszem.stop();
}

RegisztraltFoform::RegisztraltFoform(Ui* utana) : utana_(utana) {
    setUi(&valaszok);
    foform_ = std::make_unique<TFoform>();
    UrlapokRegisztralasa(*foform_);
}

RegisztraltFoform::~RegisztraltFoform() {
    urlapNyitokTorlese();
    // The registration was given this window, so the registry is emptied first; `valaszok` still
    // answers prompts raised while the window is destroyed.
    foform_.reset();
    setUi(utana_);
}

void ablakZarasKerdesNelkul(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w))
        d->QDialog::done(QDialog::Rejected);
    else
        w->close();
}

void mindenUrlapLapjainakBejarasa(TFoform& foform,
                                  const std::function<void(QWidget*, const std::string&)>& nezes,
                                  const std::function<bool(QDialog*)>& lapKell) {
    UrlapBejarasMod mod;
    mod.sajatHurokban = false;
    mod.kozbenNyiltZarasa = true;
    mod.turelemKorok = 100;
    for (const std::string& urlap : urlapNyitoNevek()) {
        if (urlap.find('.') != std::string::npos) continue;  // a step without a window
        auto ablakEsLapjai = [&](QWidget* ablak, std::set<QWidget*>& latott) {
            nezes(ablak, urlap);
            for (QDialog* lap : ablak->findChildren<QDialog*>()) {
                if (lap->window() != lap || lap->isVisible() || latott.count(lap) || !lapKell(lap))
                    continue;
                // `fut` is set here, so a tick during processEvents() would close the sheet if it
                // were not yet marked as seen.
                latott.insert(lap);
                lap->show();
                QApplication::processEvents();
                nezes(lap, urlap + ">" + lap->metaObject()->className());
                ablakZarasKerdesNelkul(lap);
            }
        };
        urlapAblakainakBejarasa(foform, urlap, ablakEsLapjai, ablakZarasKerdesNelkul, mod);
    }
}

}  // namespace lbx::test
