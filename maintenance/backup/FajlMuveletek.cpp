#include "maintenance/backup/FajlMuveletek.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/files/RecordFile.h"
#include "platform/Paths.h"

namespace lbx {

std::optional<std::string> csomagFajlOlvasas(const std::string& utvonal, IOEredmeny* hiba) {
    auto vissza = [&](IOEredmeny e) -> std::optional<std::string> {
        if (hiba) *hiba = e;
        return std::nullopt;
    };
    const std::string p = findPath(utvonal);
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return vissza(ioResultFromErrno(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return vissza(IOEredmeny::Megtagadva);
    }
    if (lockedByOther(fd, LockKind::Shared)) {
        ::close(fd);
        return vissza(IOEredmeny::Foglalt);
    }
    std::string adat;
    adat.reserve(static_cast<std::size_t>(st.st_size));
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            return vissza(ioResultFromErrno(e));
        }
        if (n == 0) break;
        adat.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (hiba) *hiba = IOEredmeny::Rendben;
    return adat;
}

bool csomagFajlIras(const std::string& utvonal, const std::string& adat) {
    const int fd = ::open(utvonal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::size_t kesz = 0;
    while (kesz < adat.size()) {
        const ssize_t n = ::write(fd, adat.data() + kesz, adat.size() - kesz);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        kesz += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0;
}

void adatFajlCsere(const std::string& utvonal, const std::string& adat) {
    RecordFile f(1);
    f.assign(findPath(utvonal));
    f.replaceAll(adat.data(), adat.size());
    f.close();
}

void adatFajlCsereFajlbol(const std::string& utvonal, const std::string& forras) {
    RecordFile f(1);
    f.assign(findPath(utvonal));
    f.replaceAllFromFile(forras);
    f.close();
}

}  // namespace lbx
