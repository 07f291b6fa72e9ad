// Tests on pay-item codes: the codes that count for a tax allowance, the base
// wage and cafeteria items, and the items with a special treatment. A code is
// the text of JRtype.kod as stored (up to eight characters, blank-padded);
// "starts with 123" means the text begins with those characters, so longer
// codes match too.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/records/Berrekordok.h"
#include "core/text/Szovegek.h"

namespace lbx {

struct CONFIGtype;

// Income that counts for the mothers-of-four, under-25 and under-30 allowances.
bool Anya4KedvezmenyJogcim(std::string_view kod);
bool SZJA25KedvezmenyJogcim(std::string_view kod);
bool SZJA30KedvezmenyJogcim(std::string_view kod);

bool AlapberJogcim(const JRtype& jr);  // base-wage items
bool KafeteriaJogcim85();              // JRrek is an accepted cafeteria item

// Items settled apart from the payslip's payout: 1803/1804 unless the base
// settings pay them with the wage or the customer code is configured for that
// (installation setting Kulszolg1803UgyfelKodok); 12206 vouchers when the
// base settings take them off the net pay.
bool Jogcim1803Kezeles(std::string_view kod);
bool Jogcim12206Kezeles(std::string_view kod);

// Items with a social contribution tax base of their own (reads CONFIGrek).
bool KulonSzochoalapJogcim(const JRtype& jr);
// The same under the given base settings.
bool KulonSzochoalapJogcim(const JRtype& jr, const CONFIGtype& config);

bool CsaladiTamogatasJogcim(std::string_view kod);  // family allowances
bool TappenzJogcim(std::string_view kod);           // sickness benefits
bool MunkaTablaJogcim1191(std::string_view kod);
bool MunkaTablaJogcim9999(std::string_view kod);
bool MunkaTablaJogcim1143(std::string_view kod);
// Social-contribution-tax allowances capped at the remaining tax base.
bool KorlatosSzochoKedvezmeny(std::string_view kod);
// Items not carried into the new year by the previous-year conversion.
bool NemAtvihetoJogcim(std::string_view kod);

// True when the code begins with one of the prefixes.
bool kodKezdete(std::string_view kod, std::initializer_list<std::string_view> elotagok);
// The code of a row, trimmed.
inline std::string kodSzoveg(const JRtype& jr) { return Levag(jr.kod.get()); }
// The name of a row, trimmed.
inline std::string nevSzoveg(const JRtype& jr) { return Levag(jr.nev.get()); }
// The code of a row begins with one of the prefixes.
inline bool kodos(const JRtype& jr, std::initializer_list<std::string_view> elotagok) {
    return kodKezdete(jr.kod.get(), elotagok);
}

}  // namespace lbx
