// The periodic certificates of simplified employment ("Időszaki EFO
// nyomtatás"): the results of simplified employment whose run of days meets
// an interval of the open year, one list line per employee, relationship and
// work data; for each checked line a certificate of every day worked with
// month subtotals and period totals, then the control table of the checked
// relationships.
//
// The results are kept in memory in the order of the quicksort on the key
// employee number (5 digits) + relationship number (2) + work-data number
// (2) + first day of the run; the form holds them between the load and the
// print run.
#pragma once

#include <string>
#include <vector>

#include "certificates/simplified/EFOnyomtatas.h"
#include "core/records/Berrekordok.h"

namespace lbx::efoidoszak {

// The form's dates as typed (yyyy.mm.dd).
struct EFOidoszakiBeallitas {
    std::string EKezd;
    std::string EVege;
    std::string EDatum;
};

// What a load leaves for the print run: the selected results with ervkezd and
// ervvege set to the first and last date of their run, and the list lines.
struct EFOidoszakiLista {
    std::vector<BJtype> rekordok;
    std::vector<std::string> sorok;
};

// The activation's files: the read copies of the master files, and every
// month's BERJ<mm>.DTA made where missing with its read copy refreshed.
void MasolatFrissites();

// The sort key of a result.
std::string BjmunkaKulcs(const BJtype& b);

// "Betöltés": the results of the months of EKezd to EVege (each clamped to
// 1-12) whose run meets the interval (a run that only overlaps is taken
// whole), sorted, and a line per triple of a known employee.
EFOidoszakiLista ListaBetoltes(const std::string& EKezd, const std::string& EVege);

// One certificate for the list line `sor`, continuing the page state l; the
// page ends with the certificate.
void IdoszakiEFOnyomtatas(EFOlap& l, const std::string& datum, const std::string& kezd,
                          const std::string& vege, const std::string& sor,
                          const std::vector<BJtype>& rekordok);
// The control table: a row for each triple a checked line carries, running
// totals on every page.
void EFOkontrollTabla(const std::string& datum, const std::string& kezd, const std::string& vege,
                      const std::vector<BJtype>& rekordok,
                      const std::vector<std::string>& jeloltek);

// "Nyomtatás": the certificates of the checked lines, then the control table,
// in one print job with its preview (portrait).
void EFOigNyomt(const EFOidoszakiLista& lista, const std::vector<std::string>& jeloltek,
                const EFOidoszakiBeallitas& b);

}  // namespace lbx::efoidoszak
