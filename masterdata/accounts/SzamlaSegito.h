// Pieces shared by the account and fund lists of an employee: the files of
// the company year and of the program folder, the one-step compaction, the
// deletion logs, the masks of empty account fields and the number texts of
// the sheets.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/records/RekordSegito.h"

namespace lbx {

// <data folder>\<company>\<year>\nev.
std::string evFajl(const std::string& nev);
// <program folder>\<company>\nev; the folder is created when missing.
std::string munkaFajl(const std::string& nev);

// Opens the assigned file by the open-or-create protocol.
void szamlaNyitas(RecordFile& f);

// Every record of the file (opened and closed here).
template <class T>
std::vector<T> fajlRekordjai(RecordFile& f) {
    szamlaNyitas(f);
    std::vector<T> recs = f.readAll<T>();
    f.close();
    return recs;
}

// Removes record n: the later records move one place down and the file is
// one record shorter, written in one step. False when n is no record.
bool rekordKivetel(RecordFile& f, std::int64_t n);
// Appends a deleted record to its log (opened by the open-or-create protocol).
void naploba(const std::string& utvonal, const void* rekord, std::size_t meret);

// Removes the record a list line showed (`mutatott`), found again by its
// identity (`azonos`, see mutatottHelye) under the file's exclusive lock,
// never by the line's record number; under the same lock it goes to the log
// `naplo` first (none: empty). The record removed; nullopt when no record has
// that identity any more (nothing changed).
template <class T, class Azonos>
std::optional<T> mutatottKivetele(RecordFile& f, const T& mutatott, Azonos&& azonos,
                                  const std::string& naplo) {
    szamlaNyitas(f);
    std::optional<T> kivett;
    {
        RecordFile::Lock zar(f);
        std::vector<T> recs = f.readAll<T>();
        const std::int64_t hely = mutatottHelye(recs, mutatott, azonos);
        if (hely >= 0) {
            kivett = recs[static_cast<std::size_t>(hely)];
            if (!naplo.empty()) naploba(naplo, &*kivett, sizeof(T));
            recs.erase(recs.begin() + hely);
            f.replaceAll(recs);
        }
    }
    f.close();
    return kivett;
}

// A masked field with nothing typed in: only blanks and the mask's
// separators ("-", ".") or nothing at all.
bool uresMaszk(std::string_view szoveg);
// A number typed by the operator: SzamBeolvas and the number conversion; a
// text that is no number counts as 0.
double szamMezo(std::string_view szoveg);
// The general float-to-text conversion: shortest form, "," as decimal mark,
// no grouping ("100", "12,5", "0").
std::string szamSzoveg(double x);

}  // namespace lbx
