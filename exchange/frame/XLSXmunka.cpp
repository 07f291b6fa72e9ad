// The merge and sort of the customer export's work file (see XLSXmunka.h).
#include "exchange/frame/XLSXmunka.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/sort/Quicksort.h"
#include "core/text/Szovegek.h"
#include "exchange/frame/XLStoltes.h"

namespace lbx {

namespace {

// The key of the merge over the record's own bytes: the texts as they are
// stored (no blank or case is ignored), the hours compared as numbers (0 and
// -0 are one key; a record whose hours are no number matches none).
struct MunkaKulcs {
    Integer ssz, jvssz;
    Double ora;
    std::string_view feor, hely;
    bool operator==(const MunkaKulcs& o) const {
        return ssz == o.ssz && jvssz == o.jvssz && ora == o.ora && feor == o.feor && hely == o.hely;
    }
};

template <std::size_t N>
std::string_view szovegNezet(const Szoveg<N>& s) {
    return {s.karakterek, s.hossz <= N ? s.hossz : N};
}

MunkaKulcs munkaKulcs(const XLSXMtype& r) {
    return {r.ssz, r.jvssz, r.hetiOra, szovegNezet(r.feor), szovegNezet(r.munkahely)};
}

struct MunkaKulcsHash {
    std::size_t operator()(const MunkaKulcs& k) const {
        std::size_t h = std::hash<std::string_view>{}(k.feor);
        auto be = [&h](std::size_t x) { h ^= x + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        be(std::hash<std::string_view>{}(k.hely));
        be(static_cast<std::uint32_t>(k.ssz));
        be(static_cast<std::uint32_t>(k.jvssz));
        be(std::hash<Double>{}(k.ora == 0 ? 0.0 : k.ora));
        return h;
    }
};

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
    // One pass: each key's first record is taken in and remembered by its
    // place; a later record of the key adds its figures there, so the sums
    // are made in file order. A record already taken in is found by its key
    // alone: employee 0 is a record like any other.
    std::vector<XLSXMtype> ki;
    ki.reserve(rekordok.size());  // at most one record out for each record in
    std::unordered_map<MunkaKulcs, std::size_t, MunkaKulcsHash> hely;
    hely.reserve(rekordok.size());
    for (const XLSXMtype& a : rekordok) {
        if (std::isnan(a.hetiOra)) {
            ki.push_back(a);
            continue;
        }
        const auto [it, uj] = hely.try_emplace(munkaKulcs(a), ki.size());
        if (uj)
            ki.push_back(a);
        else
            hozzaad(ki[it->second], a);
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
