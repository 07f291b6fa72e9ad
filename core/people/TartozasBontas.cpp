/*
 * Finds the next serial by reading the live and the deleted file from end to end and taking the
 * larger maximum. Nothing is reserved: two calls with no record stored between them return the
 * same number.
 */
#include "core/people/TartozasBontas.h"

#include <algorithm>

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/records/Kotelezettseg.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"

namespace lbx {
namespace {

Integer legnagyobb(const std::string& fajlnev, Integer ssz, const std::string& hatsz) {
    const std::string p = findPath(szintUtvonal(Szint::C, fajlnev));
    if (!fileExists(p)) return 0;
    RecordFile f(sizeof(TKBtype));
    f.assign(p);
    int eredmeny = 0;
    nyitasProtokoll(f, eredmeny);
    Integer m = 0;
    RecordView v = f.view();
    for (std::size_t i = 0; i < v.count(); ++i) {
        const TKBtype& r = v.as<TKBtype>(i);
        // The caller passes hatsz already trimmed; only the record's side is trimmed here.
        if (r.ssz == ssz && JobbLevag(r.hatsz.get()) == hatsz) m = std::max(m, r.sorsz);
    }
    f.close();
    return m;
}

}  // namespace

Integer ujBontasSorszam(Integer ssz, const std::string& hatsz) {
    const std::string h = JobbLevag(hatsz);
    // Live serials 1 and 2 with a deleted 5 give 6.
    return std::max(legnagyobb(TKB_FAJL, ssz, h), legnagyobb(TKB_TOROLT_FAJL, ssz, h)) + 1;
}

}  // namespace lbx
