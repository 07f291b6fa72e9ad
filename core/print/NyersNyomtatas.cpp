/*
 * Sends the print file to a character printer as raw bytes. NyersNyomtatas reads the file, chooses
 * a Cel for the port, lets NyersDarabok cut the content into pieces, passes them to kuld in order
 * and finishes with vege. Cel hides whether the bytes go straight to a descriptor or are gathered
 * for a print queue. When no port target is available, the same pieces go to wnyomtat.txt instead.
 */
#include "core/print/NyersNyomtatas.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "core/files/Globalis.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtatElemzes.h"
#include "core/print/NyomtatFajl.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

extern char** environ;

namespace lbx {
namespace {

const std::string ESC = "\x1b";

// Escape sequences by marker byte (index 0-9).
const std::array<std::string, 10> kEpson = {"", ESC + "E", ESC + "F", "\x0f",     "\x12",
                                            "", ESC + "M", ESC + "P", ESC + "W1", ESC + "W0"};
// Markers 4 and 7 share one sequence here, while kEpson has a separate one for each.
const std::array<std::string, 10> kHp = {"",           ESC + "(s4B", ESC + "(s0B", ESC + "(s18H",
                                         ESC + "&k0S", "",           ESC + "&k4S", ESC + "&k0S",
                                         ESC + "(s5H", ESC + "(s10H"};

// Where the raw output goes: one send at a time, then the end of the job.
class Cel {
  public:
    virtual ~Cel() = default;
    // False means the piece was not delivered; the caller then asks whether to send it again.
    virtual bool kuld(std::string_view darab) = 0;
    virtual bool vege() { return true; }
};

// Owns the descriptor from construction on; fd_ is -1 once vege has taken it over.
class FajlCel final : public Cel {
  public:
    explicit FajlCel(int fd) : fd_(fd) {}
    ~FajlCel() override {
        if (fd_ >= 0) ::close(fd_);
    }
    bool kuld(std::string_view d) override {
        // write may accept fewer bytes than offered, so the rest is offered again until nothing is
        // left. A call interrupted by a signal is simply repeated.
        while (!d.empty()) {
            ssize_t n = ::write(fd_, d.data(), d.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            d.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    bool vege() override {
        int fd = fd_;
        // Cleared before closing, so that the destructor does not close the same number again,
        // which could belong to another file by then.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// A print queue: the job is collected and handed to `lp -o raw` at the end.
class SorCel final : public Cel {
  public:
    explicit SorCel(std::string sor) : sor_(std::move(sor)) {}
    bool kuld(std::string_view d) override {
        // Collecting does not touch the queue, so printing errors first show up in vege. The data
        // is kept, which lets vege run again with the whole job.
        adat_ += d;
        return true;
    }
    bool vege() override {
        std::string tmpl = "/tmp/lbxnyers-XXXXXX";
        // mkstemp replaces the X characters inside tmpl, so tmpl holds the real path from here on.
        int fd = ::mkstemp(tmpl.data());
        if (fd < 0) return false;
        FajlCel f(fd);
        // The file is closed before lp starts, so lp sees the complete job and a failed close
        // stops it from being printed.
        bool jo = f.kuld(adat_) && f.vege();
        if (jo) jo = lp(tmpl);
        ::unlink(tmpl.c_str());
        return jo;
    }

  private:
    bool lp(const std::string& fajl) {
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        // lp is given no file name and reads the job from its standard input, so the child gets
        // the file as descriptor 0.
        posix_spawn_file_actions_addopen(&fa, 0, fajl.c_str(), O_RDONLY, 0);
        // argv needs writable character arrays, hence local strings instead of literals; they
        // outlive the spawn call.
        std::string d = "-d", o = "-o", raw = "raw", nev = "lp";
        char* argv[] = {nev.data(), d.data(), sor_.data(), o.data(), raw.data(), nullptr};
        pid_t pid = 0;
        int r = posix_spawnp(&pid, "lp", &fa, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&fa);
        if (r != 0) return false;
        int status = 0;
        // Waiting gives the exit status and keeps the temporary file in place until lp has
        // finished. Only a normal exit with code 0 counts as success.
        while (::waitpid(pid, &status, 0) < 0)
            if (errno != EINTR) return false;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::string sor_;
    std::string adat_;
};

// Accepts 1 to 127 characters: ASCII letters, digits, underscore, hyphen, dot and @, with no
// hyphen in front.
bool sorNev(const std::string& s) {
    if (s.empty() || s.size() > 127 || s[0] == '-') return false;
    for (char c : s) {
        bool jo = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.' || c == '@';
        if (!jo) return false;
    }
    return true;
}

// Tests the PATH folders for an executable lp before a queue is chosen, so that a system without
// it falls back to the file at once and not at the end of the job. Empty PATH entries are skipped.
bool lpElerheto() {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    std::size_t a = 0;
    while (a <= p.size()) {
        std::size_t b = p.find(':', a);
        if (b == std::string::npos) b = p.size();
        std::string mappa = p.substr(a, b - a);
        if (!mappa.empty() && ::access(pathJoin({mappa, "lp"}).c_str(), X_OK) == 0) return true;
        a = b + 1;
    }
    return false;
}

std::unique_ptr<Cel> portNyitas(int port) {
    std::string ertek = installSettings().get(port == 0 ? setting::LPT1 : setting::LPT2);
    while (!ertek.empty() && ertek.back() == ' ') ertek.pop_back();
    while (!ertek.empty() && ertek.front() == ' ') ertek.erase(0, 1);
    if (ertek.empty()) return nullptr;
    // A slash marks a device path; a value without one is taken as a queue name.
    if (ertek.find('/') != std::string::npos) {
        // Without O_CREAT a path that does not exist fails instead of becoming an ordinary file.
        // O_NOCTTY keeps a terminal device from becoming the controlling terminal.
        int fd = ::open(ertek.c_str(), O_WRONLY | O_NOCTTY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) return nullptr;
        return std::make_unique<FajlCel>(fd);
    }
    if (sorNev(ertek) && lpElerheto()) return std::make_unique<SorCel>(ertek);
    return nullptr;
}

// Each run empties the previous content. There is no further fallback, so a failure throws.
std::unique_ptr<Cel> tartalekNyitas() {
    std::string p = pathJoin({ProgramKonyvtar, "wnyomtat.txt"});
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw IOError(ioResultFromErrno(errno), p);
    return std::make_unique<FajlCel>(fd);
}

}  // namespace

const std::string& NyomtatoKod(bool hp, unsigned char jelzo) {
    static const std::string ures;
    if (jelzo > 9) return ures;
    return hp ? kHp[jelzo] : kEpson[jelzo];
}

std::vector<std::string> NyersDarabok(std::string_view fajl, const NyersBeallitas& b) {
    std::vector<std::string> out;
    std::size_t pos = b.egyOldal ? OldalKezdete(fajl, b.oldal) : 0;
    bool vege = false;
    while (pos < fajl.size() && !vege) {
        std::size_t lf = fajl.find('\n', pos);
        std::size_t sorVege = lf == std::string_view::npos ? fajl.size() : lf + 1;
        const std::string szoveg = toUtf8(fajl.substr(pos, sorVege - pos));
        // The line is re-coded as a whole before it is split at the control bytes.
        std::string sor = b.cp437 ? WindowsbolDOS437(szoveg) : WindowsbolDOS(szoveg);
        pos = sorVege;
        std::string futam;
        // With EPSON, the bytes 1, "Ab", 2 and a line feed give four pieces: ESC E, "Ab", ESC F
        // and CR LF. The line feed itself has no sequence and is dropped; the line end comes from
        // the push after the loop, also for a last line without one.
        for (char c : sor) {
            unsigned char u = static_cast<unsigned char>(c);
            if (u >= 32) {
                futam += c;
                continue;
            }
            // A moved-from string has unspecified content, so it is cleared before reuse.
            if (!futam.empty()) out.push_back(std::move(futam)), futam.clear();
            if (u == 12) {
                out.emplace_back("\x0c");
                if (b.egyOldal) {
                    // The page break has already been added, and the line end below still follows
                    // it.
                    vege = true;
                    break;
                }
            } else if (!NyomtatoKod(b.hp, u).empty()) {
                out.push_back(NyomtatoKod(b.hp, u));
            }
        }
        if (!futam.empty()) out.push_back(std::move(futam));
        out.emplace_back("\r\n");
    }
    return out;
}

bool NyersNyomtatas(const NyersBeallitas& b,
                    const std::function<void(std::size_t, std::size_t)>& halad) {
    std::string fajl = NyomtatBeolvasas(NyomtatFile.path(), true);
    std::unique_ptr<Cel> cel;
    // Port 2 opens nothing here and so takes the fallback file.
    if (b.port == 0 || b.port == 1) cel = portNyitas(b.port);
    bool tartalek = !cel;
    if (tartalek) cel = tartalekNyitas();

    // All pieces are cut before the first is sent, which gives `halad` its total.
    std::vector<std::string> darabok = NyersDarabok(fajl, b);
    const std::size_t n = darabok.size();
    if (halad) halad(0, n);
    bool leallt = false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& d = darabok[i];
        while (!cel->kuld(d)) {
            if (!ui().ask("Nyomtató hiba! Folytassam?")) {
                leallt = true;
                break;
            }
        }
        if (leallt) break;
        if (halad && i % 256 == 255) halad(i + 1, n);
    }
    // After a stop vege is skipped: a queue job is then not handed over at all, while a device
    // keeps what it has already received.
    while (!leallt && !cel->vege())
        if (!ui().ask("Nyomtató hiba! Folytassam?")) break;
    cel.reset();
    if (halad) halad(n, n);
    // Depends on the target alone; a stopped sending returns the same value as a finished one.
    return tartalek || b.port == 2;
}

}  // namespace lbx
