/*
 * Loads the print file and splits it into elements. NyomtatBeolvasas delivers the bytes,
 * NyomtatOlvaso moves one index forward through them and yields an element per call, and
 * NyomtatElemzes collects those elements in a vector. OldalKezdete gives a start position for
 * reading from a certain page; it and LapdobasokSzama look at bytes 12 only.
 */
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
    // For page 3 of "a", 12, "b", 12, "c" the position moves from 0 to 2 and then to 4.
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
    // The flag is needed because Szoveg is also the return value for a byte that is no marker.
    jelzo = true;
    switch (b) {
        case 1:
            return NyomtatElem::KiemelBe;
        case 2:
            return NyomtatElem::KiemelKi;
        case 3:
            return NyomtatElem::SuritBe;
        case 4:
            return NyomtatElem::SuritKi;
        case 6:
            return NyomtatElem::Elite;
        case 7:
            return NyomtatElem::Pica;
        case 8:
            return NyomtatElem::SzelesBe;
        case 9:
            return NyomtatElem::SzelesKi;
        case 10:
            return NyomtatElem::Soremeles;
        case 12:
            return NyomtatElem::Lapdobas;
        case 13:
            return NyomtatElem::KocsiVissza;
        default:
            break;
    }
    jelzo = false;
    return NyomtatElem::Szoveg;
}

// The size of a font-size escape; a body that is no number gives 0 (ignored).
double meretErtek(std::string_view szam) {
    try {
        // The exception is caught so that a damaged size does not stop the reading of the file.
        return SzamErtek(szam);
    } catch (const ConversionError&) {
        return 0;
    }
}

}  // namespace

bool NyomtatOlvaso::kovetkezo(NyomtatElem& e) {
    const std::size_t n = fajl_.size();
    // Callers reuse one element, so values of the previous one must not remain in it.
    e = NyomtatElem{};
    while (i_ < n) {
        const std::size_t kezdet = i_;
        unsigned char b = static_cast<unsigned char>(fajl_[i_]);
        // Two backslashes open an escape and a single one closes it: a body of FONTSIZE=12 gives
        // the size 12, and reading goes on after the closing backslash.
        if (b == '\\' && i_ + 1 < n && fajl_[i_ + 1] == '\\') {
            std::size_t zaro = fajl_.find('\\', i_ + 2);
            std::string_view torzs = fajl_.substr(
                i_ + 2, zaro == std::string_view::npos ? std::string_view::npos : zaro - (i_ + 2));
            if (torzs.substr(0, 9) != "FONTSIZE=") {
                ++i_;  // the first backslash is dropped; the second is read again
                continue;
            }
            // Without a closing backslash the body runs to the end of the file, and so does the
            // element.
            i_ = zaro == std::string_view::npos ? n : zaro + 1;
            e.tipus = NyomtatElem::Betumeret;
            e.meret = meretErtek(torzs.substr(9));
            e.vege = i_;
            return true;
        }
        if (b >= 32) {
            // A text run: up to the next control byte or escape.
            ++i_;
            // A lone backslash is ordinary text. The run stops before a pair, which the next call
            // then examines as an escape.
            while (i_ < n) {
                unsigned char c = static_cast<unsigned char>(fajl_[i_]);
                if (c < 32 || (c == '\\' && i_ + 1 < n && fajl_[i_ + 1] == '\\')) break;
                ++i_;
            }
            e.tipus = NyomtatElem::Szoveg;
            e.szoveg = fajl_.substr(kezdet, i_ - kezdet);
            e.vege = i_;
            return true;
        }
        ++i_;
        bool jelzo = false;
        NyomtatElem::Tipus t = jelzoTipus(b, jelzo);
        if (jelzo) {
            e.tipus = t;
            e.vege = i_;
            return true;
        }
        // Bytes 0, 5, 11, 14 to 19 and 31 match neither test; they are skipped and the loop goes
        // on.
        if (b >= 20 && b <= 30) {
            e.tipus = NyomtatElem::Keret;
            e.kod = b;
            e.vege = i_;
            return true;
        }
    }
    return false;
}

std::vector<NyomtatElem> NyomtatElemzes(std::string_view fajl, std::size_t kezdet) {
    std::vector<NyomtatElem> out;
    NyomtatOlvaso olvaso(fajl, kezdet);
    NyomtatElem e;
    while (olvaso.kovetkezo(e)) out.push_back(e);
    return out;
}

std::string NyomtatBeolvasas(const std::string& path, bool letrehoz) {
    std::string p = findPath(path);
    std::FILE* f = nullptr;
    for (int kiserlet = 1;; ++kiserlet) {
        f = std::fopen(p.c_str(), "rb");
        if (f) break;
        int hiba = errno;
        // A file created here is empty, so the function returns at once without reading it.
        if (hiba == ENOENT && letrehoz) {
            f = std::fopen(p.c_str(), "wb");
            if (!f) throw IOError(ioResultFromErrno(errno), p);
            std::fclose(f);
            return {};
        }
        // A missing file is reported without another try. Other errors are retried up to
        // nyitasKiserletek attempts, with a pause between them if one is set.
        if (hiba == ENOENT || kiserlet >= nyitasKiserletek)
            throw IOError(ioResultFromErrno(hiba), p);
        if (nyitasSzunetMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(nyitasSzunetMs));
    }
    std::string out;
    char buf[65536];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, got);
    // fread returns 0 both at the end and on an error, and the flag must be read before the stream
    // is closed.
    bool hiba = std::ferror(f);
    std::fclose(f);
    if (hiba) throw IOError(ioResultFromErrno(EIO), p);
    return out;
}

}  // namespace lbx
