/*
 * Reads and checks the two typed days, collecting one message for each that fails.
 */
#include "core/lists/NapParbeszed.h"

#include "core/text/Szovegek.h"

namespace lbx {

int NapBeolvas(std::string_view szoveg) {
    long long n = 0;
    if (!EgeszSzam(SzamBeolvas(szoveg), n)) return 0;
    // The limit is applied before narrowing to int, so a huge number cannot wrap into 1..31.
    return n < -1000 || n > 1000 ? 0 : static_cast<int>(n);
}

bool NapErvenyes(int nap) { return nap >= 1 && nap <= 31; }

std::vector<std::string> TPhibak(std::string_view kezdo, std::string_view zaro) {
    std::vector<std::string> h;
    if (!NapErvenyes(NapBeolvas(kezdo))) h.emplace_back("Értelmetlen a kezdő nap megadása!");
    if (!NapErvenyes(NapBeolvas(zaro))) h.emplace_back("Értelmetlen a záró nap megadása!");
    return h;
}

}  // namespace lbx
