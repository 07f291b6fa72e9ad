// "Járulék és adótábla": for a range of months, what the stored payrolls owe
// in social contribution tax, KIVA base, contributions, personal income tax,
// cafeteria taxes, separately taxed income, EKHO and the public burden of
// simplified employment, each as a base and an amount, on one page. It can be
// narrowed to intellectual or manual workers, a workplace postal code and a
// work number (every amount then taken in that work number's share of the
// month), and individual payrolls can be left out.
#pragma once

#include <string>

namespace lbx {

// What TAJTform holds.
struct AJTertekek {
    int CBkezd = 1;          // first month; 0 "Válasszon!"
    int CBvege = 1;          // last month
    int CBfoglmod = 0;       // 0 "Mindenki", 1 "Szellemi", 2 "Fizikai"
    bool CBegyediis = true;  // individual payrolls too
    std::string EIrsz;       // workplace postal-code filter (its beginning)
    std::string EMSZ;        // work-number filter (the whole work number)
};

// The values of every showing: the month before the working date's (January
// stays January) as first and last month, everyone, no filters, individual
// payrolls too.
AJTertekek AJTalapertekek();

// The social contribution tax rate printed in the first line (per cent).
inline constexpr int SZOCHO_KULCS = 13;

// Every month file made and refreshed, the KIVA collection run for a KIVA
// company whose period reaches the year, all twelve months read, the page
// printed and the preview shown. A result without its relationship is
// reported and left out, and the page then says that it is incomplete.
void AdoesJarulekTabla(const AJTertekek& p);

}  // namespace lbx
