// The leave summary table ("Dolgozók szabadság felhasználása"): one line per
// legal relationship with leave entitlement, with the carry-over, the
// statutory base, the age and child extras, the other extras, the year's
// prorated total, the days taken in a month range, the days paid off and the
// remaining days.
#pragma once

#include "reports/labour/MunkaugyiDialogusok.h"

namespace lbx {

// The relationship kinds without leave entitlement (members, entrepreneurs,
// contracts, health-insurance benefit, simplified employment, rental).
bool szabadsagNelkuliJelleg(int jelleg);

// The report over THonapBeForm's values: months CBhoKezd-CBhoVege, the
// postal-code filter EMHirsz, leavers with CBkilepettis.
void DolgSzabLista(const HonapBeErtekek& p);

}  // namespace lbx
