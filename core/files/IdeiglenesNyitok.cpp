// Openers of the one-record settings files whose layouts are not in place
// yet: they create the file holding one all-zero record. Each moves to the
// file of its layout when that layout lands.
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"

namespace {
void nullRekorddal(lbx::RecordFile& f, int& result) {
    std::vector<char> zero(f.recordSize(), 0);
    lbx::nyitasAlapRekorddal(
        f, result, [] {}, zero.data());
}
}  // namespace

void NYCONFnyitas() { nullRekorddal(NYCONFfile, IOHiba); }
