// The writes of handed-over files (see KimenoFajl.h).
#include "core/files/KimenoFajl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/files/Figyeles.h"
#include "core/files/IOEredmeny.h"
#include "core/files/Oldalfajlok.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIo.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"
#include "platform/Workbook.h"

namespace lbx {

KimenoSzinkronHorog kimenoSzinkron = nullptr;
bool kimenoFajlonkentSzinkron = false;

namespace {

const AlaphelyzetResz kimenoSzinkronAlaphelyzet(Reteg::core, "kimeno szinkron horog", [] {
    kimenoSzinkron = nullptr;
    kimenoFajlonkentSzinkron = false;
});

thread_local KimenoFutas* aktualisFutas = nullptr;

// Fewer files than this are synced one by one at the end of a run: a syncfs
// writes whatever else waits on the file system too.
constexpr std::size_t KIS_FUTAS = 16;

void szinkronJelzes(const char* fajta, const std::string& utvonal) {
    if (kimenoSzinkron) kimenoSzinkron(fajta, utvonal);
}

[[noreturn]] void hiba(int err, const std::string& utvonal) {
    throw IOError(ioResultFromErrno(err), utvonal);
}

// The whole of `bajtok` as the file `utvonal` (made or emptied), unsynced.
void oldalfajlIras(const std::string& utvonal, std::string_view bajtok) {
    const int fd = ::open(utvonal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) throw IOError(IOEredmeny::NincsUtvonal, utvonal);
        hiba(err, utvonal);
    }
    const bool ok = io::writeFully(fd, bajtok.data(), bajtok.size(), 0);
    const int err = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(utvonal.c_str());
        hiba(err, utvonal);
    }
}

// Whether the name can take a file: none, or a file this program may write
// (a folder or a read-only file under the name is refused now, as the
// rewrite of the name would refuse it, not at the end of the run).
void irhatoNev(const std::string& cel) {
    const int fd = ::open(cel.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) hiba(errno, cel);
        return;
    }
    struct stat st {};
    const bool fajl = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!fajl) throw IOError(IOEredmeny::Megtagadva, cel);
}

// Places the side file under its name by the record layer's one placement
// (synced with its folder when `sync`; a run makes its syncs itself): a name
// new to the folder is made without replacing one that another copy made
// meanwhile; a name that holds a file is renamed over under that file's
// exclusive lock, with its mode. The side file is removed when it cannot be
// placed.
// A placement that failed with `err`: when the side file `oldal` (its
// identity in `st`) stands under the name all the same, only the folder's
// sync failed, and the error says so (a run of one file, placed).
[[noreturn]] void elhelyezesHibaja(int err, const struct stat& st, const std::string& nev,
                                   const std::string& cel) {
    struct stat most {};
    if (::stat(nev.c_str(), &most) == 0 && most.st_dev == st.st_dev && most.st_ino == st.st_ino)
        throw KimenoFutasHiba(IOError(ioResultFromErrno(err), cel), 1, 1, false);
    hiba(err, cel);
}

void helyere(const std::string& oldal, const std::string& cel, bool volt, bool sync = false) {
    struct stat oldalAllapot {};
    ::stat(oldal.c_str(), &oldalAllapot);
    if (!volt) {
        const int err = io::placeSideFile(-1, oldal, cel, false, sync, sync);
        if (err == 0) return;
        if (err != EEXIST) elhelyezesHibaja(err, oldalAllapot, cel, cel);
        // Made meanwhile by another copy: its file is replaced under its lock.
    }
    RecordFile f(1);
    f.assign(cel);
    std::optional<RecordFile::Lock> zar;
    const IOEredmeny nyitas = f.tryOpen();
    if (nyitas != IOEredmeny::Rendben && nyitas != IOEredmeny::NincsFajl) {
        ::unlink(oldal.c_str());
        throw IOError(nyitas, cel);
    }
    if (nyitas == IOEredmeny::Rendben) {
        zar.emplace(f);
        struct stat st {};
        if (::stat(f.foundPath().c_str(), &st) == 0) ::chmod(oldal.c_str(), st.st_mode & 07777);
    }
    const std::string nev = f.isOpen() ? f.foundPath() : cel;
    const int err = io::placeSideFile(-1, oldal, nev, f.isOpen(), sync, sync);
    if (err != 0) elhelyezesHibaja(err, oldalAllapot, nev, cel);
}

}  // namespace

