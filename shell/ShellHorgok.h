// The points where the shell's logic reaches the main window, the start-up
// and the forms. The main window fills them when it is built; tests fill them
// with fakes. An empty hook does nothing (a question hook answers "no",
// a form hook reports "closed without a result").
//
// These stay beside the registry of form openers: they bind the shell's own
// logic to the shell's own main window and start-up (one subsystem, no call
// forward), most of them are not forms at all (the main window's caption,
// the lock file, the end of the program), and the ones that show a form
// open it through the registry (startup/Horgok.cpp). A later subsystem
// reaches forms through the registry, never through a hook.
#pragma once

#include <functional>
#include <string>

namespace lbx {

struct ShellHorgok {
    // Forms shown modally.
    std::function<bool()> cegValasztas;            // TZorqY; its `ok`
    std::function<void(int mit)> kezeloValasztas;  // TKezeloValForm with `mit`
    std::function<void()> kezeloBeallitas;         // TKezeloForm
    // Opening the company's year (Megnyitas); its `vegzett`.
    std::function<bool()> megnyitas;
    // Backup reminder: is a backup overdue (TMentFigyForm.NemOK), and show it.
    std::function<bool()> mentesEsedekes;
    std::function<void()> mentesFigyelmeztetes;
    // Lock file removal (FutasJelzoTorles) and the end of the program.
    std::function<void()> futasJelzoTorles;
    std::function<void()> programVege;
    // The main window: its caption, the open company's name (KonyveltCegNev)
    // and the logged-in operator's name (UserNeve with LabelBej).
    std::function<std::string()> ablakFelirat;
    std::function<void(const std::string&)> konyveltCegNev;
    std::function<void(const std::string&)> kezeloNevKiiras;
    // The help text window showing a help file.
    std::function<void(const std::string&)> sugo;
};

ShellHorgok& horgok();

// Ends the program the way every path out of the start-up does: the lock
// file is removed first, then the program ends.
void programBefejezes();

}  // namespace lbx
