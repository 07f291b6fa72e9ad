// The activation values of the labour report dialogs (see MunkaugyiDialogusok.h).
#include "reports/labour/MunkaugyiDialogusok.h"

#include "core/files/HaviFajlok.h"

namespace lbx {

// Each dialog gets a fresh struct, so filters and boxes fall back to their defaults; only the
// boxes copied from `elozo` survive a new showing. Month fields are cut from the working date
// here, and a date without a month of 1-12 gives 0.
int munkanapHonapja(const std::string& maiDatum) {
    const int ho = szamResz(maiDatum, 5, 2);
    return ho >= 1 && ho <= 12 ? ho : 0;
}

HStatErtekek HStatAlapertekek(const std::string& maiDatum, const HStatErtekek& elozo) {
    HStatErtekek e;
    // "2024.03.15" gives 2; January gives 0 and an unusable date -1, and both end up as 1.
    const int ho = munkanapHonapja(maiDatum) - 1;
    e.CBhonap = ho < 1 ? 1 : ho;
    e.EDatum = maiDatum;
    e.CBreszletes = elozo.CBreszletes;
    e.CBkiesoTilt = elozo.CBkiesoTilt;
    return e;
}

HonapBeErtekek HonapBeAlapertekek(const std::string& maiDatum) {
    HonapBeErtekek e;
    e.CBhoVege = munkanapHonapja(maiDatum);
    return e;
}

EvesStatErtekek EvesStatAlapertekek(const EvesStatErtekek& elozo) {
    EvesStatErtekek e;
    e.CBkiesoTilt = elozo.CBkiesoTilt;
    return e;
}

FTertekek FTalapertekek(const std::string& maiDatum) {
    FTertekek e;
    e.CBhonaptol = 1;
    e.CBhonapig = munkanapHonapja(maiDatum);
    return e;
}

}  // namespace lbx
