#include "shell/update/Frissitolista.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdint>
#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/net/Http.h"
#include "platform/Alaphelyzet.h"

namespace lbx {
namespace {

std::function<bool()>& offlineTeszt() {
    static std::function<bool()> t;
    return t;
}

bool rendszerOffline() {
    ifaddrs* lista = nullptr;
    if (::getifaddrs(&lista) != 0) return false;
    bool van = false;
    for (ifaddrs* i = lista; i && !van; i = i->ifa_next)
        van = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
              !(i->ifa_flags & IFF_LOOPBACK);
    ::freeifaddrs(lista);
    return !van;
}

}  // namespace

int FrissitoSzerverSorszam() {
    SERVCONFfile.assign(pathJoin({ProgramKonyvtar, "SERVCONF.DTA"}));
    SERVCONFnyitas();
    std::vector<char> rek(SERVCONFfile.recordSize(), 0);
    if (SERVCONFfile.count() > 0) SERVCONFfile.read(rek.data());
    SERVCONFfile.close();
    std::int32_t szerver = 0;
    std::memcpy(&szerver, rek.data(), sizeof szerver);
    return szerver;
}

namespace {

// The installation setting of the chosen update server.
const char* szerverKulcs() {
    static const char* kulcsok[] = {setting::FrissitoSzerver1, setting::FrissitoSzerver2,
                                    setting::FrissitoSzerver3};
    int s = FrissitoSzerverSorszam();
    if (s < 0 || s > 2) s = 0;
    return kulcsok[s];
}

}  // namespace

std::string FrissitoSzerverCim() { return installSettings().get(szerverKulcs()); }

bool ListaBetoltesHTTP() {
    const char* kulcs = szerverKulcs();
    std::string alap = installSettings().get(kulcs);
    if (Levag(alap).empty()) {
        ui().message(std::string("Nincs beállítva frissítési szerver: a TELEPITES.TXT ") + kulcs +
                     " beállítása üres. Kérje a forgalmazótól a frissítési szerver címét!");
        return false;
    }
    while (!alap.empty() && alap.back() == '/') alap.pop_back();
    for (const char* nev : {VERZIOLISTA, FAJLLISTA}) {
        std::string cim = alap + "/" + nev;
        std::string cel = pathJoin({ProgramKonyvtar, nev});
        std::string hiba;
        HttpHiba fajta = HttpHiba::Nincs;
        HttpBeallitas b;
        b.maxBajt = LISTA_MAX_BAJT;
        if (!HttpLetoltes(cim, cel, hiba, b, &fajta)) {
            if (fajta == HttpHiba::TulNagy)
                ui().message("A frissítési lista (" + cim +
                             ") nagyobb 1 MB-nál; nem töltöttem le, a korábbi megmaradt.");
            else
                ui().message("HTTP hiba: " + cim + " " + cel);
            return false;
        }
    }
    return true;
}

bool GepOffline() { return offlineTeszt() ? offlineTeszt()() : rendszerOffline(); }

void offlineTesztBeallitas(std::function<bool()> teszt) { offlineTeszt() = std::move(teszt); }

namespace {
const AlaphelyzetResz frissitolistaAlaphelyzet(Reteg::shell, "offline teszt",
                                               [] { offlineTeszt() = {}; });
}  // namespace

}  // namespace lbx
