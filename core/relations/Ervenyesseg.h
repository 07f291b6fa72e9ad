// Validity tests of an employee's bank account and fund memberships, used by
// the transfer lists, and the choice of the pay-table file of a relationship
// kind.
#pragma once

#include <string>

#include "core/records/Kotelezettseg.h"

namespace lbx {

// Assigns BERDfile (closed first) to the data folder's pay table
// BT<nn><EvSzam>.DTA of the kind. A kind without a pay table is reported
// (naming the kind of JVrek) and gets BT00. Opening is left to the caller.
void BertablaFileBeallitas(int jelleg);
// The two digits nn of a kind's pay table; empty for a kind without one.
std::string BertablaSzam(int jelleg);

// True when `ellenoriz` is off, or the date lies within the validity of the
// bank account in DBrek (blank bounds are open; whole date texts compared).
bool BankszamlaErvenyes(const std::string& datum, bool ellenoriz);
// The same test of any account record.
bool BankszamlaErvenyes(const DBtype& db, const std::string& datum);

// Month text "yyyy.mm" and pay-item code. True when the membership in EGPrek
// (NYPrek) covers the month and the code has a payment: codes starting with
// 3202 (2202) by the employee's percentage or amount, 3203 (2203) by the
// employer's.
bool EgeszsegpenztarJogcimJar(const std::string& honap, const std::string& kod);
bool NyugdijpenztarJogcimJar(const std::string& honap, const std::string& kod);

}  // namespace lbx
