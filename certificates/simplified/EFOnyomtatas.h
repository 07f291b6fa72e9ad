// The papers of one simplified-employment engagement (EFO) as the payroll
// list's print button leaves it: the payroll result in BJrek, the employee in
// DRrek, the relationship in JVrek with the engagement's first and last date
// in belep and kilep, the work data in JVMrek, egybeJV.dta holding that one
// relationship. Also the summary certificate of a relationship over a run of
// months, which carries its page state from call to call in one print job.
#pragma once

#include <string>

#include "certificates/common/IgazolasKeret.h"
#include "core/records/Berrekordok.h"

namespace lbx {

// The page state of the summary certificate: page number and line counter.
struct EFOlap {
    int lap = 1;
    int sor = 0;
};

// The engagement's days N (efvege - efkezd + 1); false when the stored days
// do not make an engagement inside the month (a first day below 1, a last day
// beyond the month's end or before the first day).
bool EFOnapok(const BJtype& b, int honap, int& napok);
// The same, showing "Súlyos hiba!" with the result's employee and
// relationship when the days are wrong.
bool EFOnapokEllenorzott(const BJtype& b, int honap, int& napok);
// Payment P: the base wage and the supplements of the whole engagement.
double EFOkifizetes(const BJtype& b);
// EFOora := the work data's daily hours when it is 0 and P is not.
void EFOoraAlapertek(BJtype& b);

// The Sunday that ends the week of `kezd` in the calendar of the month in
// HMIrek (the base calendar of `honap` of the open year); a week running past
// the month's end ends in the next month.
std::string HetVegeDatum(const std::string& kezd, int honap);
// The week dialog's start: of the open year and of `honap`.
bool HetiKezdetJo(const std::string& kezd, int honap);
inline constexpr const char* EFO_HET_HIBA =
    "Az évnek és a hónapnak meg kell egyeznie a korábban kiválasztott hónappal!";

// The form's documents, each one print job with its preview; nothing of a
// result with wrong days (the message is shown).
void EFOkifizetesiJegyzek(int honap);  // asks about the receipt line
void EFOigazolas(int honap);
void EFOszerzodes(int honap, const Kiallitas& k);  // asks about the supplements
// The tax data sheet, and unless JVrek.jelleg is 3 the employer's
// certificate and the maintenance-obligation sheet, one copy each.
void EFOesetiIgazolasok(int honap, const Kiallitas& k);

// The summary certificate's page header; adds 20 to l.sor.
void EFOosszesitoFejlec(EFOlap& l, const std::string& datum, const std::string& ig,
                        const std::string& tol, int vegeHo, int kezdoHo);
// The summary certificate of JVrek's relationship over months kezdoHo to
// vegeHo, engagements wholly inside tol..ig only, into the job the caller has
// begun; JOGVMUNKfile is assigned to its read copy and open. BJrek and JVMrek
// are kept; JVrek.belep and kilep are left at the last engagement's dates.
void EFOnyomtatas(int kezdoHo, int vegeHo, EFOlap& l, const std::string& tol, const std::string& ig,
                  const std::string& datum);

// The three summary buttons: the month `honap`, the year so far by the date
// of the papers, and the week kezd..vege; each a job with its preview.
void EFOhaviIgazolas(int honap, const std::string& datum);
void EFOevesIgazolas(const std::string& datum);
void EFOhetiIgazolas(const std::string& kezd, const std::string& vege, const std::string& datum);

}  // namespace lbx
