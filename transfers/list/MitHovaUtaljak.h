// The transfer list of a month ("what to transfer where"): the state
// obligations of the transfer table with the sole traders' part, the
// payments to health and voluntary pension funds, the deductions passed on
// to beneficiaries and the net pay to the employees' retail accounts, into
// the print file and, beside it, the feed files of UtalasFeed.h.
//
// Every source file is read once and indexed (UtalasListaForras.h); where
// several records share a key, the first in file order answers. The progress bar moves through the
// four payee passes (bases 20, 40, 60 and 80).
#pragma once

#include <string>

#include "shell/registry/szerzodes/MHVUform.h"

namespace lbx {

class UtalasListaForras;
using szerzodes::MHVUertekek;

// One run for the whole company (munkaszam empty) or one work number. The
// caller has begun the print job, opened the feed files and refreshed the
// read copies; `lap` is the page in progress and moves on with every page
// break. False when the month of the transfer table could not be built: the
// run stops there (nothing listed, dolgozoutalas.dta left empty).
bool MitHovaUtaljak(const MHVUertekek& e, const std::string& munkaszam,
                    const std::string& iranyitoszam, int honap, int& lap);
// The same with the look-ups answered by `forras` (UtalasListaForras.h).
bool MitHovaUtaljak(const MHVUertekek& e, const std::string& munkaszam,
                    const std::string& iranyitoszam, int honap, int& lap,
                    UtalasListaForras& forras);

// The page header of the list; adds its lines to `sor`.
void UtalasListaFejlec(const MHVUertekek& e, int& lap, int& sor, const std::string& munkaszam);

}  // namespace lbx
