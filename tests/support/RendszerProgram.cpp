#include "tests/support/RendszerProgram.h"

#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Paths.h"

namespace lbx::test {

namespace {
constexpr uid_t SENKI = 65534;  // nobody
}  // namespace

RendszerProgram::RendszerProgram(const TempDir& d, const std::string& mappa)
    : mappa_(d / mappa), fajl_(pathJoin({d / mappa, "Lonbrix2025"})) {
    writeFile(fajl_, "telepitett program");
    ::chmod(d.path().c_str(), 0755);
    for (std::string m = mappa_; m.size() > d.path().size(); m = folderOf(m))
        ::chmod(m.c_str(), 0755);
    ::chmod(fajl_.c_str(), 0555);
    ::chmod(mappa_.c_str(), 0555);
}

RendszerProgram::~RendszerProgram() { ::chmod(mappa_.c_str(), 0755); }

void RendszerProgram::masikFelhasznalokent(const std::function<void()>& f) const {
    if (::geteuid() != 0) {
        f();
        return;
    }
    struct Azonossag {
        Azonossag() {
            ::setfsgid(SENKI);
            ::setfsuid(SENKI);
        }
        ~Azonossag() {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    } senki;
    if (static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) != SENKI) {
        ADD_FAILURE() << "the file-system user could not be changed";
        return;
    }
    f();
}

}  // namespace lbx::test
