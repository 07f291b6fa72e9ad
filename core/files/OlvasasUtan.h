// Test seam of the read-modify-writes of the shared files: a routine that
// reads a record or a file and then writes it calls the hook, with its own
// name, between its read and its write (inside the lock that covers both),
// so that a test can let another workstation act in that window.
#pragma once

namespace lbx {

using RutinOlvasasUtanHorog = void (*)(const char* rutin);
// None by default; the reset puts none back.
extern RutinOlvasasUtanHorog rutinOlvasasUtan;

inline void olvasasUtanJelzes(const char* rutin) {
    if (rutinOlvasasUtan) rutinOlvasasUtan(rutin);
}

}  // namespace lbx
