/*
 * Hands the package mail to the desktop's mail program through a child process. Activation resets
 * the form's state and reads the sender's data. Sending turns `mit` into a package path and passes
 * it on with subject and address; an argument list is built from them, xdg-email is started and
 * its exit status awaited. Activation comes first, as it fills in the subject.
 */
#include "maintenance/mail/MailKuldo.h"

#include <spawn.h>
#include <sys/wait.h>

#include <vector>

#include "core/files/Globalis.h"
#include "maintenance/backup/CsomagLista.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

extern char** environ;

namespace lbx {

// `mit` is left as the caller set it.
void MailKuldoAktivalas(MailKuldoAllapot& a) {
    a.ok = false;
    a.Ecimzett.clear();
    a.Eemailcim.clear();
    a.Etargy = "Információ küldése (Lonbrix)";
    // Emptied before reading, because a short file leaves the fields of its absent lines
    // untouched.
    a.sajat = {};
    SajatAdatBeolvasas(a.sajat);
}

// Every value other than 4 gives the ZIP package.
std::string MailCsomag(int mit) { return findPath(mit == 4 ? dcfCsomagNev() : zipCsomagNev()); }

void MailKuldoKuldes(MailKuldoAllapot& a) {
    a.ok = MAPILevelKuldes(a.Etargy, "", MailCsomag(a.mit), a.Eemailcim, "", a.sajat.cim,
                           a.sajat.nev) == 0;
}

int MAPILevelKuldes(const std::string& targy, const std::string& szoveg,
                    const std::string& melleklet, const std::string& cimzettCim,
                    const std::string& /*cimzettNev*/, const std::string& /*feladoCim*/,
                    const std::string& /*feladoNev*/) {
    std::vector<std::string> arg{"xdg-email", "--subject", targy};
    if (!szoveg.empty()) arg.insert(arg.end(), {"--body", szoveg});
    if (!melleklet.empty()) arg.insert(arg.end(), {"--attach", melleklet});
    if (!cimzettCim.empty()) arg.push_back(cimzettCim);
    // The pointers refer into the strings of `arg`, which must not change from here until the
    // start.
    std::vector<char*> argv;
    for (std::string& s : arg) argv.push_back(s.data());
    argv.push_back(nullptr);
    int eredmeny = -1;
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "xdg-email", nullptr, nullptr, argv.data(), environ) == 0) {
        int st = 0;
        while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
        }
        // A child ended by a signal has no exit status and counts as -1.
        eredmeny = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    if (eredmeny != 0) ui().message("Hiba a levél küldésekor (" + std::to_string(eredmeny) + ").");
    return eredmeny;
}

}  // namespace lbx
