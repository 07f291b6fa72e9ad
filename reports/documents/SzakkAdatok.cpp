// The loaders of the vocational training contribution dialog (see
// SzakkAdatok.h).
#include "reports/documents/SzakkAdatok.h"

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/records/Munkaadat.h"
#include "platform/Paths.h"

namespace lbx {

namespace {

// Brings the read copies of the year's files up to date from the data folder of EvSzam. The two
// loaders work independently: one takes the yearly files and the MSZH month files, the other the
// three monthly families. Both report through this helper, which skips an empty callback, so a
// caller may leave the bar out.
void csikNulla(const std::function<void(int)>& csik) {
    if (csik) csik(0);
}

}  // namespace

void AlapadatFeltoltes(const std::function<void(int)>& csik) {
    const std::string y = adatEvKonyvtar(EvSzam);
    for (const char* nev : {"DOLGADAT.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA"})
        FileHelyire(pathJoin({y, nev}), true);
    csikNulla(csik);
    for (int m = 1; m <= 12; ++m) {
        MSZHfile.assign(haviFajl(y, "MSZH", m));
        // The opening comes before the copying so that a missing month file exists by then, and
        // the file is closed again before FileHelyire takes its path.
        MSZHnyitas();
        MSZHfile.close();
        FileHelyire(MSZHfile.path(), true);
        // The copy read through; a copy that is not there is left so.
        const std::string masolat = findPath(haviFajl(masolatEvKonyvtar(EvSzam), "MSZH", m));
        if (fileExists(masolat)) {
            RecordFile f(sizeof(MHSZtype));
            f.assign(masolat);
            letezoNyitas(f);
            ZarasVegen zaras(f);
            (void)f.readAll<MHSZtype>();
        }
    }
    csikNulla(csik);
}

void HaviadatFeltoltes(const std::function<void(int)>& csik) {
    csikNulla(csik);
    const std::string y = adatEvKonyvtar(EvSzam);
    for (int m = 1; m <= 12; ++m)
        for (const char* tove : {"BERJ", "BERD", "HMID"}) FileHelyire(haviFajl(y, tove, m), true);
    csikNulla(csik);
}

}  // namespace lbx
