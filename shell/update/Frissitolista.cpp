#include "shell/update/Frissitolista.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdint>
#include <cstring>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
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

std::string FrissitoSzerverCim() {
    static const char* kulcsok[] = {setting::FrissitoSzerver1, setting::FrissitoSzerver2,
                                    setting::FrissitoSzerver3};
    int s = FrissitoSzerverSorszam();
    if (s < 0 || s > 2) s = 0;
    return installSettings().get(kulcsok[s]);
}

bool ListaBetoltesHTTP() {
    std::string alap = FrissitoSzerverCim();
    while (!alap.empty() && alap.back() == '/') alap.pop_back();
    for (const char* nev : {VERZIOLISTA, FAJLLISTA}) {
        std::string cim = alap + "/" + nev;
        std::string cel = pathJoin({ProgramKonyvtar, nev});
        std::string hiba;
        if (!HttpLetoltes(cim, cel, hiba)) {
            ui().message("HTTP hiba: " + cim + " " + cel);
            return false;
        }
    }
    return true;
}

bool GepOffline() { return offlineTeszt() ? offlineTeszt()() : rendszerOffline(); }

void offlineTesztBeallitas(std::function<bool()> teszt) { offlineTeszt() = std::move(teszt); }

namespace {
const AlaphelyzetResz alaphelyzet(Reteg::shell, "offline teszt", [] {
    offlineTeszt() = {};
});
}  // namespace

}  // namespace lbx