void kimenoFajlIras(RecordFile& f, std::string_view bajtok) {
    f.replaceAll(bajtok.data(), bajtok.size());
}

void kimenoFajlIras(const std::string& utvonal, std::string_view bajtok) {
    if (KimenoFutas* futas = KimenoFutas::aktualis()) {
        futas->iras(utvonal, bajtok);
        return;
    }
    const std::string cel = findPath(utvonal);
    const bool volt = fileExists(cel);
    RecordFile f(1);
    f.assign(cel);
    try {
        kimenoFajlIras(f, bajtok);
    } catch (const IOError& e) {
        // Only the folder's sync failed when the new file got the name: the
        // old file the rewrite held is no longer named, or a name that was
        // missing is there now.
        std::int64_t meret = 0;
        if (f.isOpen() ? !f.stillNamed(meret) && fileExists(cel) : !volt && fileExists(cel))
            throw KimenoFutasHiba(e, 1, 1, false);
        throw;
    }
    f.close();
}

bool kimenoFajlLetrehozas(RecordFile& f, std::string_view bajtok) {
    return f.createWith([&](RecordFile& uj) { uj.appendAll(bajtok.data(), bajtok.size()); });
}

namespace {
std::set<std::string> futasMappai(const std::vector<std::string>& fajlok) {
    std::set<std::string> mappak;
    for (const std::string& f : fajlok) mappak.insert(folderOf(f));
    return mappak;
}
}  // namespace

void futasTartossaTetele(const std::vector<std::string>& fajlok,
                         const std::function<void(std::size_t, int)>& hiba) {
    const auto egyenkent = [&](std::size_t i) {
        szinkronJelzes("fsync", fajlok[i]);
        const int fd = ::open(fajlok[i].c_str(), O_RDONLY | O_CLOEXEC);
        const bool ok = fd >= 0 && ::fsync(fd) == 0;
        const int err = errno;
        if (fd >= 0) ::close(fd);
        if (!ok) hiba(i, err);
    };
    if (fajlok.size() < KIS_FUTAS) {
        for (std::size_t i = 0; i < fajlok.size(); ++i) egyenkent(i);
        return;
    }
    // Each folder's file system, synced once: 0, or the errno of a sync
    // that failed; a folder that cannot be opened has its files synced one
    // by one (-1).
    std::map<std::string, dev_t> mappaEszkoz;
    std::map<dev_t, int> eszkozHiba;
    for (const std::string& m : futasMappai(fajlok)) {
        const int fd = ::open(m.empty() ? "." : m.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            if (fd >= 0) ::close(fd);
            continue;
        }
        mappaEszkoz[m] = st.st_dev;
        if (eszkozHiba.count(st.st_dev)) {
            ::close(fd);
            continue;
        }
        szinkronJelzes("syncfs", m);
        int err = elhelyezesHiba ? elhelyezesHiba("syncfs", m) : 0;
        if (err == 0 && ::syncfs(fd) != 0) err = errno;
        ::close(fd);
        // Where the file system refuses the call, its files are synced one
        // by one; any other failure leaves them unconfirmed.
        const bool elutasitva = err == ENOSYS || err == EPERM || err == EINVAL || err == EOPNOTSUPP;
        eszkozHiba[st.st_dev] = elutasitva ? -1 : err;
    }
    for (std::size_t i = 0; i < fajlok.size(); ++i) {
        const auto m = mappaEszkoz.find(folderOf(fajlok[i]));
        const int err = m == mappaEszkoz.end() ? -1 : eszkozHiba[m->second];
        if (err < 0)
            egyenkent(i);
        else if (err > 0)
            hiba(i, err);
    }
}

void futasMappaiSzinkron(const std::vector<std::string>& fajlok,
                         const std::function<void(const std::string&, IOEredmeny)>& hiba) {
    for (const std::string& m : futasMappai(fajlok)) {
        szinkronJelzes("mappa", m);
        const IOEredmeny r = io::syncFolder(m);
        if (r != IOEredmeny::Rendben) hiba(m, r);
    }
}

