// "Időszaki jogcím tábla": for every pay-item code of the company year and for
// eight computed lines (sick leave, cafeteria taxes, simplified employment,
// the employees' EKHO deductions) the amounts of January to December, their
// running totals and the running totals rounded to thousands spread back
// over the months. IJTfeldolg builds the table in memory; the yearly
// pay-item workbook of the spreadsheet exports calls it for everyone and
// reads IJTtabla, IJTdarab rows.
//
// The month files are read once into memory and ordered there; the report
// never rewrites a data file or a read copy.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lbx {

struct IJThonap {
    double osszeg = 0;    // the month's amount
    double gongyolt = 0;  // running total from January through the month
    double eFt = 0;       // the month's share of the running total in thousands
};

struct IJTtype {
    std::string kod;  // pay-item code (as stored, at most 8), or a computed line's code
    std::string nev;  // name
    IJThonap honap[12];
};

// The table of the last IJTfeldolg; rows 0 .. IJTdarab - 1, ordered by code.
// The eight computed lines are always among them. It grows as the year needs.
extern std::vector<IJTtype> IJTtabla;
extern int IJTdarab;

// The codes of the computed lines.
inline constexpr const char* IJT_BETS = "BETS    ";
inline constexpr const char* IJT_EKHO_NY = "20xx Ny ";
inline constexpr const char* IJT_EKHO_NNY = "20xx NNy";

// The dialog's filter.
enum class IJTkor { Mindenki, EV, NemEV };  // RBmindenki, RBEV, RBnemEV
struct IJTszuro {
    IJTkor kor = IJTkor::Mindenki;
    std::string irszam;  // EIrszam: workplace postcode prefix, empty: no narrowing
};

// Builds IJTtabla and IJTdarab for the open year under the filter: the read
// copies of JOGVISZ, JOGVMUNK and each month's BERJ and BERD refreshed and
// read. csik, when given, receives the bar position 0-100 when it changes.
void IJTfeldolg(const IJTszuro& szuro, const std::function<void(int)>& csik = {});

// Prints rows 1 .. IJTdarab landscape (12 rows a page with 56 lines) and
// shows the preview.
void IJTnyomtatas(const IJTszuro& szuro);

// The thousands share of month m: round(total(m) / 1000) - round(total(m-1) /
// 1000), a half to the even thousand.
void IJTgongyolites(IJTtype& sor);

}  // namespace lbx
