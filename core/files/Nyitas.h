// The open-or-create protocol every opener follows: open the assigned file;
// when it is missing create it (one-record settings files with their default
// record) and open it again; any other failure is retried a bounded number of
// times and then raised as an I/O error naming the file.
#pragma once

#include <functional>

#include "core/files/RecordFile.h"

namespace lbx {

// Attempts before an open gives up, and the pause between them (ms).
// Tests lower the pause; the reset puts the defaults back.
inline constexpr int NYITAS_KISERLETEK = 10;
inline constexpr int NYITAS_SZUNET_MS = 100;
extern int nyitasKiserletek;
extern int nyitasSzunetMs;

// result: where the I/O result of each attempt goes (IOHiba or a local).
// onCreate: called with the new, empty, open file (may write records).
void nyitasProtokoll(RecordFile& f, int& result,
                     const std::function<void(RecordFile&)>& onCreate = {});

// One-record settings file: when created, `alap` fills the buffer with its
// defaults, the buffer is written as record 0. An existing empty file stays empty.
void nyitasAlapRekorddal(RecordFile& f, int& result, const std::function<void()>& alap,
                         const void* buffer);

}  // namespace lbx
