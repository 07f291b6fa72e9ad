#include "core/files/EvZar.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/files/ZarVaras.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"
#include "platform/ZarTartas.h"

namespace lbx {

int evZarIrasVarasMs = EVZAR_IRAS_VARAS_MS;
int evZarVisszatoltesVarasMs = EVZAR_VISSZATOLTES_VARAS_MS;

namespace {

// One open lock file per company year and process. Holds nest: the count is
// the process's, the lock the open file's. A child made by fork() shares the
// parent's open file (and its lock): it opens its own.
struct Zar {
    int fd = -1;
    pid_t pid = 0;
    int melyseg = 0;
    bool kizarolagos = false;
    // A file of the year was locked for writing under this hold.
    bool irt = false;
    std::string ut;  // the lock file's path
};

std::mutex zarMutex;
// This process's id, kept current across fork() (asked of the system once).
pid_t sajatPid = ::getpid();
void forkUtan() { sajatPid = ::getpid(); }
const int forkFigyelo = ::pthread_atfork(nullptr, nullptr, forkUtan);
std::map<std::string, Zar> zarak;
// The folders and the lock of the open year as last looked at, and the
// globals they were made from.
struct EvMappak {
    std::string munka, ceg, ev;
    std::string c, y, zarUt;
    Zar* zar = nullptr;
};
EvMappak evMappak;

void zarakAlaphelyzet() {
    std::lock_guard<std::mutex> g(zarMutex);
    for (auto& [nev, z] : zarak) {
        if (z.fd >= 0 && z.pid == sajatPid) ::close(z.fd);
        if (z.melyseg > 0) zarTartasVege(nev);
    }
    zarak.clear();
    evMappak = {};
    evZarIrasVarasMs = EVZAR_IRAS_VARAS_MS;
    evZarVisszatoltesVarasMs = EVZAR_VISSZATOLTES_VARAS_MS;
}

const AlaphelyzetResz evZarAlaphelyzet(Reteg::core, "ev zar", zarakAlaphelyzet);

// The open year's folders and lock entry, made again when the globals
// changed (under zarMutex).
EvMappak& mappak() {
    EvMappak& m = evMappak;
    if (!m.zar || m.munka != MunkaKonyvtar || m.ceg != CegKonyvtar || m.ev != EvSzam) {
        m.munka = MunkaKonyvtar;
        m.ceg = CegKonyvtar;
        m.ev = EvSzam;
        m.c = normalizePath(szintKonyvtar(Szint::C));
        m.y = normalizePath(szintKonyvtar(Szint::Y));
        m.zarUt = normalizePath(pathJoin({m.c, "EVZAR" + EvSzam + ".LCK"}));
        m.zar = &zarak[m.zarUt];
    }
    return m;
}

bool egyezik(const char* a, std::size_t n, const std::string& b) {
    if (n != b.size()) return false;
    if (std::memcmp(a, b.data(), n) == 0) return true;
    const auto kis = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (std::size_t i = 0; i < n; ++i)
        if (kis(a[i]) != kis(b[i])) return false;
    return true;
}

// Whether the file lies in the open year's folder or in the company folder
// (under zarMutex).
bool evFajlja(const std::string& utvonal) {
    if (MunkaKonyvtar.empty() || CegKonyvtar.empty() || EvSzam.empty()) return false;
    const std::size_t per = utvonal.rfind('/');
    if (per == std::string::npos) return false;
    const EvMappak& m = mappak();
    return egyezik(utvonal.data(), per, m.c) || egyezik(utvonal.data(), per, m.y);
}

// The lock of the open year, opened (created when missing) for this
// process; nullptr when the company folder cannot hold it (nothing of the
// year can be written there either). Under zarMutex.
Zar* zarNyitas() {
    const EvMappak& m = mappak();
    Zar& z = *m.zar;
    if (z.fd >= 0 && z.pid == sajatPid) return &z;
    if (z.fd >= 0) ::close(z.fd);  // the parent's: its lock stays the parent's
    z = Zar{};
    const std::string p = findPath(m.zarUt);
    z.fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (z.fd < 0) return nullptr;
    z.pid = sajatPid;
    z.ut = m.zarUt;
    return &z;
}

// This process's hold of the open year's lock, if any (under zarMutex).
Zar* tartott() {
    Zar* z = mappak().zar;
    return z->fd >= 0 && z->melyseg > 0 && z->pid == sajatPid ? z : nullptr;
}

std::string tartalom(int fd) {
    std::string s;
    char b[512];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, b, sizeof b, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        s.append(b, static_cast<std::size_t>(n));
        at += n;
        if (s.size() > 4096) break;
    }
    return s;
}

std::string evLeiras(const std::string& leiras) {
    return leiras.empty() ? "a(z) " + EvSzam + ". év visszatöltése" : leiras;
}

std::chrono::steady_clock::time_point hatarido(int ms) {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
}

void elenged(Zar& z) {
    if (--z.melyseg > 0) return;
    z.melyseg = 0;
    z.kizarolagos = false;
    z.irt = false;
    unlockWhole(z.fd);
    zarTartasVege(z.ut);
}

// The first hold of the year's lock taken (under zarMutex).
void megfogva(Zar& z, bool kizarolagos) {
    z.melyseg = 1;
    z.kizarolagos = kizarolagos;
    z.irt = false;
    zarTartasKezdete(z.ut);
}

// Waits until `until` for the lock of `z` in short steps, the progress
// window saying `szoveg` and kept painted between them (lepesenkentVaras),
// zarMutex let go meanwhile (`g` holds it again at the end). A wait the
// operator gives up (only when this copy holds no other lock, so nothing of
// an action is written yet) ends as one that ran out: false, errno
// EWOULDBLOCK.
bool lepesenkentVar(std::unique_lock<std::mutex>& g, Zar& z, LockKind kind,
                    std::chrono::steady_clock::time_point until, const std::string& szoveg) {
    const bool megszakithato = tartottZarak().empty();
    g.unlock();
    struct Vissza {
        std::unique_lock<std::mutex>& g;
        ~Vissza() { g.lock(); }
    } vissza{g};
    switch (lepesenkentVaras(z.fd, kind, until, szoveg, megszakithato)) {
        case LepesesVaras::Megvan:
            return true;
        case LepesesVaras::Feladva:
            errno = EWOULDBLOCK;
            break;
        case LepesesVaras::Nem:
            break;
    }
    return false;
}

// Takes the shared hold; false when there is no lock for the year. Throws
// EvZarHiba when a restore runs past the wait or was interrupted, or the
// operator gave the wait up. `g` holds zarMutex (let go while waiting).
bool irasKezdesZarolva(std::unique_lock<std::mutex>& g) {
    Zar* z = zarNyitas();
    if (!z) return false;
    if (z->melyseg > 0) {
        ++z->melyseg;
        z->irt = true;
        return true;
    }
    const std::string fajl = mappak().zarUt;
    if (!lockWhole(z->fd, LockKind::Shared, false)) {
        if (errno != EWOULDBLOCK) throw IOError(ioResultFromErrno(errno), fajl);
        const std::string leiras = tartalom(z->fd);
        if (!lepesenkentVar(g, *z, LockKind::Shared, hatarido(evZarIrasVarasMs),
                            evZarVarakozasSzoveg(leiras))) {
            if (errno != EWOULDBLOCK) throw IOError(ioResultFromErrno(errno), fajl);
            throw EvZarHiba(evZarElutasitasSzoveg(tartalom(z->fd)), fajl);
        }
        // Another write of this copy began while it waited (a timer of a
        // window): its hold, on the same open file, is this one's too.
        if (z->melyseg > 0) {
            ++z->melyseg;
            z->irt = true;
            return true;
        }
    }
    struct stat st {};
    if (::fstat(z->fd, &st) == 0 && st.st_size > 0) {
        const std::string leiras = tartalom(z->fd);
        unlockWhole(z->fd);
        throw EvZarHiba(evZarMegszakadtSzoveg(leiras), fajl);
    }
    megfogva(*z, false);
    return true;
}

bool irasKezdes() {
    std::unique_lock<std::mutex> g(zarMutex);
    return irasKezdesZarolva(g);
}

void irasVege() {
    std::lock_guard<std::mutex> g(zarMutex);
    if (Zar* z = tartott()) elenged(*z);
}

}  // namespace

