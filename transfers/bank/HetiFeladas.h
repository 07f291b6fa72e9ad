// The weekly wage advances paid by bank transfer: the feed bankexpf.txt of
// the company folder built from HETIBER.DTA for the payment dates of a
// period (one "[LAKOSSAGI]" section), the list "Feladás bank programnak" in
// the print file, and the GIRO batch written from that feed.
//
// A payment counts when its date lies from the first to the last day of the
// period (both included), its relationship and employee exist and its
// transferred amount is not 0. A relationship barred from bank transfers
// (banktilt) sends nothing. The amount, in whole forints, is shared among
// the employee's accounts valid on the last day of the payment's month as
// the monthly retail transfers share the net pay (SzamlakraBontas); each
// share that is not 0 gives one feed line and one list line.
#pragma once

#include <string>

#include "transfers/bank/BankExpVezerlok.h"

namespace lbx {

// The weekly writer (CBbank 1, 2 or 3 of the weekly mode): the debit account
// and the dates checked first, the output folder made, the feed and the list
// of EKezd..EVege built, then the GIRO batch of the feed's retail lines
// (when CBlakossagi is checked) without site code and with the end mark, and
// the question whether to show the list. A refused batch writes no batch file.
void HetiFeladasOTP(BankExpVezerlok& v);

// The feed and the list of the period kezd..vege (texts yyyy.mm.dd). The
// read copies are refreshed first; the print file is rewritten and closed
// again (no preview). Gives the number of transfer lines written.
int HetiFeedEpites(const std::string& kezd, const std::string& vege);

// Lines of the page header of the weekly list.
inline constexpr int HETI_FEJLEC_SOROK = 5;

}  // namespace lbx
