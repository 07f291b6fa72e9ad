/*
 * Carries out the main window's commands for changing company and operator. The hooks open the
 * forms and report back, while the result itself travels through shared globals: ZorqYrek and
 * CegKonyvtar for the company, KezeloKod, KezeloNev and ULSTrek for the operator. The rights check
 * therefore has to come after the form has closed, and a refused choice has to be undone by hand.
 * A refused login ends the program through programBefejezes.
 */
#include "shell/CegKezeloValtas.h"

#include "core/files/Globalis.h"
#include "core/gates/Kapuk.h"
#include "platform/Ui.h"
#include "shell/HasznalatiNaplo.h"
#include "shell/ShellHorgok.h"
#include "core/text/Szovegek.h"
#include "shell/ShellSzoveg.h"
#include "shell/ceg/ZorqY.h"
#include "shell/kezelo/Kezelok.h"

namespace lbx {

namespace {

std::string felirat() { return horgok().ablakFelirat ? horgok().ablakFelirat() : std::string(); }

void kezeloKiiras() {
    if (horgok().kezeloNevKiiras) horgok().kezeloNevKiiras(KezeloNev);
}

}  // namespace

void Knyveltcgmveletek1Click() {
    const ZorqYtype elozo = ZorqYrek;
    bool hozzafer = false;
    // Asks again after a refused company until one is allowed or the form is cancelled. An empty
    // hook ends the loop at once.
    while (horgok().cegValasztas && horgok().cegValasztas()) {
        if (KezeloJogEllenorzes(KezeloKod, ZorqYrek.cegkod, 0)) {
            hozzafer = true;
            break;
        }
        lbx::ui().message("Sajnos Ön nem fér hozzá ehhez a céghez.");
    }
    // Entering a company overwrites ZorqYrek, even one then refused, so the earlier record is put
    // back. The folder and the caption are then rebuilt from whichever record stands.
    if (!hozzafer) ZorqYrek = elozo;
    CegKonyvtar = Levag(ZorqYrek.konyvt.get());
    if (horgok().konyveltCegNev) horgok().konyveltCegNev(ZorqYrek.nev.get());
    if (!hozzafer) return;
    if (!horgok().megnyitas || !horgok().megnyitas()) return;
    if (!FejlesztoiKornyezet() && horgok().mentesEsedekes && horgok().mentesEsedekes() &&
        horgok().mentesFigyelmeztetes)
        horgok().mentesFigyelmeztetes();
}

void Msikkezelbejelentlezse1Click() {
    if (horgok().kezeloValasztas) horgok().kezeloValasztas(1);
    kezeloKiiras();
    if (KezeloKod == 0 || KezeloKod > lbx::RENDSZER_KEZELO) {
        lbx::naploBejegyzes("Sikertelen belépési kísérlet - " + felirat());
        lbx::programBefejezes();
        // programBefejezes comes back when its hooks do or are empty, so the return keeps a
        // refused operator out of the steps below.
        return;
    }
    if (KezeloKod == lbx::ELFELEJTETT_JELSZO_KEZELO) {
        // The forgotten-password entry reaches the operator administration only.
        lbx::naploBejegyzes("Biztonsági jelszóval belépés - " + felirat());
        if (horgok().kezeloBeallitas) horgok().kezeloBeallitas();
        lbx::programBefejezes();
        return;
    }
    lbx::naploBejegyzes("Belépés a rendszerbe - " + felirat());
    if (!KezeloJogEllenorzes(KezeloKod, ZorqYrek.cegkod, 0)) {
        lbx::ui().message(
            "Ön nem fér hozzá az aktuális céghez. Kérem, lépjen be újra a rendszerbe!");
        lbx::naploBejegyzes("Sikertelen hozzáférési kísérlet: " + Levag(ZorqYrek.nev.get()));
        lbx::programBefejezes();
    }
}

void Sajtjelszmdostsa1Click() {
    if (horgok().kezeloValasztas) horgok().kezeloValasztas(3);
}

void Kezelkbelltsa1Click() {
    // The administration may leave another record in the global ULSTrek, so the operator's own is
    // kept and put back.
    const ULSTtype sajat = ULSTrek;
    lbx::naploBejegyzes("Belépés a kezelők táblájába");
    if (horgok().kezeloBeallitas) horgok().kezeloBeallitas();
    ULSTrek = sajat;
}

}  // namespace lbx
