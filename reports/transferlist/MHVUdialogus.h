// The transfer-list dialog's logic on its values: the defaults of a showing,
// the EFO dates that follow the month, the check that keeps them inside it
// and the rules by which the options enable and clear each other.
#pragma once

#include <string>

#include "shell/registry/szerzodes/MHVUform.h"

namespace lbx {

using szerzodes::MHVUertekek;

// The month a showing proposes: the one before the working date's, January
// in January.
int MHVUalapHonap();

// The values of a showing for month `honap` (FormActivate): no filters, the
// empty transfer day, leavers and the rounding on, nothing else ticked,
// every option enabled, the EFO dates disabled and set by CBHonapChange.
MHVUertekek MHVUalapertekek(int honap);

// The EFO dates become the first and the last day of the chosen month
// (December for the prompt item).
void CBHonapChange(MHVUertekek& e);

// The check of an EFO date: outside the chosen month it shows "A dátum csak
// hónapon belül módosítható!", runs CBHonapChange and gives false.
bool MHVUdatumHonapon(MHVUertekek& e, const std::string& datum);
inline bool EEFOszKezdoExit(MHVUertekek& e) { return MHVUdatumHonapon(e, e.EEFOszKezdo); }
inline bool EEFOszZaroChange(MHVUertekek& e) { return MHVUdatumHonapon(e, e.EEFOszZaro); }

// The handlers of the tick boxes and of the work number.
void CBefoisClick(MHVUertekek& e);
void CBcsakLakossagClick(MHVUertekek& e);
void CBcsakallamiClick(MHVUertekek& e);
void CBosszMSZClick(MHVUertekek& e);
inline void EmunkaszamChange(MHVUertekek& e) { CBosszMSZClick(e); }

}  // namespace lbx
