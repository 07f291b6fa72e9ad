/*
 * Fetches the update lists from the chosen server into the program folder and hands the file list
 * on once its signature verifies. The number stored in SERVCONF.DTA picks an installation setting,
 * and that setting holds the base address for the downloads. Downloading and verifying meet only
 * in the program folder: the check reads whatever lies there, whichever download left it. The
 * offline test sits in a replaceable function shared by the query, its setter and the reset at the
 * end.
 */
#include "shell/update/Frissitolista.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "platform/Alairas.h"
#include "platform/Alaphelyzet.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/net/Http.h"
#include "shell/net/Tanusitvany.h"

namespace lbx {
namespace {

std::function<bool()>& offlineTeszt() {
    static std::function<bool()> t;
    return t;
}

bool fajlBajtok(const std::string& utvonal, std::string& ki) {
    // Binary, because the signature covers the exact bytes of the list.
    std::ifstream be(findPath(utvonal), std::ios::binary);
    if (!be) return false;
    std::ostringstream s;
    s << be.rdbuf();
    ki = s.str();
    return true;
}

bool rendszerOffline() {
    ifaddrs* lista = nullptr;
    // A failed query counts as online, so the caller goes on to the download, which reports its
    // own error.
    if (::getifaddrs(&lista) != 0) return false;
    bool van = false;
    // An interface may carry no address at all, hence the null test before its flags count.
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
    // The zero-filled buffer makes an empty file yield server 0. A record must hold at least four
    // bytes, since the index is copied from its start.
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
    // A stored 3 or -1 falls back to the first server, which keeps the array access in range.
    if (s < 0 || s > 2) s = 0;
    return kulcsok[s];
}

}  // namespace

std::string FrissitoSzerverCim() { return installSettings().get(szerverKulcs()); }

// Searching backwards from position 0 can match only at the very start; capital letters in the
// scheme do not match.
bool FrissitoCimRendben(const std::string& alap) { return alap.rfind("https://", 0) == 0; }

bool ListaBetoltesHTTP() {
    const char* kulcs = szerverKulcs();
    std::string alap = installSettings().get(kulcs);
    if (Levag(alap).empty()) {
        ui().message(std::string("Nincs beállítva frissítési szerver: a TELEPITES.TXT ") + kulcs +
                     " beállítása üres. Kérje a forgalmazótól a frissítési szerver címét!");
        return false;
    }
    if (!FrissitoCimRendben(alap)) {
        ui().message("A frissítési szerver címe (" + alap +
                     ") nem https:// kezdetű: frissítés csak titkosított kapcsolaton tölthető "
                     "le. Javítsa a TELEPITES.TXT " +
                     kulcs + " beállítását!");
        return false;
    }
    while (!alap.empty() && alap.back() == '/') alap.pop_back();
    // Every list is fetched, also after a failed one; the first failure is told.
    bool mind = true;
    for (const char* nev : {VERZIOLISTA, FAJLLISTA, FAJLLISTA_ALAIRAS}) {
        std::string cim = alap + "/" + nev;
        std::string cel = pathJoin({ProgramKonyvtar, nev});
        std::string hiba;
        HttpHiba fajta = HttpHiba::Nincs;
        HttpBeallitas b;
        b.maxBajt = LISTA_MAX_BAJT;
        b.caFajl = TovabbiCAfajl();
        if (HttpLetoltes(cim, cel, hiba, b, &fajta)) continue;
        if (mind) {
            if (fajta == HttpHiba::TulNagy)
                ui().message("A frissítési lista (" + cim +
                             ") nagyobb 1 MB-nál; nem töltöttem le, a korábbi megmaradt.");
            else
                ui().message("HTTP hiba: " + cim + " " + cel);
        }
        // Doubles as the "already told" flag, so it is cleared after the message: if the first two
        // lists fail and the signature arrives, one message appears and the result is false.
        mind = false;
    }
    return mind;
}

bool HitelesFajllista(std::string& tartalom) {
    tartalom.clear();
    std::string lista, alairas;
    if (!fajlBajtok(pathJoin({ProgramKonyvtar, FAJLLISTA}), lista) ||
        !fajlBajtok(pathJoin({ProgramKonyvtar, FAJLLISTA_ALAIRAS}), alairas))
        return false;
    if (!Ed25519Ellenorzes(installSettings().get(setting::FrissitoKulcs), lista, alairas))
        return false;
    // The caller gets the very bytes that were verified, not a second reading of the file.
    tartalom = std::move(lista);
    return true;
}

bool GepOffline() { return offlineTeszt() ? offlineTeszt()() : rendszerOffline(); }

void offlineTesztBeallitas(std::function<bool()> teszt) { offlineTeszt() = std::move(teszt); }

namespace {
const AlaphelyzetResz frissitolistaAlaphelyzet(Reteg::shell, "offline teszt",
                                               [] { offlineTeszt() = {}; });
}  // namespace

}  // namespace lbx
