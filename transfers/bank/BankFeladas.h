// The monthly batch writers of the bank export: the collection that rebuilds
// the feed through the transfer list (BankLegyujtes), the GIRO writer
// (FeladasOTP) with its siblings for K&H WEB Electra and Budapest Bank, and
// the Raiffeisen conversion (RaifKonv). Each writer reads the form's controls
// (BankExpVezerlok), takes the feed's sections by their boxes, writes the
// batch through BankKotegIras and asks whether to show the printed list.
#pragma once

#include <string>

#include "transfers/bank/BankExpVezerlok.h"

namespace lbx {

// The collection: the read copies the transfer list reads refreshed, the
// output folder made, the transfer-list values of MHVUalapertekek(month)
// set as the bank export needs them (both "Csak" boxes off, CBhokozi and
// CBezerft on, the month's EFO dates, EUtalasNap = the value date), the
// transfer list run into the print file (not shown) and the feed files, and
// the feed copied to bankexpf_lista.txt beside dolgozoutalas.dta. False when
// the transfer list stopped (no batch then).
bool BankLegyujtes(const BankExpVezerlok& v);

// bankexpf_lista.txt of the program folder: the feed of the last collection.
std::string bankexpfListaUtvonal();

// UtvonalEllenorzes: a folder that does not exist is created (one level); a
// failure is an I/O error.
void UtvonalEllenorzes(const std::string& mappa);

// The GIRO writer: true once the batch is written and the closing question
// answered (the form's Raiffeisen steps follow only then).
bool FeladasOTP(BankExpVezerlok& v);
// The K&H WEB Electra batch (no end mark) and the Budapest Bank one; the
// same result.
bool KHwebElectra(BankExpVezerlok& v);
bool FeladasBudapestBank(BankExpVezerlok& v);

// Source copied line by line into Dest (beside, renamed into place), every
// line holding the end mark (code 26) left out; then Source is erased.
void RaifKonv(const std::string& Source, const std::string& Dest);
// The Raiffeisen REX copy: Source byte for byte into Dest (beside, renamed
// into place); a missing Source copies nothing.
void RaifMasolat(const std::string& Source, const std::string& Dest);

// Whether the open installation sends the tax and contribution section as
// state items (setting NAVtetelUgyfelKodok).
bool bankNAVvaltozat();

inline constexpr const char* BANK_KESZ = "Az export elkészült. Adatfájl: ";

}  // namespace lbx