std::string evZarFajl() {
    std::lock_guard<std::mutex> g(zarMutex);
    return mappak().zarUt;
}

EvZarHiba::EvZarHiba(std::string uzenet, std::string fajl)
    : ElutasitottIO(std::move(uzenet), IOEredmeny::Foglalt, std::move(fajl)) {}

std::string evZarVarakozasSzoveg(const std::string& leiras) {
    return "Egy másik munkahelyen folyik " + evLeiras(leiras) +
           ". Az adatok módosítása megvárja, amíg véget ér...";
}

std::string evZarElutasitasSzoveg(const std::string& leiras) {
    return "Egy másik munkahelyen folyik " + evLeiras(leiras) +
           ". Amíg véget nem ér, az év adatai nem módosíthatók; a módosítás nem történt meg. "
           "Próbálja újra, ha a visszatöltés befejeződött.";
}

std::string evZarMegszakadtSzoveg(const std::string& leiras) {
    return "Megszakadt " + evLeiras(leiras) +
           ". Az év adatai addig nem módosíthatók, amíg a céget újra meg nem nyitja (a "
           "megnyitás befejezi vagy visszavonja a visszatöltést); a módosítás nem történt meg.";
}

bool evIrasKezdes(const std::string& utvonal) {
    std::unique_lock<std::mutex> g(zarMutex);
    return evFajlja(utvonal) && irasKezdesZarolva(g);
}

