/*
 * Marks a running program with a lock file: creation repeats its test until the file is gone, then
 * creates an empty one, and removal deletes it at the end. The flag sajat links the two, so a copy
 * that did not create the file leaves it alone. The developer's environment skips the test but
 * still creates the file.
 */
#include "shell/startup/FutasJelzo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/gates/Kapuk.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/Alaphelyzet.h"

namespace lbx {

namespace {

bool sajat = false;

std::string nagybetus(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool jelzoVan() { return fileExists(findPath(FutasJelzoFajl())); }

// A file that is already gone (ENOENT) counts as removed, so only a real obstacle comes back as an
// error.
IOEredmeny torles() {
    std::string p = findPath(FutasJelzoFajl());
    if (::unlink(p.c_str()) == 0 || errno == ENOENT) return IOEredmeny::Rendben;
    return ioResultFromErrno(errno);
}

}  // namespace

std::string FutasJelzoFajl() {
    // Takes the third and fourth digits: "2025" gives prfutlbx25.dta. A shorter EvSzam is used
    // whole.
    std::string ev = EvSzam.size() >= 4 ? EvSzam.substr(2, 2) : EvSzam;
    return pathJoin({ProgramKonyvtar, "prfutlbx" + ev + ".dta"});
}

void FutasJelzoLetrehozas() {
    for (int kiserlet = 0;; ++kiserlet) {
        // The developer's own data folder runs without the test.
        if (FejlesztoiKornyezet()) break;
        if (!jelzoVan()) break;
        // Rounds 0 and 1 only show the message; from round 2 on the operator may confirm. After a
        // confirmed removal the loop tests the file again, so a failed unlink leads to the
        // question once more.
        if (kiserlet < 2) {
            ui().message(
                "A program már fut ezen a számítógépen! Ahhoz, hogy továbbmenjünk,kérem, hogy "
                "először zárja be a másik példányt. Ezután kattintson az \"OK\" gombra.");
        } else {
            auto v = ui().input("Megerősítés",
                                "Egészen biztosan nem fut a program és tovább mehetünk? Ha igen, "
                                "írja be: \"Igen\"",
                                "Nem");
            if (v && nagybetus(*v) == "IGEN") torles();
        }
    }
    std::string p = FutasJelzoFajl();
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw IOError(ioResultFromErrno(errno), p);
    ::close(fd);
    sajat = true;
}

bool SajatFutasJelzo() { return sajat; }

void FutasJelzoTorles() {
    IOHiba = lbx::IOEredmeny::Rendben;
    if (!lbx::sajat) return;
    if (!lbx::jelzoVan()) {
        lbx::sajat = false;
        return;
    }
    for (int hibas = 0;;) {
        IOHiba = lbx::torles();
        if (IOHiba == lbx::IOEredmeny::Rendben) break;
        // The 5001st failure ends the retries, so a file that cannot be removed does not keep the
        // program here for good.
        if (++hibas > 5000) {
            lbx::ui().message("Nem tudom törölni a program futás jelző állapotfájlt!");
            IOHiba = lbx::IOEredmeny::Rendben;
            break;
        }
    }
    lbx::sajat = false;
}

namespace {
const AlaphelyzetResz futasJelzoAlaphelyzet(Reteg::shell, "futasjelzo", [] { sajat = false; });
}  // namespace

}  // namespace lbx
