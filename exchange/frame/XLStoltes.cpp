// The common filler of the monthly tax tables (see XLStoltes.h).
#include "exchange/frame/XLStoltes.h"

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/people/Nevek.h"
#include "core/records/Dolgozo.h"
#include "core/records/Munkaido.h"
#include "platform/Paths.h"
#include "reports/kiva/OlvasoMasolat.h"

namespace lbx {

namespace {

// The name a global file variable holds, or the standard one of the year.
std::string fajlNeve(const RecordFile& f, const char* alap) {
    // A file variable with no path assigned yet falls back to the standard name in the open year's
    // data folder.
    return f.path().empty() ? pathJoin({adatEvKonyvtar(EvSzam), alap}) : f.path();
}

// Reads month m from the copy folder, not from the data folder, so a caller must refresh that copy
// with olvasoMasolat first or it gets old rows.
template <class T>
std::vector<T> haviMasolat(const char* tove, int m) {
    return protokollRekordok<T>(haviFajl(masolatEvKonyvtar(EvSzam), tove, m), IOHiba);
}

}  // namespace

std::vector<XLSjogviszony> XLSjogviszonyok(const std::function<bool(const JVtype&)>& elfogad) {
    const std::vector<DRtype> dolgozok =
        protokollRekordok<DRtype>(fajlNeve(DOLGADATfile, "DOLGADAT.DTA"), IOHiba);
    const std::vector<JVtype> jogviszonyok =
        protokollRekordok<JVtype>(fajlNeve(JOGVISZfile, "JOGVISZ.DTA"), IOHiba);
    // The index stores pointers into jogviszonyok, which must therefore stay unchanged until ki is
    // complete. Appending keeps the file order within an employee.
    std::unordered_map<Integer, std::vector<const JVtype*>> index;
    // An empty elfogad is tested first, since calling an empty std::function throws.
    for (const JVtype& jv : jogviszonyok)
        if (!elfogad || elfogad(jv)) index[jv.ssz].push_back(&jv);
    std::vector<XLSjogviszony> ki;
    ki.reserve(jogviszonyok.size());
    for (std::size_t d = 0; d < dolgozok.size(); ++d) {
        csik(static_cast<std::int64_t>(d + 1), static_cast<std::int64_t>(dolgozok.size()));
        const DRtype& dr = dolgozok[d];
        auto it = index.find(dr.ssz);
        // An employee with no accepted relationship yields no entry. A relationship whose employee
        // number is absent from the employee file is never looked up, so it drops out as well.
        if (it == index.end()) continue;
        const std::string nev = DolgozoNeve(dr);
        for (const JVtype* jv : it->second) ki.push_back({dr.ssz, nev, jv->jvssz});
    }
    return ki;
}

std::vector<BJtype> XLShaviEredmenyek(int m) {
    const std::string y = adatEvKonyvtar(EvSzam);
    // All three files are refreshed although only the BERJ rows are returned; the refresh has to
    // precede haviMasolat.
    olvasoMasolat(haviFajl(y, "BERJ", m), sizeof(BJtype));
    olvasoMasolat(haviFajl(y, "BERD", m), sizeof(JRtype));
    olvasoMasolat(haviFajl(y, "HMID", m), sizeof(HMItype));
    return haviMasolat<BJtype>("BERJ", m);
}

std::vector<JRtype> XLShaviJogcimek(int m) {
    olvasoMasolat(haviFajl(adatEvKonyvtar(EvSzam), "BERD", m), sizeof(JRtype));
    return haviMasolat<JRtype>("BERD", m);
}

std::string XLSmunkaUtvonal(const std::string& nev) {
    return pathJoin({masolatEvKonyvtar(EvSzam), nev});
}

// The type-free form behind the template: rekordok must point to db records of meret bytes each,
// laid out exactly as in the file.
void XLSmunkaIras(const std::string& nev, const void* rekordok, std::size_t meret, std::size_t db) {
    RecordFile f(meret);
    f.setWorkFile(true);
    f.assign(XLSmunkaUtvonal(nev));
    ZarasVegen z(f);
    f.replaceAll(rekordok, db);
}

// Returns raw bytes; the template overload divides their number by sizeof(T), so meret must be the
// size the file was written with.
std::vector<char> XLSmunkaOlvasas(const std::string& nev, std::size_t meret) {
    RecordFile f(meret);
    f.assign(XLSmunkaUtvonal(nev));
    ZarasVegen z(f);
    nyitasProtokoll(f, IOHiba);
    return f.readAllBytes();
}

}  // namespace lbx
