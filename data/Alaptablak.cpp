// The default tables of the reference source: one section a table.
#include <set>

#include "core/text/Szovegek.h"
#include "data/Forrassorok.h"
#include "data/Referenciaadat.h"

namespace lbx {
namespace {

// Finds a code as it is stored, padded to 8 characters: "101" is searched as "101" and five
// blanks. The pointer leads into kozponti and holds while that vector is unchanged; null means no
// such code.
const JRtype* kozpontiTetel(const std::vector<JRtype>& kozponti, const std::string& kod) {
    std::string kulcs = fromUtf8(JobbraTolt(kod, 8));
    for (const JRtype& r : kozponti)
        if (r.kod.raw() == kulcs) return &r;
    return nullptr;
}

// "[nn] title": nn, or 0 when the line is no section head.
int szakaszSzam(const std::string& sor) {
    std::string t = Levag(sor);
    if (t.size() < 4 || t[0] != '[' || t[3] != ']') return 0;
    if (t[1] < '0' || t[1] > '9' || t[2] < '0' || t[2] > '9') return 0;
    // "[12] title" gives 1 * 10 + 2 = 12. "[00]" gives 0 and is therefore read as an ordinary
    // line.
    return (t[1] - '0') * 10 + (t[2] - '0');
}

}  // namespace

std::vector<Alaptabla> alaptablaForrasOlvasas(const std::string& fajl,
                                              const std::vector<JRtype>& kozponti) {
    std::vector<Alaptabla> tablak;
    std::set<std::string> kodok;
    for (const Forrassor& s : forrasSorok(fajl)) {
        try {
            if (int nn = szakaszSzam(s.szoveg)) {
                int vart = static_cast<int>(tablak.size()) + 1;
                // Sections must be numbered 1, 2, 3 without gaps, so table nn stands at index nn -
                // 1.
                if (nn != vart)
                    throw ReferenciaHiba("a következő tábla a(z) " + std::to_string(vart) + ".");
                tablak.push_back({nn, {}});
                // A code may appear once in a table, but again in another one.
                kodok.clear();
                continue;
            }
            if (tablak.empty()) throw ReferenciaHiba("sor tábla fejléce előtt");
            std::vector<std::string> reszek;
            // Runs of blanks give empty parts, dropped here. Blank lines never arrive, so
            // reszek[0] exists; a value cannot contain a blank.
            for (const std::string& m : mezokreBontas(s.szoveg, ' '))
                if (!m.empty()) reszek.push_back(m);
            const JRtype* t = kozpontiTetel(kozponti, reszek[0]);
            if (!t) throw ReferenciaHiba("nincs a központi listában: " + reszek[0]);
            // A name starting with a backslash marks a heading of the central list.
            if (t->nev.raw().rfind('\\', 0) == 0)
                throw ReferenciaHiba("fejléc sor nem kerülhet alaptáblába: " + reszek[0]);
            if (!kodok.insert(t->kod.raw()).second)
                throw ReferenciaHiba("kétszer szereplő kód: " + reszek[0]);
            // Works on a copy, so the overrides hold for this table and the central item stays as
            // it was.
            JRtype r = *t;
            for (std::size_t k = 1; k < reszek.size(); ++k) {
                // Cuts at the first "=": "szorzo=2" sets the field szorzo to 2.
                std::size_t eq = reszek[k].find('=');
                if (eq == std::string::npos) throw ReferenciaHiba("mező=érték kell: " + reszek[k]);
                std::string mezo = reszek[k].substr(0, eq);
                // The duplicate check above went by the central code, so the code must not change
                // afterwards.
                if (mezo == "kod") throw ReferenciaHiba("a kód nem írható felül");
                if (!referenciaMezoBeallitas(r, mezo, reszek[k].substr(eq + 1)))
                    throw ReferenciaHiba("ismeretlen mező: " + mezo);
            }
            tablak.back().sorok.push_back(r);
        } catch (const ReferenciaHiba& h) {
            throw ReferenciaHiba(fajl + ":" + std::to_string(s.szam) + ": " + h.what());
        }
    }
    // Concerns the whole file, hence a message without a line number.
    if (tablak.size() != ALAPTABLAK_SZAMA)
        throw ReferenciaHiba(fajl + ": " + std::to_string(ALAPTABLAK_SZAMA) + " tábla kell, van " +
                             std::to_string(tablak.size()));
    return tablak;
}

}  // namespace lbx