bool evTartasAlattIrt() {
    std::lock_guard<std::mutex> g(zarMutex);
    const Zar* z = tartott();
    return z && z->irt;
}

void evIrasVege() { irasVege(); }

EvIras::EvIras() : fogva_(irasKezdes()) {}

EvIras::~EvIras() {
    if (fogva_) irasVege();
}

EvIrasFajl::EvIrasFajl(const std::string& utvonal) : EvIras(evIrasKezdes(findPath(utvonal))) {}

EvKizaras::EvKizaras(const std::string& leiras) {
    std::unique_lock<std::mutex> g(zarMutex);
    Zar* z = zarNyitas();
    if (!z) return;
    if (z->melyseg > 0 && z->kizarolagos) {
        ++z->melyseg;
        fogva_ = true;
        return;
    }
    if (z->melyseg > 0) return;  // a writer of this very copy is in the middle of its action
    if (!lockWhole(z->fd, LockKind::Exclusive, false)) {
        if (errno != EWOULDBLOCK) return;
        if (!lepesenkentVar(g, *z, LockKind::Exclusive, hatarido(evZarVisszatoltesVarasMs),
                            "Egy másik munkahely éppen ír a(z) " + EvSzam +
                                ". év adataiba. A visszatöltés megvárja, amíg befejezi..."))
            return;
        // A write of this copy began while it waited: its hold, on the same
        // open file, goes back to the shared one it took.
        if (z->melyseg > 0) {
            lockWhole(z->fd, LockKind::Shared, false);
            return;
        }
    }
    elozo_ = tartalom(z->fd);
    // The finishing of an interrupted run keeps its words.
    const std::string ir = !leiras.empty() ? leiras : evLeiras(elozo_);
    if (::ftruncate(z->fd, 0) != 0 || ::pwrite(z->fd, ir.data(), ir.size(), 0) < 0 ||
        ::fsync(z->fd) != 0) {
        const int err = errno;
        unlockWhole(z->fd);
        throw IOError(ioResultFromErrno(err), mappak().zarUt);
    }
    megfogva(*z, true);
    fogva_ = true;
}

void EvKizaras::kesz() {
    if (fogva_) evZarKesz();
}

void evZarKesz() {
    std::lock_guard<std::mutex> g(zarMutex);
    Zar* z = tartott();
    if (!z || !z->kizarolagos) return;
    if (::ftruncate(z->fd, 0) != 0 || ::fsync(z->fd) != 0)
        throw IOError(ioResultFromErrno(errno), mappak().zarUt);
}

EvKizaras::~EvKizaras() {
    if (!fogva_) return;
    std::lock_guard<std::mutex> g(zarMutex);
    if (Zar* z = tartott()) elenged(*z);
}

std::string evZarLeiras() {
    const int fd = ::open(findPath(evZarFajl()).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string s = tartalom(fd);
    ::close(fd);
    return s;
}

}  // namespace lbx
