#include "masterdata/employees/DolgozoSorszam.h"

#include <algorithm>
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Dolgozo.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"
#include "platform/Ui.h"

namespace lbx {
namespace {

std::vector<DRtype> dolgozokFajlbol(const std::string& utvonal) {
    if (!fileExists(utvonal)) return {};
    RecordFile f(sizeof(DRtype));
    f.assign(utvonal);
    if (f.tryOpen() != IOEredmeny::Rendben) return {};
    ZarasVegen zaras(f);
    return f.readAll<DRtype>();
}

std::vector<DRtype> eviDolgozok() {
    DOLGADATfile.assign(szintUtvonal(Szint::Y, "DOLGADAT.DTA"));
    DOLGADATnyitas();
    ZarasVegen zaras(DOLGADATfile);
    return DOLGADATfile.readAll<DRtype>();
}

}  // namespace

std::string elozoEviDolgadat() {
    return pathJoin({adatEvKonyvtar(std::to_string(evSzamErtek() - 1)), "DOLGADAT.DTA"});
}

// Opens SSZCONF.DTA and reads its record into SSZCONFrek (reset when empty).
static void sszconfOlvasas() {
    SSZCONFfile.assign(szintUtvonal(Szint::Y, "SSZCONF.DTA"));
    SSZCONFnyitas();
    SSZCONFnullazas();
    if (SSZCONFfile.count() > 0) {
        SSZCONFfile.seek(0);
        SSZCONFfile.read(&SSZCONFrek);
    }
}

Integer ujSorszamJavaslat() {
    {
        sszconfOlvasas();
        ZarasVegen zaras(SSZCONFfile);
    }
    Integer ssz = SSZCONFrek.kovetkezoSsz;
    for (const DRtype& r : dolgozokFajlbol(elozoEviDolgadat()))
        if (r.ssz < NORMAL_SORSZAM_HATAR && r.ssz >= ssz) ssz = r.ssz + 1;
    if (ssz > NORMAL_SORSZAM_HATAR)
        ui().message(
            "A sorszám a normál tartományon kívül esik. Kérjen segítséget a program "
            "forgalmazójától!");
    for (const DRtype& r : eviDolgozok())
        if (r.ssz >= ssz) ssz = r.ssz + 1;
    return ssz;
}

SorszamJelolt ujSorszamJelolt(const std::string& adoazon) {
    return ujSorszamJelolt(adoazon, eviDolgozok());
}

SorszamJelolt ujSorszamJelolt(const std::string& adoazon, const std::vector<DRtype>& dolgozok) {
    SorszamJelolt e;
    for (const DRtype& r : dolgozokFajlbol(elozoEviDolgadat()))
        e.jelolt = std::max(e.jelolt, r.ssz + 1);

    TARTASIKOTfile.assign(szintUtvonal(Szint::C, "TARTASIKOT.DTA"));
    TARTASIKOTnyitas();
    std::vector<TKtype> kotelezettsegek;
    {
        ZarasVegen zaras(TARTASIKOTfile);
        kotelezettsegek = TARTASIKOTfile.readAll<TKtype>();
    }
    for (const TKtype& r : kotelezettsegek) e.jelolt = std::max(e.jelolt, r.ssz + 1);

    const bool vanAdoazon = !Levag(adoazon).empty();
    for (std::size_t i = 0; i < dolgozok.size(); ++i) {
        e.jelolt = std::max(e.jelolt, dolgozok[i].ssz + 1);
        if (vanAdoazon && dolgozok[i].adoazon.get() == adoazon) {
            e.azonosAdoazon = static_cast<std::int64_t>(i);
            break;
        }
    }
    return e;
}

// The read, the step and the write happen here and nowhere else.
// Under one exclusive lock, so no two workstations get the same number.
Integer sorszamokKiosztasa(Integer legalabb, Integer darab) {
    SSZCONFfile.assign(szintUtvonal(Szint::Y, "SSZCONF.DTA"));
    SSZCONFnyitas();
    ZarasVegen zaras(SSZCONFfile);
    return SSZCONFfile.exclusively([&] {
        SSZCONFnullazas();
        if (SSZCONFfile.count() > 0) {
            SSZCONFfile.seek(0);
            SSZCONFfile.read(&SSZCONFrek);
        }
        Integer ssz = std::max(SSZCONFrek.kovetkezoSsz, legalabb);
        SSZCONFrek.kovetkezoSsz = ssz + darab;
        SSZCONFfile.seek(0);
        SSZCONFfile.write(&SSZCONFrek);
        return ssz;
    });
}

Integer sorszamKiosztas(Integer legalabb) { return sorszamokKiosztasa(legalabb, 1); }

}  // namespace lbx
