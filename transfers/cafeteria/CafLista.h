// The cafeteria transfer list of a month ("Cafeteria utalás lista"): one line
// per cafeteria pay-item row (codes 8503, 8504 and 8505, the last only while
// the company's setting keeps it on the list) with the employee, the card
// account the amount goes to and the amount.
#pragma once

namespace lbx {

// What the list's form holds.
struct CafListaErtekek {
    int CBhonap = 0;            // 0 "Válasszon!", 1-12 the month
    bool CBelvalaszto = false;  // an empty line between employees
};

// Makes the list (the print file, then the preview); nothing without a month.
// The month's pay-item rows are copied to BERDMUNKA.DTA of the program
// folder's year and put in order in memory: employee, relationship, work
// data, serial, pay code.
void CafListaKeszites(const CafListaErtekek& p);

// The page header and the page end; `margo` leads every line of the table.
void CafListaFejlec(int& lap, int& sorok, const char* margo);
void CafListaLapVege(int& lap, int& sorok, const char* margo);

}  // namespace lbx
