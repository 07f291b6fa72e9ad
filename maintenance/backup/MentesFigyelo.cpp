#include "maintenance/backup/MentesFigyelo.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "core/files/Globalis.h"
#include "maintenance/backup/CsomagLista.h"
#include "platform/Paths.h"
#include "shell/ceg/ZorqY.h"
#include "shell/open/MentesFigyelo.h"

namespace lbx {
namespace {

std::string figyeloFajlIdo(const std::string& fajl) {
    struct stat st {};
    if (::stat(findPath(fajl).c_str(), &st) != 0) return {};
    std::tm t{};
    localtime_r(&st.st_mtime, &t);
    char s[64];
    std::snprintf(s, sizeof s, "%04d.%02d.%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return s;
}

}  // namespace

std::string FileDatum() {
    const std::string zip = figyeloFajlIdo(zipCsomagNev());
    return zip.empty() ? figyeloFajlIdo(szintUtvonal(Szint::C, "csomag.dcf")) : zip;
}

bool NemOK() { return MentesNemOK(ZorqYrek.adosz.get()); }

}  // namespace lbx
