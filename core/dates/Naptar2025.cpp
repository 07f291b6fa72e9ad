// The built-in calendar of 2025 (public holidays, moved rest and working days,
// working-day counts) and the yearly constants.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "core/dates/Datumok.h"
#include "core/files/Figyeles.h"
#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/records/Config.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"

namespace lbx {

Double BetegszabSzazalek = 0;
Double TappenzSzazalek = 0;
Double EUSzolgJarulekNapi = 0;

namespace {

struct Honap2025 {
    int elsoCella;  // the cell of day 1 (0 = Monday)
    int napok;
    int munkanap;
    int unnepnap;  // paid public holidays on weekdays
    std::vector<int> fizetettUnnep;
    std::vector<int> hetkoziPihenonap;
    std::vector<int> szombatiMunkanap;
    std::vector<int> vizsgaltUnnep;  // days whose cells the inspectors look at
};

const Honap2025 kHonapok[12] = {
    {2, 31, 22, 1, {1}, {}, {}, {1}},    {5, 28, 20, 0, {}, {}, {}, {}},
    {5, 31, 21, 0, {}, {}, {}, {15}},    {1, 30, 20, 2, {18, 21}, {}, {}, {18, 20, 21}},
    {3, 31, 21, 1, {1}, {2}, {17}, {1}}, {6, 30, 20, 1, {9}, {}, {}, {8, 9}},
    {1, 31, 23, 0, {}, {}, {}, {}},      {4, 31, 20, 1, {20}, {}, {}, {20}},
    {0, 30, 22, 0, {}, {}, {}, {}},      {2, 31, 22, 1, {23}, {24}, {18}, {23}},
    {5, 30, 20, 0, {}, {}, {}, {1}},     {0, 31, 21, 2, {25, 26}, {24}, {13}, {25, 26}},
};

const Honap2025* honap2025(int honap) {
    return honap >= 1 && honap <= 12 ? &kHonapok[honap - 1] : nullptr;
}

// The built-in default month into a reset record.
void beepitettHonap(int honap, HMItype& r) {
    const Honap2025* m = honap2025(honap);
    if (!m) return;
    r.munkanap = m->munkanap;
    for (int k = 1; k <= m->napok; ++k) r.nap[m->elsoCella + k - 1] = {k, NAP_LEDOLGOZOTT};
    for (int het = 0; het < 6; ++het) {
        HMInap& szombat = r.nap[7 * het + 5];
        HMInap& vasarnap = r.nap[7 * het + 6];
        bool mindig = het >= 1 && het <= 3;
        if (mindig || szombat.nap != 0) szombat.kod = NAP_MUNKASZUNETI;
        if (mindig || het == 0 || vasarnap.nap != 0) vasarnap.kod = NAP_MUNKASZUNETI;
    }
    auto jelol = [&](const std::vector<int>& napok, Integer kod) {
        for (int nap : napok) r.nap[m->elsoCella + nap - 1].kod = kod;
    };
    jelol(m->fizetettUnnep, NAP_FIZETETT_UNNEP);
    jelol(m->hetkoziPihenonap, NAP_MUNKASZUNETI);
    jelol(m->szombatiMunkanap, NAP_LEDOLGOZOTT);
}

// A company without default months of its own has no ALAPHM files, and the
// name looked up without regard to case reads the whole folder at every
// computation. A miss is remembered with the stamps of the folder and
// believed while they stay the same: a file added, removed or renamed in it
// changes them. A miss in a folder changed just before the lookup (within
// the stamps' resolution) is not remembered.
struct AlapHonapMappaBelyeg {
    dev_t dev = 0;
    ino_t ino = 0;
    timespec mtim{}, ctim{};
    bool operator==(const AlapHonapMappaBelyeg& o) const {
        return dev == o.dev && ino == o.ino && mtim.tv_sec == o.mtim.tv_sec &&
               mtim.tv_nsec == o.mtim.tv_nsec && ctim.tv_sec == o.ctim.tv_sec &&
               ctim.tv_nsec == o.ctim.tv_nsec;
    }
};

struct AlapHonapHiany {
    lbx::figyeles::Figyelo figyelo = 0;  // the folder's watch, if it has one
    std::uint64_t jel = 0;
    AlapHonapMappaBelyeg belyeg;  // without a watch: the folder as it was
};

std::map<std::string, AlapHonapHiany>& hianyzoAlapHonapok() {
    static std::map<std::string, AlapHonapHiany> h;
    return h;
}

const lbx::AlaphelyzetResz HianyzoAlapHonapokAlaphelyzet(lbx::Reteg::core, "alaphonap-hianyok",
                                                         [] { hianyzoAlapHonapok().clear(); });

bool alapHonapMappaBelyeg(const std::string& mappa, AlapHonapMappaBelyeg& b) {
    struct stat st {};
    if (::stat(mappa.c_str(), &st) != 0) return false;
    b = {st.st_dev, st.st_ino, st.st_mtim, st.st_ctim};
    return true;
}

// The folder changed less than 50 ms before `most`.
bool alapHonapMappaFriss(const AlapHonapMappaBelyeg& b, const timespec& most) {
    const long long ns = (static_cast<long long>(most.tv_sec) - b.ctim.tv_sec) * 1000000000LL +
                         (most.tv_nsec - b.ctim.tv_nsec);
    return ns < 50000000LL;
}

// The company's own default month: the first record of ALAPHM<mm>.DTA of the
// company year, when the file opens. A file found missing is not looked for
// again while its folder stays as it was: on a local file system while the
// folder's watch reports no name made, removed or renamed; elsewhere while the
// folder's times stay, once they are older than their granularity.
void cegesHonap(int honap, HMItype& r) {
    char nev[16];
    std::snprintf(nev, sizeof nev, "ALAPHM%02d.DTA", honap);
    const std::string ut = lbx::szintUtvonal(lbx::Szint::Y, nev);
    const std::string mappa = lbx::folderOf(ut);
    std::map<std::string, AlapHonapHiany>& hianyzok = hianyzoAlapHonapok();
    if (auto it = hianyzok.find(ut); it != hianyzok.end()) {
        const AlapHonapHiany& h = it->second;
        if (h.figyelo != 0) {
            if (lbx::figyeles::valtozasok(h.figyelo) == h.jel) return;
        } else {
            AlapHonapMappaBelyeg b;
            if (alapHonapMappaBelyeg(mappa, b) && h.belyeg == b) return;
        }
        hianyzok.erase(it);
    }
    AlapHonapHiany h;
    h.figyelo = lbx::figyeles::mappa(mappa);
    h.jel = lbx::figyeles::valtozasok(h.figyelo);
    timespec most{};
    bool vanBelyeg = false;
    if (h.figyelo == 0) {
        ::clock_gettime(CLOCK_REALTIME, &most);
        vanBelyeg = alapHonapMappaBelyeg(mappa, h.belyeg);
    }
    lbx::RecordFile f(sizeof(HMItype));
    f.assign(ut);
    const lbx::IOEredmeny nyitas = f.tryOpen();
    if (nyitas == lbx::IOEredmeny::NincsFajl &&
        (h.figyelo != 0 || (vanBelyeg && !alapHonapMappaFriss(h.belyeg, most))))
        hianyzok[ut] = h;
    if (nyitas != lbx::IOEredmeny::Rendben) return;
    HMItype beolvasott;
    f.read(&beolvasott);
    r = beolvasott;
}

}  // namespace

void HaviAlapNaptar(int honap, HMItype& rek) {
    HMInullazas(rek);
    beepitettHonap(honap, rek);
    if (honap >= 1 && honap <= 12) cegesHonap(honap, rek);
}

void HaviAlapNaptar(int honap) { HaviAlapNaptar(honap, HMIrek); }

void HaviAlapNaptarBetoltes(int honap) {
    if (EvSzam == "2025") HaviAlapNaptar(honap);
}

std::vector<int> UnnepCellak2025(int honap) {
    std::vector<int> cellak;
    if (const Honap2025* m = honap2025(honap))
        for (int nap : m->vizsgaltUnnep) cellak.push_back(m->elsoCella + nap - 1);
    return cellak;
}

void EvesAllandokBeallitasa() {
    long long ev = 0;
    if (!EgeszSzam(SzamBeolvas(EvSzam), ev) || ev != 2025) return;
    BetegszabSzazalek = 70.0;
    TappenzSzazalek = 60.0;
    EUSzolgJarulekNapi = 390.0;
}

int UnnepnapokSzama(int honap) { return UnnepnapokSzama(honap, CONFIGrek); }

int UnnepnapokSzama(int honap, const CONFIGtype& config) {
    if (config.keretfizuntiltas == 1) return 0;
    const Honap2025* m = honap2025(honap);
    return m ? m->unnepnap : 0;
}

int MunkanapUnnepnapokkal(int honap) { return HMIrek.munkanap + UnnepnapokSzama(honap); }

bool UnnepnaponDolgozott(int honap, const HMItype& rek) {
    if (CONFIGrek.unnepkiiras != 0) return false;
    for (int c : UnnepCellak2025(honap))
        if (rek.nap[c].kod == NAP_LEDOLGOZOTT) return true;
    return false;
}

double UnnepnapiOrak(int honap, const HMItype& rek) {
    double orak = 0;
    for (int c : UnnepCellak2025(honap)) {
        if (rek.nap[c].kod != NAP_LEDOLGOZOTT) continue;
        orak += rek.ora[c].ora == 0 ? JVMrek.NapiOra : rek.ora[c].ora;
    }
    return orak;
}

double UnnepnapiNapok(int honap, const HMItype& rek) {
    int db = 0;
    for (int c : UnnepCellak2025(honap)) db += rek.nap[c].kod == NAP_LEDOLGOZOTT;
    return db;
}

namespace {
const AlaphelyzetResz naptar2025Alaphelyzet(Reteg::core, "eves allandok", [] {
    BetegszabSzazalek = 0;
    TappenzSzazalek = 0;
    EUSzolgJarulekNapi = 0;
});
}  // namespace

}  // namespace lbx
