#include "core/log/HasznalatiNaplo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Naplo.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

namespace {

std::function<OpenCompany()>& source() {
    static std::function<OpenCompany()> s;
    return s;
}

// Appends one record to the open file in a single write. Workstations append
// to the same file at once: an end-of-file write (O_APPEND) keeps one entry
// from overwriting another. A torn last record is overwritten in place, so the
// records stay aligned.
void egyIrassalHozzafuz(RecordFile& f, const void* rek) {
    std::string p = findPath(f.path());
    int fd = ::open(p.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) throw IOError(ioResultFromErrno(errno), f.path());
    struct stat st {};
    ssize_t n = -1;
    auto meret = static_cast<off_t>(f.recordSize());
    if (::fstat(fd, &st) == 0) {
        off_t maradek = st.st_size % meret;
        if (maradek == 0 && ::fcntl(fd, F_SETFL, O_APPEND) == 0)
            n = ::write(fd, rek, f.recordSize());
        else if (maradek != 0)
            n = ::pwrite(fd, rek, f.recordSize(), st.st_size - maradek);
    }
    int err = errno;
    ::close(fd);
    if (n < 0) throw IOError(ioResultFromErrno(err), f.path());
    if (static_cast<std::size_t>(n) != f.recordSize()) throw IOError(101, f.path());
}

}  // namespace

void setOpenCompanySource(std::function<OpenCompany()> s) { source() = std::move(s); }

OpenCompany openCompany() { return source() ? source()() : OpenCompany{}; }

bool naploKikapcsolva() { return installSettings().getBool(setting::NaploKikapcsolva); }

std::string HNfajlNev(std::string_view ev, std::string_view ho) {
    return "HN" + std::string(ev) + std::string(ho) + ".dta";
}

std::string HNido(const DateTime& t) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
    return b;
}

std::string HNnap(const DateTime& t) {
    char b[16];
    std::snprintf(b, sizeof b, "%04d.%02d.%02d", t.year % 10000, t.month % 100, t.day % 100);
    return b;
}

void HNiras(std::string_view mit) {
    lbx::DateTime t = lbx::now();
    std::string ido = lbx::HNido(t);
    lbx::OpenCompany ceg = lbx::openCompany();

    HNnullazas();
    HNrek.kezelo = KezeloKod;
    HNrek.kezelonev.set(JobbraTolt(KezeloNev, 20));
    HNrek.cegkod = ceg.cegkod;
    HNrek.cegnev.set(JobbraTolt(lbx::utf8Substr(ceg.nev, 0, 20), 20));
    HNrek.konyvt.set(JobbraTolt(ceg.konyvtar, 20));
    HNrek.datum.set(MaiDatum + " " + ido);
    HNrek.idopont.set(lbx::HNnap(t) + " " + ido);
    HNrek.szoveg.set(JobbraTolt(lbx::utf8Substr(mit, 0, 50), 50));
    if (lbx::naploKikapcsolva()) return;

    HNnyitas();
    lbx::ZarasVegen zaras(HNfile);
    lbx::egyIrassalHozzafuz(HNfile, &HNrek);
}

namespace {
const AlaphelyzetResz alaphelyzet(Reteg::core, "naplo cegforras", [] {
    source() = {};
});
}  // namespace

}  // namespace lbx
