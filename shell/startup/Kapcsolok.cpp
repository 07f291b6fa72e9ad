#include "shell/startup/Kapcsolok.h"

#include <algorithm>
#include <string_view>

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

// The toolkit's common options, which it takes off the command line itself;
// those in the first list take the next argument as their value.
constexpr std::string_view ERTEKES_ELEMKESZLET_KAPCSOLOK[] = {
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-display",         "-geometry",           "-style",         "-stylesheet",
};
constexpr std::string_view ELEMKESZLET_KAPCSOLOK[] = {"-reverse", "-widgetcount"};
// Written with "=" and the value in one argument.
constexpr std::string_view EGYBEIRT_ELEMKESZLET_KAPCSOLOK[] = {
    "-style=", "-stylesheet=", "-qmljsdebugger=", "-dialogs=", "-fontengine="};

template <std::size_t N>
bool benne(const std::string_view (&lista)[N], std::string_view a) {
    return std::find(std::begin(lista), std::end(lista), a) != std::end(lista);
}

// The first argument the program does not take; nullopt when it knows them all.
std::optional<std::string> ismeretlen(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == SUGO_KAPCSOLO || a == VERZIO_KAPCSOLO || a == MESTERJELSZO_KAPCSOLO) continue;
        if (benne(ELEMKESZLET_KAPCSOLOK, a)) continue;
        if (benne(ERTEKES_ELEMKESZLET_KAPCSOLOK, a) && i + 1 < args.size()) {
            ++i;
            continue;
        }
        if (std::any_of(std::begin(EGYBEIRT_ELEMKESZLET_KAPCSOLOK),
                        std::end(EGYBEIRT_ELEMKESZLET_KAPCSOLOK),
                        [&](std::string_view k) { return a.rfind(k, 0) == 0; }))
            continue;
        return a;
    }
    return std::nullopt;
}

}  // namespace

std::string VerzioSor(const std::string& programFajl) {
    const std::string datum = FajlDatum(programFajl).value_or(PROGRAM_DATUM_ALAP);
    return std::string(TERMEKNEV) + " " + HelyiVerzio(datum) + " verzió (" + FORRASKOD_VERZIO + ")";
}

std::optional<int> TerminalKapcsolo(const std::vector<std::string>& args,
                                    const std::string& programFajl, std::ostream& ki,
                                    std::ostream& hiba) {
    if (auto a = ismeretlen(args)) {
        hiba << "Ismeretlen kapcsoló: " << *a << "\n\n";
        hasznalat(hiba);
        return HIBAS_KAPCSOLO_KOD;
    }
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
