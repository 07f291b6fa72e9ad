// The shares of the bank accounts (see SzamlakraBontas.h).
#include "reports/collect/SzamlakraBontas.h"

#include <algorithm>

#include "core/text/Szovegek.h"

namespace lbx {

// Walks the accounts once with a running sum of the shares given out, so the order of the accounts
// decides which is cut when the net runs out: with 100 to share, fixed 70 and then 50 % give 70
// and 30.
std::vector<double> SzamlakraBontas(double netto, const std::vector<DBtype>& szamlak) {
    std::vector<double> reszek;
    reszek.reserve(szamlak.size());
    double eddig = 0;
    for (const DBtype& db : szamlak) {
        double x = db.szaz != 0 ? Kerekit(0, netto * db.szaz / 100) : Kerekit(0, db.fixft);
        x = std::min(x, std::max(0.0, netto - eddig));
        reszek.push_back(x);
        eddig += x;
    }
    return reszek;
}

}  // namespace lbx
