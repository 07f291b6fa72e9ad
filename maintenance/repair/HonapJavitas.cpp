// The month data repair (see HonapJavitas.h).
#include "maintenance/repair/HonapJavitas.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/records/Berrekordok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "maintenance/repair/JavitoSegedek.h"
#include "platform/Clock.h"
#include "platform/InstallSettings.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx::adathibajav {

using namespace javito;

namespace {

// True when another program holds a lock of the file.
bool masHasznalja(const std::string& utvonal) {
    const int fd = ::open(findPath(utvonal).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool foglalt = lockedByOther(fd, LockKind::Exclusive);
    ::close(fd);
    return foglalt;
}

// A result stays when it is closed, or when its employee, relationship (when
// it names one) and work data (when it names one) exist.
bool eredmenyMarad(const BJtype& bj, const std::vector<DRtype>& dr, const std::vector<JVtype>& jv,
                   const std::vector<JVMtype>& jvm) {
    if (BJlezart(bj)) return true;
    if (bj.ssz <= 0 || !vanIlyen(dr, [&](const DRtype& d) { return d.ssz == bj.ssz; }))
        return false;
    if (bj.jvssz > 0 && !vanIlyen(jv, [&](const JVtype& j) { return jvKulcs(j, bj); }))
        return false;
    if (bj.JVMssz > 0 && !vanIlyen(jvm, [&](const JVMtype& w) { return jvmKulcs(w, bj); }))
        return false;
    return true;
}

template <class T>
void sajatSorok(const std::vector<T>& mind, const BJtype& bj, std::vector<T>& uj) {
    for (const T& r : mind)
        if (negyKulcs(r, bj)) uj.push_back(r);
}

}  // namespace

std::vector<std::string> NyilatkozatSorok() {
    const std::string ceg = installSettings().get(setting::ForgalmazoNev, "a forgalmazó");
    return {"Tudomásul veszem, hogy az adatbázis helyreállítás után az adatokat ellenőriznem kell,",
            "valamint hogy a(z) " + ceg +
                " az adatokért semmilyen felelősséget nem vállal, és kizárja felelősségét bár-",
            "miféle közvetlen vagy közvetett kárral kapcsolatosan."};
}

bool RendbenEngedelyezve(bool megertettem, int honap) {
    return megertettem && honap >= 1 && honap <= 12;
}

std::string JavitasBelyeg() {
    const DateTime t = now();
    char ido[16];
    std::snprintf(ido, sizeof ido, "%02d-%02d-%02d", t.hour, t.minute, t.second);
    std::string d = resz(MaiDatum, 0, 10);
    for (char& c : d)
        if (c == '.') c = '-';
    return d + "_" + ido;
}

bool Feldolgozas(int honap) {
    ui().progressStep(0);
    const char* const tovek[3] = {"BERJ", "BERD", "HMID"};
    std::string fajlok[3];
    for (int i = 0; i < 3; ++i) fajlok[i] = evFajl(haviNev(tovek[i], honap));
    if (!fileExists(findPath(fajlok[0]))) {
        ui().message("A hónapnak nincs tárolt számfejtése (" + haviNev("BERJ", honap) +
                     "), nem változtattam semmit.");
        return false;
    }
    for (int i = 0; i < 3; ++i)
        if (fileExists(findPath(fajlok[i])) && masHasznalja(fajlok[i])) {
            ui().message("A(z) " + haviNev(tovek[i], honap) +
                         " fájlt egy másik munkahely éppen használja, ezért nem változtattam "
                         "semmit. Próbálja újra később!");
            return false;
        }
    const std::string belyeg = JavitasBelyeg();
    std::string masolatok[3];
    for (int i = 0; i < 3; ++i) {
        masolatok[i] = evFajl(std::string(tovek[i]) + ketJegy(honap) + "_" + belyeg + ".DTA");
        if (!fileExists(findPath(fajlok[i]))) continue;  // counts as empty
        if (!FileMasolas(fajlok[i], false, masolatok[i])) {
            ui().message("Nem sikerült biztonsági másolatot készíteni a(z) " +
                         haviNev(tovek[i], honap) + " fájlról, ezért nem változtattam semmit.");
            return false;
        }
    }
    const std::vector<DRtype> dr = beolvas<DRtype>(evFajl("DOLGADAT.DTA"));
    const std::vector<JVtype> jv = beolvas<JVtype>(evFajl("JOGVISZ.DTA"));
    const std::vector<JVMtype> jvm = beolvas<JVMtype>(evFajl("JOGVMUNK.DTA"));
    // The files are read again under their locks: what another workstation
    // wrote since the copies stays too.
    zaroltModositas<BJtype>(fajlok[0], [&](std::vector<BJtype>& berj) {
        std::vector<BJtype> ujBerj;
        for (std::size_t i = 0; i < berj.size(); ++i) {
            haladas(i + 1, berj.size());
            if (eredmenyMarad(berj[i], dr, jv, jvm)) ujBerj.push_back(berj[i]);
        }
        zaroltModositas<HMItype>(fajlok[2], [&](std::vector<HMItype>& hmid) {
            std::vector<HMItype> uj;
            for (const BJtype& bj : ujBerj) sajatSorok(hmid, bj, uj);
            hmid = std::move(uj);
            return true;
        });
        zaroltModositas<JRtype>(fajlok[1], [&](std::vector<JRtype>& berd) {
            std::vector<JRtype> uj;
            for (const BJtype& bj : ujBerj) sajatSorok(berd, bj, uj);
            berd = std::move(uj);
            return true;
        });
        berj = std::move(ujBerj);
        return true;
    });
    ui().progressStep(0);
    return true;
}

void RendbenGombClick(int honap) {
    if (Feldolgozas(honap)) ui().message("Végeztem.");
}

}  // namespace lbx::adathibajav
