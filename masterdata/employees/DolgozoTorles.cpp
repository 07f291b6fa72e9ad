// Deleting an employee: the one the list showed, found again by number and
// tax id under the employee file's exclusive lock; refused while a payroll of
// the year is stored for the employee (checked and the employee taken out
// while the year's stored results are held, see EviEredmenyek.h); otherwise each file's deleted
// records are appended to its log first, then the file is replaced by its surviving records in one
// step, each under its own lock. Leave, accounts, funds and obligations of the employee stay.
#include <vector>

#include "core/files/EvZar.h"
#include "core/files/EviEredmenyek.h"
#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/log/HasznalatiNaplo.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/records/Munkaido.h"
#include "masterdata/employees/DolgozoLista.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

// Month m's files are made (a missing one appears empty) and their read
// copies refreshed, as before a check of the copies; the check itself reads
// the data folder's results under the guard.
void honapElokeszitese(int m) {
    const std::string ev = adatEvKonyvtar(EvSzam);
    HMIDfile.assign(haviFajl(ev, "HMID", m));
    HMIDnyitas();
    HMIDfile.close();
    BERJfile.assign(haviFajl(ev, "BERJ", m));
    BERJnyitas();
    BERJfile.close();
    FileHelyire(HMIDfile.path(), false);
    FileHelyire(BERJfile.path(), false);
}

void naplohoz(const std::string& nev, const void* recs, std::size_t n, std::size_t meret) {
    RecordFile naplo(meret);
    naplo.assign(pathJoin({adatEvKonyvtar(EvSzam), nev}));
    IOEredmeny eredmeny{};
    nyitasProtokoll(naplo, eredmeny);
    ZarasVegen zaras(naplo);
    if (n > 0) naplo.appendAll(recs, n);
}

// The employee's records of the file go to the log, the others stay.
template <class T>
void szures(RecordFile& f, const std::string& fajl, const std::string& naplo, Integer ssz) {
    f.assign(pathJoin({adatEvKonyvtar(EvSzam), fajl}));
    IOEredmeny eredmeny{};
    nyitasProtokoll(f, eredmeny);
    ZarasVegen zaras(f);
    RecordFile::Lock zar(f);  // read and compacted under one lock
    std::vector<T> torolt, marad;
    for (const T& r : f.readAll<T>()) (r.ssz == ssz ? torolt : marad).push_back(r);
    naplohoz(naplo, torolt.data(), torolt.size(), sizeof(T));
    if (!torolt.empty()) f.replaceAll(marad);
}

}  // namespace

TorlesEredmeny DolgozoTorles(const DolgozoSor& valasztott) {
    if (!ui().ask("Biztosan töröljem a dolgozót és összes jogviszonyát?"))
        return TorlesEredmeny::maradt;
    // The employee number is what the payroll check and the other files go
    // by; the record found below has the same one.
    const Integer ssz = valasztott.rekord.ssz;
    TorlesEredmeny eredmeny = TorlesEredmeny::torolve;
    const char* uzenet = nullptr;  // a refusal, told once every lock is let go
    {
        // The year held from the check to the last file, as a storing holds
        // it: a restore waits for the deletion or the deletion for the
        // restore, and the check and the removals are made in one and the
        // same year.
        const EvIras evIras;
        {
            // No storing of the year runs from the check until the employee
            // is out of the file; one that comes later finds the employee gone.
            EviEredmenyekZarva eredmenyek;
            if (eredmenyek.keres([ssz](const BJtype& r) { return r.ssz == ssz; },
                                 honapElokeszitese) > 0) {
                eredmeny = TorlesEredmeny::maradt;
                uzenet =
                    "Nem törölhető a dolgozó, mert van rögzített számfejtése. Először vonja "
                    "vissza azt, ezután törölheti a dolgozót!";
            } else {
                if (torlesEllenorzesUtan) torlesEllenorzesUtan();
                // Found, logged and taken out under one lock: of two
                // workstations deleting at once the second finds the employee
                // gone and logs nothing. The lock is given back before the
                // other files are taken (the relationship sort holds
                // JOGVISZ.DTA while it reads this file).
                DOLGADATfile.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
                DOLGADATnyitas();
                ZarasVegen zaras(DOLGADATfile);
                RecordFile::Lock zar(DOLGADATfile);
                std::vector<DRtype> mind = DOLGADATfile.readAll<DRtype>();
                // Found by its bytes as the list showed them (they carry its
                // numbers); one whose data a colleague changed since the list
                // was loaded is refused as a deleted one is.
                const std::int64_t hely = megnyitottHelye(mind, valasztott.rekord, -1);
                if (hely < 0) {
                    eredmeny = TorlesEredmeny::eltunt;
                    uzenet =
                        "A dolgozót időközben törölték vagy módosították, ezért nem töröltem. "
                        "Frissítse a listát!";
                } else {
                    DRrek = mind[static_cast<std::size_t>(hely)];
                    naplohoz("TORLDOLG.DTA", &DRrek, 1, sizeof(DRtype));
                    HNiras("Dolgozó törlése: (" + std::to_string(ssz) + ")");
                    mind.erase(mind.begin() + hely);
                    DOLGADATfile.replaceAll(mind);
                }
            }
        }
        if (eredmeny == TorlesEredmeny::torolve) {
            szures<JVtype>(JOGVISZfile, "JOGVISZ.DTA", "TORLJOGV.DTA", ssz);
            szures<JVMtype>(JOGVMUNKfile, "JOGVMUNK.DTA", "TORLJOGVMUNK.DTA", ssz);
            for (int m = 1; m <= 12; ++m)
                szures<HMItype>(HMIDfile, "HMID" + ketJegy(m) + ".DTA",
                                "THMI" + ketJegy(m) + ".DTA", ssz);
        }
    }
    if (uzenet) ui().message(uzenet);
    return eredmeny;
}

}  // namespace lbx
