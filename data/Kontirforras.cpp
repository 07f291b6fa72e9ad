// The central posting settings of the reference source: one row a line.
#include "core/text/Szovegek.h"
#include "data/Forrassorok.h"
#include "data/Referenciaadat.h"

namespace lbx {
namespace {

// Turns the text source of the posting settings into records, stopping at the first faulty row.
// kontirForrasOlvasas splits each row into six fields, takes a missing name from the central pay
// items passed in, refuses a repeated setting and stores each text through kontirSzoveg, which
// checks its length first. The caller gets either the whole list or a ReferenciaHiba.
template <std::size_t N>
void kontirSzoveg(Szoveg<N>& sz, const std::string& mezo, const std::string& s, int toltes) {
    std::string t = toltes > 0 ? JobbraTolt(s, toltes) : s;
    // N limits the converted text, not the UTF-8 source, where an accented letter takes more than
    // one byte and would be counted twice.
    if (fromUtf8(t).size() > N)
        throw ReferenciaHiba(mezo + ": legfeljebb " + std::to_string(N) + " karakter");
    sz.set(t);
}

}  // namespace

std::vector<KONTtype> kontirForrasOlvasas(const std::string& fajl,
                                          const std::vector<JRtype>& kozponti) {
    std::vector<Forrassor> sorok = forrasSorok(fajl);
    const char* FEJLEC = "Jogcim;Nev;tar;Kov;FigyMSZ;tovabb";
    if (sorok.empty() || sorok.front().szoveg != FEJLEC)
        throw ReferenciaHiba(fajl + ": a fejléc sor " + FEJLEC);
    std::vector<KONTtype> lista;
    for (std::size_t i = 1; i < sorok.size(); ++i) {
        try {
            std::vector<std::string> m = mezokreBontas(sorok[i].szoveg, ';');
            if (m.size() != 6) throw ReferenciaHiba("hat mező kell");
            if (m[0].empty()) throw ReferenciaHiba("üres jogcímkód");
            std::string nev = m[1];
            if (nev.empty()) {
                // The key is padded and converted like the stored code, since raw() is compared
                // byte for byte.
                std::string kulcs = fromUtf8(JobbraTolt(m[0], 8));
                // The loop does not stop at a match, so with a repeated code the last item having
                // a name wins.
                for (const JRtype& r : kozponti)
                    if (r.kod.raw() == kulcs) nev = JobbLevag(r.nev.get());
                if (nev.empty()) throw ReferenciaHiba("név kell: " + m[0]);
            }
            // Code and FigyMSZ together identify a setting: the same code may return with another
            // FigyMSZ.
            for (const KONTtype& k : lista)
                if (k.Jogcim.get() == JobbraTolt(m[0], 8) && k.FigyMSZ.get() == m[4])
                    throw ReferenciaHiba("kétszer szereplő beállítás: " + m[0]);
            KONTtype k{};
            kontirSzoveg(k.Jogcim, "Jogcim", m[0], 8);
            kontirSzoveg(k.Nev, "Nev", nev, 50);
            kontirSzoveg(k.tar, "tar", m[2], 0);
            kontirSzoveg(k.Kov, "Kov", m[3], 0);
            kontirSzoveg(k.FigyMSZ, "FigyMSZ", m[4], 0);
            kontirSzoveg(k.tovabb, "tovabb", m[5], 0);
            lista.push_back(k);
        } catch (const ReferenciaHiba& h) {
            // szam is used instead of i because skipped comment and blank lines make the two
            // differ.
            throw ReferenciaHiba(fajl + ":" + std::to_string(sorok[i].szam) + ": " + h.what());
        }
    }
    return lista;
}

}  // namespace lbx
