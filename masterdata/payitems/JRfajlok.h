// The files of the pay-item lists: the central list and the default tables in
// the data folder, the company list, the wage table and the blocked list of
// the open company year; reading a whole list file (created empty when it is
// missing) and the code helpers the lists and the sheet share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/Berrekordok.h"

namespace lbx {

// D\JOGC<ev>.DTA and D\BT<nn><ev>.DTA (nn two digits); ev defaults to EvSzam.
std::string kozpontiJogcimFajl(const std::string& ev = {});
std::string alapBertablaFajl(int nn, const std::string& ev = {});
// Y\JOGC<EvSzam>.DTA; the company list of another year in its own year folder.
std::string cegesJogcimFajl(const std::string& ev = {});

// Every record of a pay-item file, the file created empty when missing.
std::vector<JRtype> jogcimFajlOlvasas(const std::string& utvonal);

// A code as stored: cut or blank-padded to eight characters.
std::string kod8(std::string_view kod);
// The stored code of a record, as text of eight characters.
inline std::string rekKod(const JRtype& r) { return kod8(r.kod.get()); }
// A heading line: its name begins with "\".
bool fejsorJogcim(const JRtype& r);
// A date field holds a date: neither empty nor the empty mask.
bool kitoltottDatum(const Datum& d);

}  // namespace lbx
