#include "shell/startup/Kapcsolok.h"

#include "shell/startup/MesterJelszo.h"
#include "shell/startup/Programadatok.h"

namespace lbx {

namespace {

void hasznalat(std::ostream& ki) {
    ki << "Használat: Lonbrix2025 [kapcsoló]\n"
          "A programot a programmappájában kell indítani (LONBRIX_HOME, vagy ~/Lonbrix).\n"
          "\n"
          "Kapcsolók:\n"
          "  "
       << MESTERJELSZO_KAPCSOLO
       << "  a mesterjelszó beállítása a terminálon, ablak nélkül\n"
          "  "
       << VERZIO_KAPCSOLO
       << "       a program verziója\n"
          "  "
       << SUGO_KAPCSOLO << "          ez a leírás\n";
}

}  // namespace

std::string VerzioSor(const std::string& programFajl) {
    const std::string datum = FajlDatum(programFajl).value_or(PROGRAM_DATUM_ALAP);
    return std::string(TERMEKNEV) + " " + HelyiVerzio(datum) + " verzió (" + FORRASKOD_VERZIO + ")";
}

std::optional<int> TerminalKapcsolo(const std::vector<std::string>& args,
                                    const std::string& programFajl, std::ostream& ki) {
    for (const std::string& a : args) {
        if (a == SUGO_KAPCSOLO) {
            hasznalat(ki);
            return 0;
        }
        if (a == VERZIO_KAPCSOLO) {
            ki << VerzioSor(programFajl) << "\n";
            return 0;
        }
        if (a == MESTERJELSZO_KAPCSOLO) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace lbx
