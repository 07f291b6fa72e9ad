/*
 * Changes one key by loading the whole settings file, setting the value in memory and saving it
 * again inside the exclusive lock of a RecordFile on the same path.
 */
#include "core/files/TelepitesTarolas.h"

#include "core/files/RecordFile.h"
#include "platform/InstallSettings.h"

namespace lbx {

bool telepitesiBeallitasTarolas(const std::string& fajl, const std::string& kulcs,
                                const std::string& ertek, std::string& hiba) {
    // The file as bytes: its lock is the one every rewrite of it takes.
    RecordFile f(1);
    f.assign(fajl);
    // The second tryOpen covers a file that another process created between the failed open and
    // the failed create.
    if (f.tryOpen() != IOEredmeny::Rendben && !f.create() && f.tryOpen() != IOEredmeny::Rendben) {
        hiba = fajl;
        return false;
    }
    const bool ok = f.exclusively([&] {
        InstallSettings s;
        if (!s.load(fajl)) {
            hiba = s.error();
            return false;
        }
        s.set(kulcs, ertek);
        if (!s.save()) {
            hiba = fajl;
            return false;
        }
        return true;
    });
    f.close();
    return ok;
}

}  // namespace lbx
