// The merge and sort of the customer export's work file (see XLSXmunka.h).
#include "exchange/frame/XLSXmunka.h"

#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "exchange/frame/XLStoltes.h"

namespace lbx {

namespace {

template <std::size_t N>
bool szovegEgyenlo(const Szoveg<N>& a, const Szoveg<N>& b) {
    return a.raw() == b.raw();
}

bool kulcsEgyenlo(const XLSXMtype& a, const XLSXMtype& b) {
    return a.ssz == b.ssz && a.jvssz == b.jvssz && a.hetiOra == b.hetiOra &&
           szovegEgyenlo(a.feor, b.feor) && szovegEgyenlo(a.munkahely, b.munkahely);
}

void hozzaad(XLSXMtype& b, const XLSXMtype& a) {
    for (int e = 0; e < 13; ++e) {
        b.szabNap[e] += a.szabNap[e];
        b.betegNap[e] += a.betegNap[e];
        for (int j = 0; j < 8; ++j) b.penz[j][e] += a.penz[j][e];
    }
}

std::vector<XLSXMtype> letezoOlvasas(RecordFile& f) {
    letezoNyitas(f);
    return f.readAll<XLSXMtype>();
}

}  // namespace

std::vector<XLSXMtype> XLSXmunkaOsszevont(const std::vector<XLSXMtype>& rekordok) {
    // A record already taken in is found by its key alone: employee 0 is a
    // record like any other.
    std::vector<XLSXMtype> ki;
    for (const XLSXMtype& a : rekordok) {
        bool talalt = false;
        for (XLSXMtype& b : ki) {
            if (!kulcsEgyenlo(a, b)) continue;
            hozzaad(b, a);
            talalt = true;
            break;
        }
        if (!talalt) ki.push_back(a);
    }
    return ki;
}

std::string XLSXmunkaKulcs(const XLSXMtype& r) {
    return NullaTolt(std::to_string(r.ssz), 5) + NullaTolt(std::to_string(r.jvssz), 5);
}

void XLSXmunkaOsszevonas() {
    RecordFile f(sizeof(XLSXMtype));
    f.setWorkFile(true);
    f.assign(XLSmunkaUtvonal(XLSXMUNKA));
    ZarasVegen z(f);
    const std::vector<XLSXMtype> osszevont = XLSXmunkaOsszevont(letezoOlvasas(f));
    f.close();
    XLSmunkaIras(XLSXMUNKA2, osszevont);
    f.replaceAll(osszevont);
}

void XLSXmunkaRendezes() {
    RecordFile f(sizeof(XLSXMtype));
    f.setWorkFile(true);
    f.assign(XLSmunkaUtvonal(XLSXMUNKA));
    ZarasVegen z(f);
    std::vector<XLSXMtype> r = letezoOlvasas(f);
    f.close();
    if (r.empty()) return;
    quicksortRendezes(r, XLSXmunkaKulcs);
    f.replaceAll(r);
}

}  // namespace lbx