std::string kimenoOldalfajl(const std::string& utvonal) {
    const std::string cel = futasbanTalaltUtvonal(utvonal);
    elhagyottOldalfajlokFutasban(folderOf(cel));
    return letrehozasOldalfajl(cel);
}

void kimenoOldalfajlElhelyezes(const std::string& oldal, const std::string& utvonal) {
    const std::string cel = futasbanTalaltUtvonal(utvonal);
    try {
        helyere(oldal, cel, fileExists(cel), true);
        futasbanElhelyezve(cel);
    } catch (const KimenoFutasHiba& e) {
        figyeles::sajatIras();
        throw KimenoFutasHiba(IOError(e.code(), utvonal), e.elhelyezett(), e.osszes(), false);
    } catch (const IOError& e) {
        throw IOError(e.code(), utvonal);
    }
    figyeles::sajatIras();
}

bool kimenoMunkafuzet(const Workbook& wb, const std::string& utvonal, std::string* uzenet) {
    if (holdsNul(utvonal)) {
        // As a name whose folder is missing: no file can have it.
        if (uzenet)
            *uzenet = kimenoFajlUzenet(
                IOError(IOEredmeny::NincsUtvonal, utvonal.substr(0, utvonal.find('\0'))),
                MUNKAFUZET_NEM_MENTVE);
        return false;
    }
    const std::string oldal = kimenoOldalfajl(utvonal);
    std::string ok;
    if (!wb.write(oldal, &ok)) {
        if (uzenet)
            *uzenet = std::string(MUNKAFUZET_NEM_MENTVE) + " A hiba: " + utvonal + " (" + ok + ").";
        return false;
    }
    try {
        kimenoOldalfajlElhelyezes(oldal, utvonal);
    } catch (const IOError& e) {
        if (uzenet) *uzenet = kimenoFajlUzenet(e, MUNKAFUZET_NEM_MENTVE);
        return false;
    }
    return true;
}

void kimenoOldalfajlokElhelyezese(const std::vector<std::pair<std::string, std::string>>& fajlok) {
    std::vector<std::string> oldalak, celok;
    for (const auto& [oldal, utvonal] : fajlok) {
        oldalak.push_back(oldal);
        celok.push_back(futasbanTalaltUtvonal(utvonal));
    }
    const auto elvetes = [&](std::size_t tol) {
        for (std::size_t i = tol; i < oldalak.size(); ++i) ::unlink(oldalak[i].c_str());
    };
    std::optional<IOError> elso;
    futasTartossaTetele(oldalak, [&](std::size_t i, int err) {
        if (!elso) elso = IOError(ioResultFromErrno(err), fajlok[i].second);
    });
    if (elso) {
        elvetes(0);
        throw KimenoFutasHiba(elso->code(), elso->file());
    }
    std::size_t elhelyezett = 0;
    bool korabbi = false;  // a name not placed holds a file from before
    for (std::size_t i = 0; i < fajlok.size(); ++i) {
        const bool volt = fileExists(celok[i]);
        try {
            helyere(oldalak[i], celok[i], volt);
            futasbanElhelyezve(celok[i]);
        } catch (const IOError& e) {
            elso = IOError(e.code(), fajlok[i].second);
            korabbi = volt;
            for (std::size_t j = i + 1; j < fajlok.size(); ++j)
                korabbi = korabbi || fileExists(celok[j]);
            elvetes(i + 1);
            break;
        }
        ++elhelyezett;
    }
    if (elhelyezett > 0) figyeles::sajatIras();
    futasMappaiSzinkron(celok, [&](const std::string& m, IOEredmeny r) {
        if (!elso) elso = IOError(r, m.empty() ? "." : m);
    });
    if (elso) throw KimenoFutasHiba(*elso, elhelyezett, fajlok.size(), korabbi);
}

// --- The run ------------------------------------------------------------------

KimenoFutas::KimenoFutas() : elozo_(aktualisFutas) { aktualisFutas = this; }

KimenoFutas::~KimenoFutas() {
    aktualisFutas = elozo_;
    if (!lezarva_) elvetes();
}

void KimenoFutas::elvetes() {
    for (const Fajl& f : fajlok_)
        if (!f.oldal.empty()) ::unlink(f.oldal.c_str());
    fajlok_.clear();
    hely_.clear();
    munkaFajlok_.clear();
}

