// Opening every registered form in a form test: each window a form shows is
// handed over once, then closed; a guard closes what stays open too long.
#pragma once

#include <functional>
#include <set>
#include <string>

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

// Opens the registered form `urlap` over `foform`, hands each dialog or main
// window it shows to `nezes` once (with the windows seen so far) and closes
// it with `zaras`. A form that throws (it needs what the company year lacks)
// is passed over.
void urlapAblakainakBejarasa(TFoform& foform, const std::string& urlap,
                             const std::function<void(QWidget*, std::set<QWidget*>&)>& nezes,
                             const std::function<void(QWidget*)>& zaras,
                             const UrlapBejarasMod& mod = {});

}  // namespace lbx::test
