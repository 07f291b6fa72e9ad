// The year to open, kept per company and computer in PC\KMCfile25.dta.
#include <sys/stat.h>

#include <cerrno>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/records/Mezok.h"
#include "platform/Paths.h"
#include "shell/open/Megnyitas.h"
#include "shell/startup/Foablak.h"
#include "shell/startup/Munkadir.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

namespace {

lbx::RecordFile KMCfile(sizeof(Szoveg<4>));

constexpr const char* KIADAS_EVE = "2025";

void evRekordIras(lbx::RecordFile& f) {
    Szoveg<4> ev{};
    ev.set(KIADAS_EVE);
    f.write(&ev);
}

// A year is four digits; anything else stored (it names the year folder)
// counts as the edition's year.
std::string evSzamRendben(const std::string& ev) {
    if (ev.size() != 4) return KIADAS_EVE;
    for (char c : ev)
        if (c < '0' || c > '9') return KIADAS_EVE;
    return ev;
}

}  // namespace

std::string ProgramCegKonyvtar() { return pathJoin({ProgramKonyvtar, CegKonyvtar}); }

void KonyvtarBiztositas(const std::string& konyvtar) {
    if (KonyvtarBelepheto(konyvtar)) return;
    if (::mkdir(normalizePath(konyvtar).c_str(), 0755) != 0 && errno != EEXIST)
        throw IOError(ioResultFromErrno(errno), konyvtar);
}

void KMCfileKezeles() {
    KMCfile.assign(lbx::pathJoin({lbx::ProgramCegKonyvtar(), lbx::EV_FAJL}));
    lbx::IOEredmeny eredmeny{};
    lbx::nyitasProtokoll(KMCfile, eredmeny, evRekordIras);
    // A year file left empty is given the edition's year like a missing one.
    KMCfile.exclusively([] {
        if (KMCfile.count() == 0) evRekordIras(KMCfile);
    });
}

void EvvalasztoBeallitas() {
    KMCfileKezeles();
    Szoveg<4> ev{};
    KMCfile.seek(0);
    KMCfile.read(&ev);
    KMCfile.close();
    EvSzam = evSzamRendben(ev.get());

    lbx::Foablak& f = lbx::foablak();
    int i = f.evIndex < 0 ? 0 : f.evIndex;
    while (i < static_cast<int>(f.evek.size()) && f.evek[i] != EvSzam) ++i;
    f.evIndex = i < static_cast<int>(f.evek.size()) ? i : -1;
    f.frissites();
}

namespace {
const AlaphelyzetResz evvalasztoAlaphelyzet(Reteg::shell, "evvalaszto fajl",
                                            [] { KMCfile.assign({}); });
}  // namespace

}  // namespace lbx