void KimenoFutas::bukas(const IOError& e) {
    if (!hiba_) hiba_ = std::make_exception_ptr(KimenoFutasHiba(e.code(), e.file()));
    elvetes();
    std::rethrow_exception(hiba_);
}

KimenoFutas* KimenoFutas::aktualis() { return kimenoFajlonkentSzinkron ? nullptr : aktualisFutas; }

std::string KimenoFutas::celNev(const std::string& utvonal, bool& volt) {
    const std::string normal = normalizePath(utvonal);
    const std::string mappa = findPath(folderOf(normal));
    const std::string nev = fileNameOf(normal);
    auto it = mappak_.find(mappa);
    if (it == mappak_.end()) {
        elhagyottOldalfajlokMappaban(mappa);
        it = mappak_.emplace(mappa, FolderNameIndex(mappa)).first;
    }
    const std::optional<std::string> talalt = it->second.find(nev);
    volt = talalt.has_value();
    if (!volt) it->second.add(nev);
    const std::string& n = volt ? *talalt : nev;
    return mappa.empty() ? n : pathJoin({mappa, n});
}

namespace {
// A refusal that belongs to the name alone: the run goes on without it.
bool nevElutasitas(IOEredmeny e) {
    return e == IOEredmeny::Megtagadva || e == IOEredmeny::NincsUtvonal ||
           e == IOEredmeny::NincsFajl;
}
}  // namespace

void KimenoFutas::iras(const std::string& utvonal, std::string_view bajtok,
                       std::function<void()> elhelyezve) {
    if (hiba_) std::rethrow_exception(hiba_);
    bool volt = false;
    std::string cel;
    try {
        cel = celNev(utvonal, volt);
        if (volt) irhatoNev(cel);
        const auto it = hely_.find(cel);
        if (it == hely_.end()) {
            Fajl f{cel, letrehozasOldalfajl(cel), ++irasok_, volt, {}};
            oldalfajlIras(f.oldal, bajtok);
            if (elhelyezve) f.elhelyezve.push_back(std::move(elhelyezve));
            hely_.emplace(cel, fajlok_.size());
            fajlok_.push_back(std::move(f));
            return;
        }
        Fajl& f = fajlok_[it->second];
        try {
            oldalfajlIras(f.oldal, bajtok);
        } catch (...) {
            // Its earlier content is gone with the side file: the name is
            // left as it was before the run.
            f.oldal.clear();
            f.elhelyezve.clear();
            throw;
        }
        f.sorszam = ++irasok_;
        if (elhelyezve) f.elhelyezve.push_back(std::move(elhelyezve));
    } catch (const IOError& e) {
        if (nevElutasitas(e.code())) throw;
        bukas(IOError(e.code(), cel.empty() ? utvonal : cel));  // the name, not its side file
    }
}

void KimenoFutas::munkaFajl(const std::string& utvonal, std::string bajtok) {
    for (auto& [ut, b] : munkaFajlok_)
        if (ut == utvonal) {
            b = std::move(bajtok);
            return;
        }
    munkaFajlok_.emplace_back(utvonal, std::move(bajtok));
}

const std::string* KimenoFutas::munkaTartalom(const std::string& utvonal) const {
    for (const auto& [ut, b] : munkaFajlok_)
        if (ut == utvonal) return &b;
    return nullptr;
}

