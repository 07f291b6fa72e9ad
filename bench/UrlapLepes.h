// The benchmarks that press the buttons a clerk presses: a Ui that answers
// every prompt as Enter does (EnterUi), and a form opened through the
// registry of form openers as its menu command opens it, the clerk's steps
// played on it once it is the active modal window (urlapon). The forms are
// the program's own, offscreen, with the settings they ship with.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/Meres.h"
#include "platform/Ui.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx::bench {

// Every prompt answered as Enter answers it: a message is closed, ask()
// says "Nem", askYes() "Igen", an input box and a folder choice take what
// they propose, a masked entry is left empty; a file or printer choice,
// which Enter cannot make without a name, is cancelled. The questions are
// kept with their answers.
class EnterUi final : public Ui {
  public:
    std::vector<std::string> uzenetek;
    std::vector<std::string> kerdesek;  // "<question> -> <answer>"

    void message(const std::string& t) override { uzenetek.push_back(t); }
    bool ask(const std::string& t) override {
        kerdesek.push_back(t + " -> Nem");
        return false;
    }
    bool askYes(const std::string& t) override {
        kerdesek.push_back(t + " -> Igen");
        return true;
    }
    std::optional<std::string> input(const std::string&, const std::string& prompt,
                                     const std::string& alap) override {
        kerdesek.push_back(prompt + " -> \"" + alap + "\"");
        return alap;
    }
    std::optional<std::string> secret(const std::string&, const std::string& prompt) override {
        kerdesek.push_back(prompt + " -> \"\"");
        return std::string();
    }
    std::optional<std::string> chooseFolder(const std::string& cim,
                                            const std::string& kezd) override {
        kerdesek.push_back(cim + " -> " + kezd);
        return kezd;
    }
    std::optional<std::string> chooseFile(const std::string& cim, const std::string&,
                                          const std::string&, bool) override {
        kerdesek.push_back(cim + " -> cancelled");
        return std::nullopt;
    }
    std::vector<std::string> printers() override { return {}; }
    std::string defaultPrinter() override { return {}; }
    std::optional<PrinterChoice> choosePrinter(const std::string& cim,
                                               const std::string&) override {
        kerdesek.push_back(cim + " -> cancelled");
        return std::nullopt;
    }
    void beep() override {}
    void progressStart(const std::string&, int) override {}
    void progressStep(int) override {}
    void progressFinish() override {}
};

// Opens the form `nev` through the registry with the fields `mezok`, as the
// menu opens it, and plays `lepesek` on it as soon as it is the active modal
// window; the steps end by closing it. The run stops when nobody opens the
// form, when it is no `Urlap`, or when it is still open `idokorlatMs` after
// the steps (a step that left it waiting).
template <class Urlap>
void urlapon(const std::string& nev, const std::map<std::string, std::string>& mezok,
             const std::function<void(Urlap&)>& lepesek, int idokorlatMs = 10000) {
    bool latta = false, lejart = false;
    QTimer figyelo;
    figyelo.setInterval(0);
    QTimer orszem;
    orszem.setSingleShot(true);
    QObject::connect(&orszem, &QTimer::timeout, [&] {
        lejart = true;
        for (int i = 0; i < 20 && QApplication::activeModalWidget(); ++i)
            QApplication::activeModalWidget()->close();
    });
    QObject::connect(&figyelo, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        figyelo.stop();
        auto* f = qobject_cast<Urlap*>(w);
        if (!f) {
            w->close();
            return;
        }
        latta = true;
        lepesek(*f);
        orszem.start(idokorlatMs);
    });
    figyelo.start();
    const UrlapValasz v = UrlapMegnyitas(nev, mezok);
    figyelo.stop();
    orszem.stop();
    if (!v.megnyilt) elteres(nev + " has no opener in the registry");
    if (!latta) elteres(nev + " did not open as the form the benchmark drives");
    if (lejart) elteres(nev + " stayed open after the clerk's steps");
}

}  // namespace lbx::bench
