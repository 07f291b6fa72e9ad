// Steps that other parts of the program provide and that are wired in as they
// arrive. Until then each has the default written beside it; tests may set
// them.
#pragma once

#include <functional>
#include <string>

struct JRtype;

namespace lbx::fuggo {

// The rights check of the operator file (operator, company code, right).
// Default: granted, as for an operator without any rights record.
extern std::function<bool(int kezelo, int ceg, int jog)> KezeloJogEllenorzes;
// The open company's code (cegkod of the chosen register record); default 0.
extern std::function<int()> NyitottCegKod;
// The open company's name (the chosen register record); default empty.
extern std::function<std::string()> NyitottCegNev;
// Number of active operators in the operator file; default 0.
extern std::function<int()> AktivKezelok;
// The open company's tax number; default empty.
extern std::function<std::string()> NyitottCegAdoszam;
// One usage-log entry; default: nothing is written.
extern std::function<void(const std::string& szoveg)> HNiras;
// Sorts the pay-item list assigned to BERDfile by code; default: left as it is.
extern std::function<void()> JogcimRendezes;
// Converts a previous-year pay-item record; default: none (the central list of
// the developer environment is then not made from last year's).
extern std::function<void(JRtype&)> JogcimRekKonvertalas;
// Refreshes the read copy of a data file under the program folder; default: nothing.
extern std::function<void(const std::string& fajl)> FileHelyire;
// Begins / ends a print job (the print file emptied / closed); default: nothing.
extern std::function<void()> NyomtatasKezdes;
extern std::function<void()> NyomtatasVege;

void alaphelyzet();  // back to the defaults

}  // namespace lbx::fuggo
