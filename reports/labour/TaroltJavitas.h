// The repairs of the stored payroll files of a company year: the data check
// of one month (results and item rows whose key is incomplete) and the
// year-wide clean-up of the records whose work data, relationship or employee
// no longer exists. Both decide in memory and change a month file only
// through the locked compaction: the removed records are appended to the
// month's deletion log (TBRJ, TBRD, THMI<mm>.DTA) first, then the month file
// is replaced in one step under its lock, so another workstation's write is
// kept and a crash leaves the old or the new file.
#pragma once

#include <optional>
#include <string>

namespace lbx {

// The data check of month `honap` (1-12): the number of payroll results whose
// employee, relationship or work-data number is 0. With `javit` they and the
// item rows of an incomplete key go to the deletion logs (the rows are not
// counted); without it nothing is moved (a missing month file or log is
// created empty).
int AdatEllenorzes(int honap, bool javit);
// The closing report of the data check.
std::string AdatEllenorzesUzenet(int hibas, bool javit);
// The data check behind the browser's button: "Javíthatom automatikusan az
// adatbázist?" and, on Yes, "Készítsünk előtte egy biztonsági mentést?" (Yes
// shows the backup form first); then the check and its report.
void AdatEllenorzesKerdesekkel(int honap);

// What the clean-up removed.
struct HianyzoJVtorlesEredmeny {
    int munkaido = 0;    // working-time records
    int osszesito = 0;   // payroll results
    int reszletezo = 0;  // item rows
};

// The clean-up of the twelve months of the open year, without questions;
// `lepes` (when given) hears the month done, 1-12.
HianyzoJVtorlesEredmeny HianyzoJVtorlesFuttatas(void (*lepes)(int honap) = nullptr);
// "Végeztünk. Törölve ..." with the three counters.
std::string HianyzoJVtorlesUzenet(const HianyzoJVtorlesEredmeny& e);
// The clean-up behind the permission code, with its progress ("Folyamatban")
// and closing report; nullopt when the code was refused (nothing changed).
std::optional<HianyzoJVtorlesEredmeny> HianyzoJVtorles();

}  // namespace lbx
