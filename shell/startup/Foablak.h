// What the start-up, the opening of a year and the menu show on the main
// window, kept apart from the widgets: the logic writes these fields and calls
// frissites(); the Qt main window draws itself from them. Tests read them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace lbx {

class Foablak {
  public:
    virtual ~Foablak() = default;

    std::string felirat;         // caption of the window and of ProgramCimke
    std::string datum;           // Label11: the working date
    std::string programDatum;    // Label17
    std::string forraskod;       // Label14: the source version
    std::string felhasznaloNev;  // registered user's name and address (GroupBox1)
    std::string felhasznaloCim;
    bool lokalis = false;                   // LokalisCimke visible
    bool bejelentkezve = false;             // UserNeve and LabelBej visible
    std::string kezeloNev;                  // UserNeve
    std::string cegNev;                     // KonyveltCegNev
    std::vector<std::string> evek{"2025"};  // Evvalaszto items
    int evIndex = -1;                       // selected item, -1 none
    std::map<std::string, bool> menu;       // menu component -> enabled

    bool vege = false;  // the program has been told to end

    // The fields changed: redraw.
    virtual void frissites() {}
    // Show the default printer on the printer button.
    virtual void nyomtatoKiiras() {}
    // End the program at once (no further question).
    virtual void programVege() { vege = true; }
};

// The main window in use (a plain one until the program installs its own).
Foablak& foablak();
void foablakBeallitas(Foablak* f);  // nullptr = back to the plain one

}  // namespace lbx
