// Shared patterns of the menu commands: show a form, a report after its
// dialog, a maintenance job; and the command groups of the menu.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "core/files/RecordFile.h"
#include "shell/menu/Parancsok.h"
#include "shell/registry/UrlapNyitok.h"

namespace lbx::parancs {

using Mezok = std::map<std::string, std::string>;
using Tabla = std::map<std::string, Parancs>;

inline UrlapValasz mutat(const std::string& urlap, Mezok mezok = {}) {
    return UrlapMegnyitas(urlap, std::move(mezok));
}

// Shows the dialog; when it closes with OK, runs report `jelentes` of the
// report host with the named fields of the dialog. True when the report ran.
bool jelentes(const std::string& dialogus, const std::string& jelentes, Mezok elotte = {},
              std::initializer_list<const char*> atadott = {});

// Maintenance job k of TVegyesForm.
void karbantartas(int mit);

// The relationship chooser (TJVvalForm) with its filter; true when one was chosen.
bool jogviszonyValasztas(int szures = 0);

// The month files of the open year (tag + mm + ".DTA") opened once each,
// created when missing, and their read copies refreshed.
void haviFajlok(std::initializer_list<std::pair<RecordFile*, const char*>> fajlok);

std::string yy();               // last two digits of EvSzam
std::string elozoEv();          // EvSzam - 1
std::string szam(long long n);  // a number as a field value
std::string jelzo(bool b);      // "1" / "0"

void torzsadatParancsok(Tabla& t);
void haviParancsok(Tabla& t);
void lekerdezesParancsok(Tabla& t);
void kiegeszitoBeallitasParancsok(Tabla& t);
void segitsegParancsok(Tabla& t);
void jogviszonyParancsok(Tabla& t);

}  // namespace lbx::parancs
