// The remembered target folder of the posting file (see WyqUtvonal.h).
#include "shell/menu/WyqUtvonal.h"

#include <cstdio>

#include "core/files/Globalis.h"
#include "platform/Paths.h"

namespace lbx {

std::string WyqUtvonalBeolvasas() {
    std::string c = szintKonyvtar(Szint::C);
    std::string sor;
    std::string f = findPath(pathJoin({c, "WyqUTV.TXT"}));
    FILE* in = std::fopen(f.c_str(), "rb");
    if (!in) return c + "/";
    char buf[1024];
    if (std::fgets(buf, sizeof buf, in)) sor = buf;
    std::fclose(in);
    while (!sor.empty() && (sor.back() == '\n' || sor.back() == '\r')) sor.pop_back();
    return sor;
}

}  // namespace lbx
