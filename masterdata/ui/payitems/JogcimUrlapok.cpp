/*
 * Creates two dialogs under the given parent and registers openers for them, along with commands
 * that run a function without opening a dialog here. An opener called without the show flag sets
 * at most the form's fields and returns the untouched answer; with the flag it runs the dialog or
 * the command and fills the answer in. The dialogs are kept and reused, so field values last from
 * one opening to the next. The lambdas hold raw pointers to them, so the dialogs must live as long
 * as the openers can be called.
 */
#include "masterdata/ui/payitems/JogcimUrlapok.h"

#include "masterdata/payitems/JRlista.h"
#include "masterdata/payitems/JogcimKonvertalas.h"
#include "masterdata/ui/payitems/BertablaForm.h"
#include "masterdata/ui/payitems/JRform.h"
#include "masterdata/ui/payitems/JRlapForm.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/JRlapForm.h"
#include "shell/registry/szerzodes/JogcimRekKonvertalas.h"

#include <QPushButton>

namespace lbx {

void jogcimUrlapokRegisztralasa(QWidget* szulo) {
    auto* jr = new TJRform(szulo);
    auto* bt = new TBertablaForm(szulo);
    // "melyiket": the mode; "ok" 1 editing, 0 chooser. Mode 2 shows the wage
    // table of JVMrek with JVrek and DRrek current.
    urlapNyitoRegisztralas("TJRform", [jr](const UrlapKeres& k) {
        UrlapValasz v;
        jr->melyiket = keresEgesz(k, "melyiket", jr->melyiket);
        jr->ok = keresEgesz(k, "ok", 1) != 0;
        if (!k.mutat) return v;
        // Taken before exec, because the chooser reports its result in the same ok field. An
        // editing call answers true however the form closes; a chooser call started with ok 0
        // answers true only if the form has set ok by then.
        const bool szerkeszto = jr->ok;
        if (!szerkeszto) jr->ok = false;
        jr->exec();
        v.ok = szerkeszto || jr->ok;
        v.mezok["ok"] = jr->ok ? "1" : "0";
        return v;
    });
    urlapNyitoRegisztralas("TJRform.CegesNyitas", [](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        CegesNyitas();
        v.ok = true;
        return v;
    });
    urlapNyitoRegisztralas("TJRform.ElozoeviIdegennyelvuBeallMasolas", [](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        ElozoeviIdegennyelvuBeallMasolas();
        v.ok = true;
        return v;
    });
    // The sheet on its own, showing JRrek; saving only when asked for.
    urlapNyitoRegisztralas<szerzodes::JRlapForm>(
        [jr](const szerzodes::JRlapForm::Be& be, bool mutat) {
            SzerzodesValasz<szerzodes::JRlapForm> v;
            TJRlapForm* lap = jr->JRlapForm;
            lap->melyiket = be.melyiket;
            lap->pozicio = be.pozicio;
            if (!mutat) return v;
            v.megnyilt = true;
            // Cleared because the sheet object is reused: a save from an earlier opening would
            // otherwise be reported again.
            lap->valtozott = false;
            lap->RogzitesGomb->setEnabled(be.rogzitheto);
            lap->exec();
            // The sheet also belongs to jr, so a button disabled for this opening must not stay
            // disabled for the next.
            lap->RogzitesGomb->setEnabled(true);
            v.ok = lap->valtozott;
            return v;
        });
    // The previous-year converter the developer environment's year opening
    // makes the central list with (a step without a window).
    urlapNyitoRegisztralas<szerzodes::JogcimRekKonvertalas>(
        [](const szerzodes::JogcimRekKonvertalas::Be& be, bool mutat) {
            SzerzodesValasz<szerzodes::JogcimRekKonvertalas> v;
            if (!mutat || be.rek == nullptr) return v;
            JogcimRekKonvertalas(*be.rek, *be.rek, false);
            v.megnyilt = v.ok = true;
            return v;
        });
    urlapNyitoRegisztralas("TBertablaForm", [bt](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        bt->exec();
        v.ok = true;
        return v;
    });
}

}  // namespace lbx
