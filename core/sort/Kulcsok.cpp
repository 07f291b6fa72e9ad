/*
 * Turns one record into the text by which the quicksort compares it. Numbers go through szam,
 * which appends zero-padded decimals, so comparing characters gives numeric order as long as a
 * non-negative number fits its width. The BERD, BERJ and HMID keys share fizetesKulcs, while the
 * name key of a BERJ record puts only the suffix of that key behind the name.
 */
#include "core/sort/Kulcsok.h"

#include <charconv>

#include "core/text/Szovegek.h"
#include "platform/UpperCase.h"

namespace lbx {

namespace {

// The number's decimal text padded on the left with "0" to the width (as
// NullaTolt pads it; a longer text stays whole), appended to the key. Keys
// are built for every record of a file: this avoids a text per number.
void szam(std::string& kulcs, Integer n, int szelesseg) {
    char jegyek[16];
    auto [vege, hiba] = std::to_chars(jegyek, jegyek + sizeof jegyek, n);
    (void)hiba;
    int hossz = static_cast<int>(vege - jegyek);
    // A minus sign counts towards the width and ends up behind the zeros: -5 at width 5 becomes
    // "000-5".
    if (hossz < szelesseg) kulcs.append(static_cast<std::size_t>(szelesseg - hossz), '0');
    kulcs.append(jegyek, vege);
}

std::string szam(Integer n, int szelesseg) {
    std::string s;
    szam(s, n, szelesseg);
    return s;
}

void fizetesUtotag(std::string& kulcs, Integer jvssz, Integer JVMssz, Integer hanyadik) {
    szam(kulcs, jvssz, 2);
    szam(kulcs, JVMssz, 2);
    szam(kulcs, hanyadik, 2);
}

// Employee 42 with 1, 2 and 3 gives "00042010203".
std::string fizetesKulcs(Integer ssz, Integer jvssz, Integer JVMssz, Integer hanyadik) {
    std::string kulcs = szam(ssz, 5);
    fizetesUtotag(kulcs, jvssz, JVMssz, hanyadik);
    return kulcs;
}

}  // namespace

std::string JOGVISZkulcs(const JVtype& r) {
    std::string kulcs = szam(r.ssz, 5);
    szam(kulcs, r.jvssz, 5);
    return kulcs;
}

std::string JOGVMUNKkulcs(const JVMtype& r) {
    std::string kulcs = szam(r.ssz, 5);
    szam(kulcs, r.jvssz, 5);
    szam(kulcs, r.JVMssz, 5);
    return kulcs;
}

std::string BERDkulcs(const JRtype& r) {
    return fizetesKulcs(r.ssz, r.jvssz, r.JVMssz, r.hanyadik);
}

std::string BERJkulcs(const BJtype& r) {
    return fizetesKulcs(r.ssz, r.jvssz, r.JVMssz, r.hanyadik);
}

std::string HMIDkulcs(const HMItype& r) {
    return fizetesKulcs(r.ssz, r.jvssz, r.JVMssz, r.hanyadik);
}

std::string DOLGADATsorszamKulcs(const DRtype& r) { return szam(r.ssz, 5); }

std::string DOLGADATnevKulcs(const DRtype& r) {
    // Without a title the text starts with the joining blank; the outer Levag removes it, or
    // untitled names would sort ahead of the titled ones.
    std::string nev = Levag(r.titulus1.get()) + " " + Levag(EkezetTelenites(r.vez_nev1.get())) +
                      " " + Levag(EkezetTelenites(r.ker_nev1.get()));
    return lbx::upperCase(Levag(nev));
}

std::string BERJnevKulcs(const BJtype& r, const std::string& dolgozoNeve) {
    std::string kulcs = BalLevagJobbraTolt(dolgozoNeve, 30);
    fizetesUtotag(kulcs, r.jvssz, r.JVMssz, r.hanyadik);
    return kulcs;
}

std::string JogcimKulcs(const JRtype& r) { return r.kod.get(); }

}  // namespace lbx
