#include "core/print/NyomtatElemzes.h"

#include <cerrno>
#include <chrono>
#include <thread>
#include <cstdio>

#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/text/Szovegek.h"
#include "platform/Paths.h"

namespace lbx {

std::size_t OldalKezdete(std::string_view fajl, int oldal) {
    std::size_t pos = 0;
    for (int n = 1; n < oldal; ++n) {
        std::size_t ff = fajl.find('\x0c', pos);
        if (ff == std::string_view::npos) return fajl.size();
        pos = ff + 1;
    }
    return pos;
}

int LapdobasokSzama(std::string_view fajl) {
    int n = 0;
    for (char c : fajl) n += c == '\x0c';
    return n;
}

namespace {

NyomtatElem::Tipus jelzoTipus(unsigned char b, bool& jelzo) {
    jelzo = true;
    switch (b) {
        case 1: return NyomtatElem::KiemelBe;
        case 2: return NyomtatElem::KiemelKi;
        case 3: return NyomtatElem::SuritBe;
        case 4: return NyomtatElem::SuritKi;
        case 6: return NyomtatElem::Elite;
        case 7: return NyomtatElem::Pica;
        case 8: return NyomtatElem::SzelesBe;
        case 9: return NyomtatElem::SzelesKi;
        case 10: return NyomtatElem::Soremeles;
        case 12: return NyomtatElem::Lapdobas;
        case 13: return NyomtatElem::KocsiVissza;
        default: break;
    }
    jelzo = false;
    return NyomtatElem::Szoveg;
}

// The size of a font-size escape; a body that is no number gives 0 (ignored).
double meretErtek(std::string_view szam) {
    try {
        return SzamErtek(szam);
    } catch (const ConversionError&) {
        return 0;
    }
}

}  // namespace

std::vector<NyomtatElem> NyomtatElemzes(std::string_view fajl, std::size_t kezdet) {
    std::vector<NyomtatElem> out;
    const std::size_t n = fajl.size();
    std::string szoveg;
    auto szovegVege = [&](std::size_t pos) {
        if (szoveg.empty()) return;
        NyomtatElem e;
        e.tipus = NyomtatElem::Szoveg;
        e.szoveg = std::move(szoveg);
        e.vege = pos;
        out.push_back(std::move(e));
        szoveg.clear();
    };
    std::size_t i = kezdet;
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(fajl[i]);
        if (b == '\\' && i + 1 < n && fajl[i + 1] == '\\') {
            std::size_t zaro = fajl.find('\\', i + 2);
            std::string_view torzs =
                fajl.substr(i + 2, zaro == std::string_view::npos ? std::string_view::npos
                                                                  : zaro - (i + 2));
            if (torzs.substr(0, 9) == "FONTSIZE=") {
                szovegVege(i);
                i = zaro == std::string_view::npos ? n : zaro + 1;
                NyomtatElem e;
                e.tipus = NyomtatElem::Betumeret;
                e.meret = meretErtek(torzs.substr(9));
                e.vege = i;
                out.push_back(e);
            } else {
                ++i;  // the first backslash is dropped; the second is read again
            }
            continue;
        }
        if (b >= 32) {
            szoveg += static_cast<char>(b);
            ++i;
            continue;
        }
        szovegVege(i);
        ++i;
        bool jelzo = false;
        NyomtatElem::Tipus t = jelzoTipus(b, jelzo);
        if (jelzo) {
            NyomtatElem e;
            e.tipus = t;
            e.vege = i;
            out.push_back(e);
        } else if (b >= 20 && b <= 30) {
            NyomtatElem e;
            e.tipus = NyomtatElem::Keret;
            e.kod = b;
            e.vege = i;
            out.push_back(e);
        }
    }
    szovegVege(n);
    return out;
}

std::string NyomtatBeolvasas(const std::string& path, bool letrehoz) {
    std::string p = findPath(path);
    std::FILE* f = nullptr;
    for (int kiserlet = 1;; ++kiserlet) {
        f = std::fopen(p.c_str(), "rb");
        if (f) break;
        int hiba = errno;
        if (hiba == ENOENT && letrehoz) {
            f = std::fopen(p.c_str(), "wb");
            if (!f) throw IOError(ioResultFromErrno(errno), p);
            std::fclose(f);
            return {};
        }
        if (hiba == ENOENT || kiserlet >= nyitasKiserletek)
            throw IOError(ioResultFromErrno(hiba), p);
        if (nyitasSzunetMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(nyitasSzunetMs));
    }
    std::string out;
    char buf[65536];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, got);
    bool hiba = std::ferror(f);
    std::fclose(f);
    if (hiba) throw IOError(ioResultFromErrno(EIO), p);
    return out;
}

}  // namespace lbx
