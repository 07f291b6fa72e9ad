// Shared pieces of the obligation forms' logic: the number texts of the
// sheets, cut-and-pad of list columns, the company-folder files and their
// program-folder read copies, and deleting a record into its log.
#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/RecordFile.h"

namespace lbx {

// A Double as the sheets show it: the shortest general decimal form (up to
// 15 significant digits) with "," as the decimal mark; "0" for zero.
std::string altalanosSzam(double x);
// A typed amount: SzamBeolvas, then the number; a text that is no number is 0.
double mezoSzam(std::string_view szoveg);
// Cut to n characters, then padded on the right with blanks to n.
std::string vagTolt(std::string_view szoveg, int n);

// The company-folder file in the data folder, and its read copy in the
// company's folder under the program folder.
std::string cegFajl(const std::string& nev);
std::string cegMasolat(const std::string& nev);

// Every whole record of a company-folder file (nev may hold a sub-folder,
// "2011\\TARTKM.DTA") read from its refreshed read copy; recordSize bytes
// each. A data file that does not exist gives no records.
std::vector<char> masolatBajtok(const std::string& nev, std::size_t recordSize);
template <class T>
std::vector<T> masolatRekordok(const std::string& nev) {
    std::vector<char> b = masolatBajtok(nev, sizeof(T));
    std::vector<T> out(b.size() / sizeof(T));
    if (!out.empty()) std::memcpy(out.data(), b.data(), out.size() * sizeof(T));
    return out;
}

// Deletes the record a list line showed (`mutatott`, its bytes) from the
// open file `f`: found again under the file's exclusive lock by its identity
// (`azonos`; the very record where several share it), never by the line's
// record number; the record found goes whole to the end of the log file
// `naplo` (opened or created here), `naploSzoveg` of it to the usage log,
// and the file is replaced in one step by itself without that record, so
// every later record moves one place down. Gives the deleted record; nothing
// happens (nullopt) when no record has that identity any more.
bool naplozottTorlesBajtok(RecordFile& f, const std::vector<char>& mutatott,
                           const std::function<bool(const char*, const char*)>& azonos,
                           const std::string& naplo,
                           const std::function<std::string(const char*)>& naploSzoveg,
                           std::vector<char>& torolt);
template <class T>
std::optional<T> naplozottTorles(RecordFile& f, const std::vector<char>& mutatott,
                                 const std::function<bool(const T&, const T&)>& azonos,
                                 const std::string& naplo,
                                 const std::function<std::string(const T&)>& naploSzoveg) {
    auto rekord = [](const char* b) {
        T rek;
        std::memcpy(&rek, b, sizeof rek);
        return rek;
    };
    std::vector<char> b;
    if (mutatott.size() != sizeof(T) ||
        !naplozottTorlesBajtok(
            f, mutatott, [&](const char* a, const char* c) { return azonos(rekord(a), rekord(c)); },
            naplo, [&](const char* r) { return naploSzoveg(rekord(r)); }, b))
        return std::nullopt;
    return rekord(b.data());
}
// The bytes of a record, as a list line keeps the record it shows.
template <class T>
std::vector<char> rekordBajtjai(const T& r) {
    const char* b = reinterpret_cast<const char*>(&r);
    return std::vector<char>(b, b + sizeof(T));
}

}  // namespace lbx
