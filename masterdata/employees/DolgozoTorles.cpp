// Deleting an employee: refused while a payroll of the year is stored for
// the employee; otherwise each file's deleted records are appended to its
// log first, then the file is replaced by its surviving records in one step.
// Leave, accounts, funds and obligations of the employee stay.
#include <vector>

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

bool vanSzamfejtese(Integer ssz) {
    const std::string ev = adatEvKonyvtar(EvSzam);
    for (int m = 1; m <= 12; ++m) {
        HMIDfile.assign(haviFajl(ev, "HMID", m));
        HMIDnyitas();
        HMIDfile.close();
        BERJfile.assign(haviFajl(ev, "BERJ", m));
        BERJnyitas();
        BERJfile.close();
        FileHelyire(HMIDfile.path(), false);
        FileHelyire(BERJfile.path(), false);
        RecordFile masolat(sizeof(BJtype));
        masolat.assign(haviFajl(masolatEvKonyvtar(EvSzam), "BERJ", m));
        IOEredmeny eredmeny{};
        nyitasProtokoll(masolat, eredmeny);
        ZarasVegen zaras(masolat);
        for (const BJtype& r : masolat.readAll<BJtype>())
            if (r.ssz == ssz) return true;
    }
    return false;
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

bool DolgozoTorles(int rekordszam) {
    if (!ui().ask("Biztosan töröljem a dolgozót és összes jogviszonyát?")) return false;
    if (!dolgozoBetoltes(rekordszam)) return false;
    const Integer ssz = DRrek.ssz;
    if (vanSzamfejtese(ssz)) {
        ui().message(
            "Nem törölhető a dolgozó, mert van rögzített számfejtése. Először vonja vissza azt, "
            "ezután törölheti a dolgozót!");
        return false;
    }
    naplohoz("TORLDOLG.DTA", &DRrek, 1, sizeof(DRtype));
    HNiras("Dolgozó törlése: (" + std::to_string(ssz) + ")");

    DOLGADATfile.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    DOLGADATnyitas();
    {
        ZarasVegen zaras(DOLGADATfile);
        std::vector<DRtype> mind = DOLGADATfile.readAll<DRtype>();
        if (rekordszam < static_cast<int>(mind.size())) {
            mind.erase(mind.begin() + rekordszam);
            DOLGADATfile.replaceAll(mind);
        }
    }
    szures<JVtype>(JOGVISZfile, "JOGVISZ.DTA", "TORLJOGV.DTA", ssz);
    szures<JVMtype>(JOGVMUNKfile, "JOGVMUNK.DTA", "TORLJOGVMUNK.DTA", ssz);
    for (int m = 1; m <= 12; ++m)
        szures<HMItype>(HMIDfile, "HMID" + ketJegy(m) + ".DTA", "THMI" + ketJegy(m) + ".DTA", ssz);
    return true;
}

}  // namespace lbx
