// The monthly closing (THaviZarasForm): the closing date zdatum of every open
// computation of the month's BERJ<mm>.DTA becomes the working date; in the
// developer environment a month can be reopened. Closing is enabled only by
// a passing run of the stored-data check for the month chosen.
#pragma once

namespace lbx::havizaras {

// Stamps every open computation of month 1-12 with MaiDatum ("A zárás
// megtörtént."); computations closed before keep their date.
void HaviZaras(int honap);
// Clears the closing date of every computation of the month ("A feloldás
// megtörtént.").
void HaviFeloldas(int honap);

// The check button: the stored-data check for the month; true when it
// passed (closing enabled), otherwise "Hibát találtam. Így a művelet nem
// folytatható." has been shown.
bool EllenorzesGombClick(int honap);
// The closing button: the questions, then the closing (or, in the developer
// environment, the reopening).
void ZarasGombClick(int honap);

}  // namespace lbx::havizaras
