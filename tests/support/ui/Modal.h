// Modal dialogs in form tests: the steps run from a timer once the dialog's
// own event loop is running; a guard closes every modal window after a time
// limit and fails the test, so a test never hangs on a dialog.
#pragma once

#include <Qt>
#include <functional>

class QWidget;

namespace lbx::test {

// Calls `megnyitas` (which shows a dialog modally and returns its result)
// and plays `lepesek` once the dialog is the active modal window.
int modalFuttatas(const std::function<int()>& megnyitas, const std::function<void()>& lepesek,
                  int idokorlatMs = 5000);
// The next modal dialog that opens while the current step runs gets `lepesek`.
void kovetkezoModal(const std::function<void()>& lepesek);

// A click in the middle of a widget through the window system (as a clerk
// clicks): a window that a modal window blocks does not get it.
void ablakKattintas(QWidget* w);

// While it lives, an error that leaves an event handler is passed over, as
// the program's own handler shows it and goes on (a walk over every form
// meets forms that need what its company year lacks); otherwise such an
// error fails the test it comes in (the form tests' main).
class KezeloHibakAtengedese {
  public:
    KezeloHibakAtengedese();
    ~KezeloHibakAtengedese();
    KezeloHibakAtengedese(const KezeloHibakAtengedese&) = delete;
    KezeloHibakAtengedese& operator=(const KezeloHibakAtengedese&) = delete;
};
bool kezeloHibakAtengedve();

// Key presses to a widget, one event per character (non-ASCII letters too).
void gepeles(QWidget* w, const char* utf8);
void billentyu(QWidget* w, int key, bool shift = false);

// A key pressed and let go as a clerk types it: through the window system to
// the window of `w`, which gets it in its focused control (its shortcuts and
// Alt+letters first).
void ablakBillentyu(QWidget* w, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier);

}  // namespace lbx::test
