#include "shell/open/AtvetelFolytatas.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "core/files/Globalis.h"
#include "core/files/IOEredmeny.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIo.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "shell/ceg/ZorqY.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/SzabadsagAllitasLista.h"

namespace lbx {

namespace {

constexpr const char* EGYEB_SOR = "egyeb 1\n";

// The whole file held: a lock of its open file, so it is gone with the
// process that holds it.
bool zarolas(int fd) { return lockWhole(fd, LockKind::Exclusive, false); }

std::string evJel() { return findPath(szintUtvonal(Szint::Y, ATVETEL_JEL)); }

// The mark of the open year when no copy holds it.
std::optional<AtvetelFolytatas> elhagyottJel() {
    const std::string ut = evJel();
    const int fd = ::open(ut.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<AtvetelFolytatas> f;
    if (zarolas(fd)) {
        char buf[64] = {};
        const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        f = AtvetelFolytatas{};
        f->egyebNullazas = n > 0 && std::string(buf, static_cast<std::size_t>(n)) == EGYEB_SOR;
    }
    ::close(fd);
    return f;
}

void jelTorles() {
    const std::string ut = evJel();
    if (::unlink(ut.c_str()) != 0) {
        if (errno == ENOENT) return;
        throw IOError(ioResultFromErrno(errno), ut);
    }
    const IOEredmeny r = io::syncFolder(folderOf(ut));
    if (r != IOEredmeny::Rendben) throw IOError(r, folderOf(ut));
}

}  // namespace

AtvetelJel::AtvetelJel(const std::string& mappa, const AtvetelFolytatas& f) {
    const std::string ut = pathJoin({mappa, ATVETEL_JEL});
    fd_ = ::open(ut.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw IOError(ioResultFromErrno(errno), ut);
    const std::string s = f.egyebNullazas ? EGYEB_SOR : "egyeb 0\n";
    if (!zarolas(fd_) || !io::writeFully(fd_, s.data(), s.size(), 0) || ::fsync(fd_) != 0) {
        const int err = errno;
        ::close(fd_);
        fd_ = -1;
        throw IOError(ioResultFromErrno(err), ut);
    }
}

AtvetelJel::~AtvetelJel() {
    if (fd_ >= 0) ::close(fd_);
}

void AtvetelJel::torles() { jelTorles(); }

bool atvetelSzabadsagAllitas(const AtvetelFolytatas& f) {
    ui().message(
        "FIGYELEM!\nA rendszer a szabadságok állítását elvégzi, de a kinyomtatott lista "
        "alapján ellenőrizni kell, hogy megfelelően módosította-e azokat!\nAmennyiben "
        "változás állt be a gyermekek számában vagy más adatban, kézzel kell korrigálnia "
        "az értékeket. \nA NYITÁS VÉGREHAJTÁSA UTÁN MEGJELENŐ LISTÁBAN CSILLAGGAL JELÖLT "
        "DOLGOZÓK ADATAIT MÓDOSÍTOTTA A PROGRAM!");
    return UrlapMegnyitas<szerzodes::SzabadsagAllitasLista>(
               {.tarol = true, .hozottNullazas = true, .egyebNullazas = f.egyebNullazas})
        .megnyilt;
}

std::string atvetelFolytatasKerdes(const std::string& cegNev) {
    return "A(z) " + cegNev + " cég " + EvSzam +
           ". évének átvétele az előző évből félbeszakadt, miután az átvett év a helyére "
           "került: a szabadságok állítása nem készült el. Elvégezzem most? (Ha nem, a "
           "következő megnyitáskor újra megkérdezem.)";
}

void atvetelFolytatasAjanlat() {
    const std::optional<AtvetelFolytatas> f = elhagyottJel();
    if (!f) return;
    if (!ui().ask(atvetelFolytatasKerdes(Levag(ZorqYrek.nev.get())))) return;
    if (atvetelSzabadsagAllitas(*f)) jelTorles();
}

}  // namespace lbx
