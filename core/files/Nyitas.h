// The open-or-create protocol every opener follows: open the assigned file;
// when it is missing create it (exclusively; one-record settings files with
// their default record) and open it again; any other failure is retried a
// bounded number of times with a pause and then raised as an I/O error naming
// the file. A file another copy holds locked is waited for in the kernel, in
// line with the other waiters, until the deadline the tries give (tries x
// (short wait + pause)); still locked then, it is the I/O error Foglalt. A
// failed open creates nothing.
#pragma once

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/files/RecordFile.h"

namespace lbx {

// Attempts before an open gives up, and the pause between them (ms).
// Tests lower the pause; the reset puts the defaults back.
inline constexpr int NYITAS_KISERLETEK = 10;
inline constexpr int NYITAS_SZUNET_MS = 100;
// The records a pass over a whole file (protokollRekordonkent) reads at once.
inline constexpr std::size_t REKORDONKENT_DARAB = 1024;
// The short wait of one try for another copy's exclusive lock (ms).
inline constexpr int NYITAS_ZAR_VARAS_MS = 100;
extern int nyitasKiserletek;
extern int nyitasSzunetMs;
// Until when an open begun now waits for another copy's exclusive lock: as
// long as the tries with their short waits and pauses take together.
std::chrono::steady_clock::time_point nyitasHatarido();

// result: where the I/O result of each attempt goes (IOHiba or a local).
// onCreate: called with the new, empty, open file (may write records); the
// file appears under its name with those records complete.
void nyitasProtokoll(RecordFile& f, IOEredmeny& result,
                     const std::function<void(RecordFile&)>& onCreate = {});

// One-record settings file: when created, `alap` fills the buffer with its
// defaults, the buffer is written as record 0. An existing empty file stays empty.
void nyitasAlapRekorddal(RecordFile& f, IOEredmeny& result, const std::function<void()>& alap,
                         const void* buffer);

// Every record of the file at `utvonal`, opened by the protocol (a missing
// file is created empty) and closed again; `result` as in nyitasProtokoll.
template <class T>
std::vector<T> protokollRekordok(const std::string& utvonal, IOEredmeny& result) {
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    nyitasProtokoll(f, result);
    std::vector<T> recs = f.readAll<T>();
    f.close();
    return recs;
}

// Opens the file at `utvonal` by the protocol (a missing file is created
// empty) and closes it again; `result` as in nyitasProtokoll.
template <class T>
void protokollNyitas(const std::string& utvonal, IOEredmeny& result) {
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    nyitasProtokoll(f, result);
    f.close();
}

// Every record of the file at `utvonal`, opened as by protokollRekordok,
// handed to `fn(rekord, sorszam, darab)` in file order (its number, the
// records the file holds), read a piece at a time: a pass over a large file
// that keeps none of it.
template <class T, class Fn>
void protokollRekordonkent(const std::string& utvonal, IOEredmeny& result, Fn&& fn) {
    static_assert(std::is_trivially_copyable_v<T>);
    RecordFile f(sizeof(T));
    f.assign(utvonal);
    nyitasProtokoll(f, result);
    T r;
    f.readInPieces(REKORDONKENT_DARAB,
                   [&](const char* b, std::size_t n, std::size_t elso, std::size_t db) {
                       for (std::size_t i = 0; i < n; ++i) {
                           std::memcpy(static_cast<void*>(&r), b + i * sizeof(T), sizeof(T));
                           fn(static_cast<const T&>(r), elso + i, db);
                       }
                   });
    f.close();
}

// Opens a file that must exist (nothing is created), retried like the
// protocol; the I/O error of the last attempt when every attempt failed.
void letezoNyitas(RecordFile& f);

// The whole records of a file that is only read (another company's folder, a
// read-only copy): opened for reading, nothing created or written; no bytes
// when the file is missing. Its shared lock is waited for as an open waits;
// another failure is retried like the protocol, then raised as the I/O error.
std::vector<char> csakOlvasottBajtok(const std::string& utvonal, std::size_t meret);
template <class T>
std::vector<T> csakOlvasottRekordok(const std::string& utvonal) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::vector<char> b = csakOlvasottBajtok(utvonal, sizeof(T));
    std::vector<T> out(b.size() / sizeof(T));
    if (!out.empty()) std::memcpy(out.data(), b.data(), out.size() * sizeof(T));
    return out;
}

}  // namespace lbx
