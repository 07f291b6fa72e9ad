// The two lists of the list progress window ("Lista készítése folyamatban"):
// the proportional service-time list and the maintenance-obligation list.
// Each writes the whole print file and ends the print job; the menu command
// that runs it shows the preview. The window's task text (Feladat) is set
// through ListaKeszFeladat, its bar (Csik) is the Ui port's progress.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/records/Mezok.h"

namespace lbx {

struct BJtype;
struct DRtype;
struct JVMtype;
struct JVtype;

// The task text of the window; the form installs where it is shown.
void ListaKeszFeladat(const std::string& szoveg);
const std::string& listaKeszFeladat();
void setListaKeszFeladatKijelzo(std::function<void(const std::string&)> kijelzo);

// One relationship of the proportional service-time list, as computed.
struct AranyosSor {
    Integer ssz = 0;
    Integer jvssz = 0;
    std::string nev;
    std::string belep;
    std::string kilep;
    Integer mido = 0;  // working-time kind of the work data valid at year end
    int napok = 0;
    double alap = 0;
    double minimum = 0;
    bool kihagy = false;  // kinds 47 and 48, and relationships outside the year
};

// A row's relationship part: the name (dr nullptr: missing employee), the
// working-time kind of jvm, the days within the open year, or kihagy.
AranyosSor aranyosSorKezdete(const JVtype& jv, const DRtype* dr, const JVMtype& jvm);
// A normal result of the month matched by a working-time record counting
// kod10 days of code 10: its base, and the minimum wage for the days in the
// relationship (the month's days less kod10, over 30).
void aranyosHozzaad(AranyosSor& s, int honap, const BJtype& bj, Integer kod10);

// Refreshes the read copies (the twelve months' BERJ and HMID where the data
// folder holds them, DOLGADAT, JOGVISZ, JOGVMUNK) and computes one row per
// relationship of the JOGVISZ copy in file order: each month's files are read
// once and the working-time records indexed by their keys.
std::vector<AranyosSor> AranyosSzolgalatiIdoGyujtes();
// Writes the list of the rows (ratio, service and the listing rule applied
// here) into the started print file.
void AranyosSzolgalatiIdoNyomtatas(const std::vector<AranyosSor>& sorok);
// "Arányos szolgálati idő tábla": the print job started, gathered, written and
// ended; JOGVMUNKfile is left on the data folder's JOGVMUNK.DTA.
void AranyosSzolgalatiIdo();

// "Letiltások / Tartási kötelezettségek nyilvántartása"; reszletes lists every
// deduction under its obligation and checks their sum. The history copies
// TARTKM2011/2012/2013.DTA are made afresh under the program folder's
// company-year folder (an old copy whose source has gone is removed).
void TartKotLista(bool reszletes);

}  // namespace lbx