void KimenoFutas::lezaras() {
    lezarva_ = true;
    if (hiba_) std::rethrow_exception(hiba_);
    for (const auto& [ut, b] : munkaFajlok_) {
        try {
            RecordFile f(1);
            f.setWorkFile(true);
            f.assign(ut);
            f.replaceAll(b.data(), b.size());
        } catch (const IOError& e) {
            bukas(e);
        }
    }
    munkaFajlok_.clear();
    std::erase_if(fajlok_, [](const Fajl& f) { return f.oldal.empty(); });
    if (fajlok_.empty()) return;
    std::sort(fajlok_.begin(), fajlok_.end(),
              [](const Fajl& a, const Fajl& b) { return a.sorszam < b.sorszam; });
    hely_.clear();

    // Durable first; a file whose bytes may not have reached the disk fails
    // the run.
    std::vector<std::string> oldalak;
    for (const Fajl& f : fajlok_) oldalak.push_back(f.oldal);
    futasTartossaTetele(oldalak, [&](std::size_t i, int err) {
        bukas(IOError(ioResultFromErrno(err), fajlok_[i].cel));
    });

    // Then the names, in the order the run wrote them last; a placement that
    // fails stops the placing (the lists, written last, stay as they were).
    std::vector<Fajl> fajlok = std::move(fajlok_);
    fajlok_.clear();
    std::optional<IOError> elso;
    std::size_t elhelyezett = 0;
    bool korabbi = false;  // a name not placed holds a file from before
    for (Fajl& f : fajlok) {
        if (elso) {
            ::unlink(f.oldal.c_str());
            korabbi = korabbi || f.volt;
            continue;
        }
        try {
            helyere(f.oldal, f.cel, f.volt);
        } catch (const IOError& e) {
            elso = e;
            korabbi = korabbi || f.volt;
            continue;
        }
        ++elhelyezett;
        for (const auto& fn : f.elhelyezve) fn();
    }
    figyeles::sajatIras();
    futasMappaiSzinkron(oldalak, [&](const std::string& m, IOEredmeny r) {
        if (!elso) elso = IOError(r, m.empty() ? "." : m);
    });
    if (elso) {
        hiba_ =
            std::make_exception_ptr(KimenoFutasHiba(*elso, elhelyezett, fajlok.size(), korabbi));
        std::rethrow_exception(hiba_);
    }
}

namespace {
// The cause of a failed run in the operator's words.
std::string futasHibaOka(IOEredmeny e) {
    switch (e) {
        case IOEredmeny::IrasiHiba:
            return "megtelt a lemez, vagy nem sikerült az írás";
        case IOEredmeny::Megtagadva:
            return "a fájl nem írható";
        case IOEredmeny::NincsUtvonal:
        case IOEredmeny::NincsFajl:
            return "nincs meg a mappa";
        case IOEredmeny::Foglalt:
            return "más program használja";
        default:
            return "I/O error " + std::to_string(ioKod(e));
    }
}

// The closing words of a message: the file (or folder) and the cause.
std::string hibaResz(const std::string& fajl, const IOError& e) {
    return " A hiba: " + fajl + " (" + futasHibaOka(e.code()) + ").";
}
}  // namespace

std::string kimenoFajlUzenet(const IOError& e, const std::string& nemMentve) {
    const auto* h = dynamic_cast<const KimenoFutasHiba*>(&e);
    if (h && h->osszes() > 0 && h->elhelyezett() >= h->osszes())
        return "A fájl a helyére került (" + e.file() +
               "), de a mappát nem sikerült lemezre írni, így egy áramszünet után hiányozhat. "
               "A mentés megismétlése rendbe teszi a mappát." +
               hibaResz(folderOf(e.file()), e);
    return nemMentve + hibaResz(e.file(), e);
}

std::string megerositetlenIrasUzenet(const IOError& e) {
    return LEMEZ_NEM_EROSITETTE_MEG + hibaResz(e.file(), e);
}

std::string kimenoFutasUzenet(const IOError& e) {
    const std::string ok = hibaResz(e.file(), e);
    const auto* h = dynamic_cast<const KimenoFutasHiba*>(&e);
    if (!h || h->elhelyezett() == 0)
        return "Az exportálás hibával zárult, egyik fájl sem került a helyére." + ok;
    const std::string ismetles = " Az exportálás megismétlése rendbe teszi a mappát.";
    if (h->elhelyezett() >= h->osszes())
        return "Az exportálás hibával zárult: mind a(z) " + std::to_string(h->osszes()) +
               " fájl a helyére került, de a mappát nem sikerült lemezre írni, így egy "
               "áramszünet után hiányozhatnak." +
               ismetles + ok;
    return "Az exportálás hibával zárult, a(z) " + std::to_string(h->osszes()) + " fájlból csak " +
           std::to_string(h->elhelyezett()) + " került a helyére" +
           (h->korabbi() ? ", a mappában most ennek és egy korábbi exportálásnak a fájljai "
                           "keverednek."
                         : ", a többi hiányzik.") +
           ismetles + ok;
}

}  // namespace lbx
