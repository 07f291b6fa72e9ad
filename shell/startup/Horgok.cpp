#include "shell/startup/Horgok.h"

#include "shell/ShellHorgok.h"
#include "shell/ceg/ZorqY.h"
#include "shell/open/Megnyitas.h"
#include "shell/open/MentesFigyelo.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/startup/Foablak.h"
#include "shell/startup/FutasJelzo.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/szerzodes/HelpForm.h"
#include "shell/registry/szerzodes/KezeloValForm.h"

namespace lbx {

void ShellHorgokBeallitasa() {
    ShellHorgok& h = horgok();
    h.cegValasztas = [] { return UrlapMegnyitas("TZorqY").ok; };
    h.kezeloValasztas = [](int mit) { UrlapMegnyitas<szerzodes::KezeloValForm>({.mit = mit}); };
    h.kezeloBeallitas = [] { UrlapMegnyitas("TKezeloForm"); };
    h.megnyitas = [] {
        bool vegzett = false;
        Megnyitas(vegzett);
        return vegzett;
    };
    h.mentesEsedekes = [] { return MentesNemOK(ZorqYrek.adosz.get()); };
    h.mentesFigyelmeztetes = [] { UrlapMegnyitas("TMentFigyForm"); };
    h.futasJelzoTorles = [] { FutasJelzoTorles(); };
    h.programVege = [] { foablak().programVege(); };
    h.ablakFelirat = [] { return foablak().felirat; };
    h.konyveltCegNev = [](const std::string& nev) {
        foablak().cegNev = nev;
        foablak().frissites();
    };
    h.kezeloNevKiiras = [](const std::string& nev) {
        foablak().kezeloNev = nev;
        foablak().bejelentkezve = true;
        foablak().frissites();
    };
    h.sugo = [](const std::string& fajl) {
        UrlapMegnyitas<szerzodes::HelpForm>({.helpfilenev = fajl});
    };
}

}  // namespace lbx
