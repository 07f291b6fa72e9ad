#include "core/files/Nyitas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "core/files/Oldalfajlok.h"
#include "platform/Alaphelyzet.h"
#include "platform/Paths.h"

namespace lbx {

int nyitasKiserletek = NYITAS_KISERLETEK;
int nyitasSzunetMs = NYITAS_SZUNET_MS;

std::chrono::steady_clock::time_point nyitasHatarido() {
    return std::chrono::steady_clock::now() +
           nyitasKiserletek * std::chrono::milliseconds(NYITAS_ZAR_VARAS_MS + nyitasSzunetMs);
}

namespace {
void szunet() {
    if (nyitasSzunetMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(nyitasSzunetMs));
}

// What a creation killed halfway left beside the folder's files goes.
void megnyitva(RecordFile& f) { elhagyottOldalfajlokMappaban(folderOf(f.foundPath())); }
}  // namespace

void nyitasProtokoll(RecordFile& f, IOEredmeny& result,
                     const std::function<void(RecordFile&)>& onCreate) {
    int failures = 0;
    const auto hatarido = nyitasHatarido();
    for (;;) {
        result = f.tryOpen(hatarido);
        if (result == IOEredmeny::Rendben) return megnyitva(f);
        if (result == IOEredmeny::Foglalt) throw IOError(result, f.path());
        if (result == IOEredmeny::NincsFajl) {
            // A copy that created it first wins; its file is opened below.
            if (onCreate)
                f.createWith(onCreate);
            else
                f.create();
            f.close();
            result = f.tryOpen(hatarido);
            if (result == IOEredmeny::Rendben) return megnyitva(f);
            if (result == IOEredmeny::Foglalt) throw IOError(result, f.path());
        }
        if (++failures >= nyitasKiserletek) throw IOError(result, f.path());
        szunet();
    }
}

void nyitasAlapRekorddal(RecordFile& f, IOEredmeny& result, const std::function<void()>& alap,
                         const void* buffer) {
    nyitasProtokoll(f, result, [&](RecordFile& uj) {
        alap();
        uj.write(buffer);
    });
}

void letezoNyitas(RecordFile& f) {
    const auto hatarido = nyitasHatarido();
    for (int i = 1;; ++i) {
        IOEredmeny r = f.tryOpen(hatarido);
        if (r == IOEredmeny::Rendben) return megnyitva(f);
        if (r == IOEredmeny::Foglalt || i >= nyitasKiserletek) throw IOError(r, f.path());
        szunet();
    }
}

std::vector<char> csakOlvasottBajtok(const std::string& utvonal, std::size_t meret) {
    const auto hatarido = nyitasHatarido();
    for (int i = 1;; ++i) {
        const std::string p = findPath(utvonal);
        const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            const int err = errno;
            if (err == ENOENT || err == ENOTDIR) return {};
            if (i >= nyitasKiserletek) throw IOError(ioResultFromErrno(err), utvonal);
            szunet();
            continue;
        }
        struct stat st {};
        IOEredmeny hiba = IOEredmeny::Rendben;
        std::vector<char> bajtok;
        if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
            hiba = IOEredmeny::Megtagadva;
        } else if (!lockWholeUntil(fd, LockKind::Shared, hatarido)) {
            hiba = errno == EWOULDBLOCK ? IOEredmeny::Foglalt : ioResultFromErrno(errno);
        } else if (::fstat(fd, &st) == 0) {
            const std::size_t hossz = static_cast<std::size_t>(st.st_size) / meret * meret;
            bajtok.resize(hossz);
            std::size_t olvasott = 0;
            while (olvasott < hossz) {
                const ssize_t n = ::pread(fd, bajtok.data() + olvasott, hossz - olvasott,
                                          static_cast<off_t>(olvasott));
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                olvasott += static_cast<std::size_t>(n);
            }
            bajtok.resize(olvasott / meret * meret);
        }
        ::close(fd);
        if (hiba != IOEredmeny::Rendben) throw IOError(hiba, utvonal);
        return bajtok;
    }
}

namespace {
const AlaphelyzetResz nyitasAlaphelyzet(Reteg::core, "nyitas", [] {
    nyitasKiserletek = NYITAS_KISERLETEK;
    nyitasSzunetMs = NYITAS_SZUNET_MS;
});
}  // namespace

}  // namespace lbx
