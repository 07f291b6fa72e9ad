// The two reports of the pay-item summary dialog (TJHOform): the list of the
// month's stored payrolls ("Rögzített számfejtések") and the monthly summary
// of the pay items ("Jogcímek havi összesítése", from the collection in
// MUNKA.DTA). Both refuse month 0 and end with the preview (RiportFutas).
#pragma once

#include <string>

namespace lbx {

// What TJHOform holds.
struct JHOertekek {
    int CBHonap = 1;           // 0 "Válasszon hónapot!", 1-12 the months
    std::string ENyomtDatum;   // print date, printed as typed
    std::string EIRSZ;         // workplace postal-code filter
    std::string EMSZ;          // work-number filter (empty in split mode)
    bool CBmszbontva = false;  // split by work number
};

// The dialog's values on every showing: the month before the working date's
// (January stays January), the working date as print date, no filters, no
// split.
JHOertekek JHOalapertekek();

// "Rögzített számfejtések": BERJ<mm>.DTA of the data folder sorted by number
// first, one line per stored result at normal pitch; reads only CBHonap.
void BerszamfejtesekOsszListaja(const JHOertekek& p);

// "Jogcímek havi összesítése": the read copies refreshed, the collection run
// (once, or once per work number of MSZAMOK.DTA in split mode), then one
// line per record of MUNKA.DTA at elite pitch.
void JogcimHaviOsszesito(const JHOertekek& p);

}  // namespace lbx
