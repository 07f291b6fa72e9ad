// Opening every registered form in a form test: each window a form shows is
// handed over once, then closed; a guard closes what stays open too long.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "tests/support/AllandoValaszUi.h"

class QDialog;
class QWidget;
class TFoform;

namespace lbx::test {

struct UrlapBejarasMod {
    // A window is looked at only once it runs its own event loop (what a
    // window shows while it is being opened is not yet what it opens with).
    bool sajatHurokban = true;
    // Windows that open while a window is looked at (a field's own handler
    // answering a probe) are closed unseen.
    bool kozbenNyiltZarasa = false;
    // Rounds of 100 ms after which every window still open is closed.
    int turelemKorok = 50;
};

// The main window with every subsystem's forms registered, for a walk over
// them: while it lives every prompt is answered by `valaszok` (no to each
// question, each input and choice cancelled); at its end the registry is
// emptied, the window closed and `utana` is the Ui again.
class RegisztraltFoform {
  public:
    explicit RegisztraltFoform(Ui* utana);
    ~RegisztraltFoform();
    RegisztraltFoform(const RegisztraltFoform&) = delete;
    RegisztraltFoform& operator=(const RegisztraltFoform&) = delete;
    TFoform& foform() { return *foform_; }

    AllandoValaszUi valaszok{false};

  private:
    Ui* utana_;
    std::unique_ptr<TFoform> foform_;
};

// Opens the registered form `urlap` over `foform`, hands each dialog or main
// window it shows to `nezes` once (with the windows seen so far) and closes
// it with `zaras`. A form that throws (it needs what the company year lacks)
// is passed over.
void urlapAblakainakBejarasa(TFoform& foform, const std::string& urlap,
                             const std::function<void(QWidget*, std::set<QWidget*>&)>& nezes,
                             const std::function<void(QWidget*)>& zaras,
                             const UrlapBejarasMod& mod = {});

// Closes a window whatever its own closing would ask: a dialog is rejected
// past its own done(), any other window is closed.
void ablakZarasKerdesNelkul(QWidget* w);

// Walks every registered form that opens a window (a step without one is
// passed over) for a probe that works the window's fields: each window is
// handed to `nezes` with the form's name as soon as it shows, windows that
// open meanwhile (a field's own handler answering the probe) are closed
// unseen, and what stays open longer than 10 s is closed. After each window,
// every sheet it holds that is not open (a list's record sheet) and that
// `lapKell` takes is shown without its modal loop, handed to `nezes` as
// "form>SheetClass" and closed again.
void mindenUrlapLapjainakBejarasa(TFoform& foform,
                                  const std::function<void(QWidget*, const std::string&)>& nezes,
                                  const std::function<bool(QDialog*)>& lapKell);

}  // namespace lbx::test
