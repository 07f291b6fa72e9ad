/*
 * Builds a PDF 1.4 file front to back in one pass. nyit starts the file and its first page, betu
 * registers a face and size, and szoveg and vonalak append drawing operators to the open page
 * while szoveg marks the glyphs it uses. ujOldal writes the finished page before beginning the
 * next, and zar writes the font subsets, the page tree and the cross-reference table, which need
 * the whole document to be known. Object offsets are counted from the bytes passed to kiir, so
 * output must go through it. Write and compression failures gather in jo_, which zar returns.
 */
#include "core/ui/PdfIro.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/Alaphelyzet.h"

namespace lbx {

// A face's compressed font subset and ToUnicode map. fontHossz is the length before compression,
// which the font stream's /Length1 needs; jo is false when either compression failed, and that
// makes the document fail.
struct PdfTomoritettResz {
    std::size_t fontHossz = 0;
    std::string font, cmap;
    bool jo = true;
};

namespace {

// Objects of the frame, written last.
constexpr int kPdfKatalogus = 1, kPdfOldalfa = 2, kPdfForrasok = 3;

// Appends v in plain decimal form without an exponent, which PDF does not know, and independent of
// the locale. Trailing zeros go: 2.500 becomes 2.5 and 12.000 becomes 12. A value that would round
// to nothing is made 0 first, or -0.0004 would end as "-0". tizedes must be at least 1: without a
// decimal point the trimming would eat the zeros of 100.
void pdfSzam(std::string& s, double v, int tizedes = 3) {
    if (std::fabs(v) < 0.5 * std::pow(10.0, -tizedes)) v = 0;
    char b[40];
    auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, tizedes);
    char* e = r.ptr;
    while (e > b && e[-1] == '0') --e;
    if (e > b && e[-1] == '.') --e;
    s.append(b, e);
}

// The number as a PDF reader reads it back after pdfSzam.
double pdfIrt(double v, int tizedes = 3) {
    std::string t;
    pdfSzam(t, v, tizedes);
    return std::strtod(t.c_str(), nullptr);
}

void pdfEgesz(std::string& s, long long v) {
    char b[24];
    auto r = std::to_chars(b, b + sizeof b, v);
    s.append(b, r.ptr);
}

// Four digits with leading zeros, 0x2A giving 002A, because the Identity-H encoding takes two
// bytes for each glyph; bits above the lowest 16 are dropped.
void pdfHex4(std::string& s, unsigned v) {
    static const char h[] = "0123456789ABCDEF";
    const char b[4] = {h[(v >> 12) & 15], h[(v >> 8) & 15], h[(v >> 4) & 15], h[v & 15]};
    s.append(b, 4);
}

// Returns an empty string on failure. A successful result is not empty even for empty input, since
// the zlib stream has its own header and checksum. n goes in as the buffer's size and comes back
// as the length really used.
std::string pdfTomorit(const std::string& adat) {
    uLongf n = compressBound(static_cast<uLong>(adat.size()));
    std::string ki(n, '\0');
    if (compress2(reinterpret_cast<Bytef*>(ki.data()), &n,
                  reinterpret_cast<const Bytef*>(adat.data()), static_cast<uLong>(adat.size()),
                  Z_BEST_SPEED) != Z_OK)
        return {};
    ki.resize(n);
    return ki;
}

// Font files are big-endian. A read past the end gives 0, so a missing or short table reads as
// zeros instead of running out of the string.
unsigned ttU16(const std::string& t, std::size_t i) {
    return i + 2 <= t.size() ? (unsigned(static_cast<unsigned char>(t[i])) << 8) |
                                   static_cast<unsigned char>(t[i + 1])
                             : 0;
}
int ttS16(const std::string& t, std::size_t i) { return static_cast<int16_t>(ttU16(t, i)); }
unsigned long ttU32(const std::string& t, std::size_t i) {
    return (static_cast<unsigned long>(ttU16(t, i)) << 16) | ttU16(t, i + 2);
}
void ttPut16(std::string& t, unsigned v) {
    t += static_cast<char>((v >> 8) & 255);
    t += static_cast<char>(v & 255);
}
void ttPut32(std::string& t, unsigned long v) {
    ttPut16(t, static_cast<unsigned>(v >> 16));
    ttPut16(t, static_cast<unsigned>(v & 0xffff));
}

// The checksum of a font table: its big-endian 32-bit words added up, the last one filled with
// zero bytes. The mask keeps the sum to 32 bits where unsigned long is wider. The bytes 00 01 00
// 00 02 give 0x00010000 + 0x02000000 = 0x02010000.
unsigned long ttEllenorzoOsszeg(const std::string& t) {
    unsigned long s = 0;
    for (std::size_t i = 0; i < t.size(); i += 4) {
        unsigned long w = 0;
        for (std::size_t k = 0; k < 4; ++k)
            w = (w << 8) | (i + k < t.size() ? static_cast<unsigned char>(t[i + k]) : 0);
        s = (s + w) & 0xffffffffUL;
    }
    return s;
}

// The table `t` of the face (empty when it has none).
const std::string& ttTabla(const PdfArcAdat& arc, const char* t) {
    // Static, so that the reference returned for a missing table outlives the call.
    static const std::string ures;
    const auto it = arc.tablak.find(t);
    return it == arc.tablak.end() ? ures : it->second;
}

// The compressed subsets of the faces (the font file and its ToUnicode map)
// by the glyphs used, kept for the process: the documents of a run use the
// same few glyph sets again and again.
using ReszKulcs = std::pair<std::shared_ptr<const PdfArcAdat>, std::vector<char>>;
// At this many subsets the store is emptied as a whole. Documents still using one keep it through
// their shared pointer. The key holds the face's pointer too, so its address cannot be reused by
// another face while the entry stands.
constexpr std::size_t kReszTarMeret = 64;
std::mutex reszMutex;
std::map<ReszKulcs, std::shared_ptr<const PdfTomoritettResz>> reszTar;

const AlaphelyzetResz reszTarAlaphelyzet(Reteg::core, "pdf betuk reszhalmaza", [] {
    std::lock_guard<std::mutex> z(reszMutex);
    reszTar.clear();
});

}  // namespace

// Page size and margins are in PDF units of 1/72 inch; skala is the number of such units in one
// drawing unit.
PdfIro::PdfIro(double szel, double mag, double bal, double fent, double skala)
    : szel_(szel), mag_(mag), bal_(bal), fent_(fent), skala_(skala) {}

// Closes the file when zar was not reached; what was written then has no cross-reference table and
// is not a complete PDF.
PdfIro::~PdfIro() {
    if (f_) std::fclose(f_);
}

// Reserves a number, which is the index of the object's offset in helyek_. The number may be
// referred to before the object is written, but kezd must follow for it, or the table would list
// offset 0.
int PdfIro::objektum() {
    helyek_.push_back(0);
    return static_cast<int>(helyek_.size() - 1);
}

// Opens object `obj` at the end of `s`, which is written next.
void PdfIro::kezd(std::string& s, int obj) {
    // The offset is what has been written plus what already waits in s: with 500 bytes in the file
    // and 20 in s the object begins at 520. Nothing else may be written between this call and the
    // writing of s.
    helyek_[obj] = hossz_ + static_cast<long>(s.size());
    pdfEgesz(s, obj);
    s += " 0 obj\n";
}

// After a failed write the length still counts on and jo_ stays false, so callers need not check
// each call; zar reports it.
void PdfIro::kiir(const std::string& s) {
    if (!f_ || s.empty()) return;
    if (std::fwrite(s.data(), 1, s.size(), f_) != s.size()) jo_ = false;
    hossz_ += static_cast<long>(s.size());
}

void PdfIro::folyam(int obj, const std::string& adat, const std::string& szotar) {
    const std::string z = pdfTomorit(adat);
    tomoritettFolyam(obj, z, !z.empty() || adat.empty(), szotar);
}

// A failed compression still writes the object, which keeps numbering and offsets consistent, and
// the failure comes out through jo_. szotar goes into the dictionary as it stands, so it must
// begin with a space. /Length counts z alone, without the line feed before endstream.
void PdfIro::tomoritettFolyam(int obj, const std::string& z, bool jo, const std::string& szotar) {
    if (!jo) jo_ = false;
    std::string fej;
    kezd(fej, obj);
    fej += "<< /Length ";
    pdfEgesz(fej, static_cast<long long>(z.size()));
    fej += " /Filter /FlateDecode" + szotar + " >>\nstream\n";
    kiir(fej);
    kiir(z);
    kiir("\nendstream\nendobj\n");
}

// Binary mode matters: a translated line feed would shift every offset counted in hossz_.
bool PdfIro::nyit(const std::string& utvonal) {
    f_ = std::fopen(utvonal.c_str(), "wb");
    if (!f_) return false;
    // The comment line of bytes above 127 tells programs that the file is binary.
    kiir("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    ujOldal();
    return true;
}

// Returns the index that szoveg takes and that names the font as /F in the page contents. A face
// is looked up by its weight alone: the first regular and the first bold one are kept, and an arc
// passed later with the same weight is not used, so all sizes of a weight must come from the same
// face.
int PdfIro::betu(std::shared_ptr<const PdfArcAdat> arc, bool felkover, double meret,
                 const std::array<QChar, 256>& kar, const std::array<quint32, 256>& glyf,
                 const std::array<qreal, 256>& elore) {
    int a = 0;
    while (a < static_cast<int>(arcok_.size()) && arcok_[a].felkover != felkover) ++a;
    if (a == static_cast<int>(arcok_.size())) {
        Arc uj;
        uj.felkover = felkover;
        uj.nev = arc->csalad + (felkover ? "-Bold" : "");
        uj.adat = std::move(arc);
        // One flag for each glyph, their number read from offset 4 of maxp. szoveg sets the flags
        // and reszFont cuts the font by them.
        uj.hasznalt.assign(ttU16(ttTabla(*uj.adat, "maxp"), 4), 0);
        // Bytes may share a glyph, and a glyph can map back to one character only; counting down
        // lets the lowest byte overwrite the others.
        for (int i = 255; i >= 0; --i) uj.unicode[glyf[i]] = kar[i];  // the first byte wins
        arcok_.push_back(std::move(uj));
    }
    Betu b;
    b.arc = a;
    b.meret = meret;
    b.minta = glyf['W'];
    // Widths are kept in thousandths of the size, as PDF wants them: an advance of 6 at size 10 is
    // 600.
    for (int i = 0; i < 256; ++i)
        if (meret > 0) b.szelesseg[glyf[i]] = elore[i] / meret * 1000.0;
    betuk_.push_back(std::move(b));
    return static_cast<int>(betuk_.size() - 1);
}

// Writes one text object for the glyphs at their positions. Glyphs following each other on a line
// share one TJ array with small moves between them; any other jump begins a new array with its own
// matrix.
void PdfIro::szoveg(int betu, const QList<quint32>& glyfek, const QList<QPointF>& helyek) {
    if (glyfek.isEmpty() || betu < 0 || betu >= static_cast<int>(betuk_.size())) return;
    Betu& b = betuk_[betu];
    Arc& a = arcok_[b.arc];
    b.hasznalt = true;
    // The sizes of a face share one font object in zar, which can hold one set of widths: that of
    // the size drawn first.
    if (a.szelesseg.empty()) a.szelesseg = b.szelesseg;
    // The face's widths are those of its first size drawn. Another size,
    // whose advances differ from them by a little (they are whole fractions
    // of a pixel), is stretched to its own advances as much as its "W" is:
    // the print font has a fixed pitch, so every glyph advances as in a font
    // of that size's widths, and the moves between glyphs are written as
    // there, shrunk by the stretch.
    double nyujtas = 100;
    // If "W" is 600 wide in the face's widths and 603 in this size, the text is stretched to 100.5
    // percent.
    const auto sajat = b.szelesseg.find(b.minta), arce = a.szelesseg.find(b.minta);
    if (sajat != b.szelesseg.end() && arce != a.szelesseg.end() && arce->second > 0 &&
        sajat->second != arce->second) {
        // The widths as the fonts write them.
        nyujtas = pdfIrt(100 * pdfIrt(sajat->second) / pdfIrt(arce->second), 10);
    }
    std::string& s = tartalom_;
    s += "BT\n/F";
    pdfEgesz(s, betu);
    s += ' ';
    pdfSzam(s, b.meret);
    s += " Tf\n";
    // The stretch holds on after ET, so it is written only when it changes; nyujtas_ is what the
    // page has in force.
    if (nyujtas != nyujtas_) {
        pdfSzam(s, nyujtas, 10);
        s += " Tz\n";
        nyujtas_ = nyujtas;
    }
    bool futam = false;
    double tollX = 0, tollY = 0;
    for (qsizetype i = 0; i < glyfek.size() && i < helyek.size(); ++i) {
        const quint32 g = glyfek[i];
        const QPointF& p = helyek[i];
        // Without this mark the glyph would be empty in the embedded font.
        if (g < a.hasznalt.size()) a.hasznalt[g] = 1;
        // A TJ array can move along the line only, so another y needs a new matrix, and so does a
        // step back to the left beyond rounding.
        if (futam && p.y() == tollY && p.x() >= tollX - 0.01) {
            // Moves are in thousandths of the size and TJ subtracts them: a gap of 0.5 at size 10
            // is 50, written as -50. The stretch scales moves as well, so it is divided out: at
            // 102 percent -50 is written as -49.019608.
            const double eltol = (p.x() - tollX) * 1000.0 / b.meret;
            if (std::fabs(eltol) >= 0.01) {
                s += '>';
                if (nyujtas == 100)
                    pdfSzam(s, -eltol);
                else
                    pdfSzam(s, pdfIrt(-eltol) * 100 / nyujtas, 6);
                s += '<';
            }
        } else {
            if (futam) s += ">] TJ\n";
            // The page's matrix turns y downwards; the -1 turns the letters upright again.
            s += "1 0 0 -1 ";
            pdfSzam(s, p.x());
            s += ' ';
            pdfSzam(s, p.y());
            s += " Tm [<";
            futam = true;
        }
        pdfHex4(s, g);
        auto w = b.szelesseg.find(g);
        // Where the pen stands after the glyph by this size's own width, against which the next
        // glyph's gap is measured.
        tollX = p.x() + (w != b.szelesseg.end() ? w->second * b.meret / 1000.0 : 0);
        tollY = p.y();
    }
    if (futam) s += ">] TJ\n";
    s += "ET\n";
}

// The q and Q keep the pen's settings from the text that follows. The square caps (2 J) lengthen
// each line by half the pen's width at both ends, so that lines meeting in a corner fill it: a pen
// of 2 reaches 1 further.
void PdfIro::vonalak(const std::vector<QLineF>& vonalak, double vastagsag) {
    if (vonalak.empty()) return;
    std::string& s = tartalom_;
    s += "q 0 G ";
    pdfSzam(s, vastagsag);
    s += " w 2 J 0 j\n";
    for (const QLineF& v : vonalak) {
        pdfSzam(s, v.x1());
        s += ' ';
        pdfSzam(s, v.y1());
        s += " m ";
        pdfSzam(s, v.x2());
        s += ' ';
        pdfSzam(s, v.y2());
        s += " l\n";
    }
    s += "S Q\n";
}

// Does nothing when no page is open, so ujOldal can call it for the first page too. The page is
// written at once and just its object number is kept for the page tree.
void PdfIro::oldalZar() {
    if (!oldalNyitva_) return;
    oldalNyitva_ = false;
    // Closes the q of ujOldal, and with it any scale set by lapSkala.
    tartalom_ += "Q\n";
    const int tart = objektum();
    folyam(tart, tartalom_);
    const int oldal = objektum();
    std::string s;
    kezd(s, oldal);
    // Objects 2 and 3, the page tree and the resources, are written by zar at the end. All pages
    // share the one resource object, so a font index means the same on each.
    s += "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    pdfSzam(s, szel_);
    s += ' ';
    pdfSzam(s, mag_);
    s += "] /Resources 3 0 R /Contents ";
    pdfEgesz(s, tart);
    s += " 0 R >>\nendobj\n";
    kiir(s);
    oldalak_.push_back(oldal);
}

void PdfIro::ujOldal() {
    oldalZar();
    oldalNyitva_ = true;
    // A page's contents begin with the default stretch, whatever the page before left.
    nyujtas_ = 100;
    tartalom_.clear();
    // Pixels, y downwards from the printable area's corner.
    tartalom_ += "q ";
    // Maps x to bal_ + skala_ * x and y to mag_ - fent_ - skala_ * y, as PDF counts y upwards from
    // the bottom. With height 842, top margin 14 and scale 0.06, y = 100 lands at 842 - 14 - 6 =
    // 822.
    pdfSzam(tartalom_, skala_);
    tartalom_ += " 0 0 ";
    pdfSzam(tartalom_, -skala_);
    tartalom_ += ' ';
    pdfSzam(tartalom_, bal_);
    tartalom_ += ' ';
    pdfSzam(tartalom_, mag_ - fent_);
    tartalom_ += " cm\n0 g\n";
}

// Scales what is drawn on the page after it about the point (x, y), which stays in place: with s =
// 0.5 and x = 8 the shift is 4, so 8 stays 8 and 28 becomes 18. A second call on the same page
// multiplies with the first.
void PdfIro::lapSkala(double s, double x, double y) {
    std::string& t = tartalom_;
    pdfSzam(t, s);
    t += " 0 0 ";
    pdfSzam(t, s);
    t += ' ';
    pdfSzam(t, x * (1 - s));
    t += ' ';
    pdfSzam(t, y * (1 - s));
    t += " cm\n";
}

// The font file cut down to the glyphs used (and the parts of composite
// glyphs); the other glyphs keep their numbers but are empty.
std::string PdfIro::reszFont(const Arc& a) const {
    const std::string& head = ttTabla(*a.adat, "head");
    const std::string& loca = ttTabla(*a.adat, "loca");
    const std::string& glyf = ttTabla(*a.adat, "glyf");
    // Offset 50 of head tells the form of loca: 1 for 32-bit offsets, else 16-bit ones holding
    // half the offset, which hely doubles.
    const bool hosszu = ttS16(head, 50) == 1;
    const std::size_t n = a.hasznalt.size();
    auto hely = [&](std::size_t g) -> std::size_t {
        return hosszu ? ttU32(loca, g * 4) : std::size_t(ttU16(loca, g * 2)) * 2;
    };
    std::vector<char> kell(a.hasznalt);
    // Glyph 0 is the one shown for missing characters and is kept even when unused.
    if (n > 0) kell[0] = 1;
    std::vector<std::size_t> sor;
    for (std::size_t g = 0; g < n; ++g)
        if (kell[g]) sor.push_back(g);
    // Adds the parts of composite glyphs, and the parts of those. A glyph enters the list once,
    // when its flag is first set, so parts referring to each other cannot loop. A negative contour
    // count at the start marks a composite glyph.
    while (!sor.empty()) {
        const std::size_t g = sor.back();
        sor.pop_back();
        const std::size_t k = hely(g), v = hely(g + 1);
        if (v <= k || v > glyf.size() || ttS16(glyf, k) >= 0) continue;
        std::size_t i = k + 10;
        for (;;) {
            if (i + 4 > v) break;
            const unsigned jel = ttU16(glyf, i), resz = ttU16(glyf, i + 2);
            if (resz < n && !kell[resz]) kell[resz] = 1, sor.push_back(resz);
            // Steps over one part: flags and glyph number take 4 bytes, its two arguments 4 or 2,
            // then a scale of 2, 4 or 8 bytes if flagged. Flags 0x21 mean a step of 8 bytes and
            // another part after it.
            i += 4 + ((jel & 1) ? 4 : 2);
            if (jel & 8)
                i += 2;
            else if (jel & 0x40)
                i += 4;
            else if (jel & 0x80)
                i += 8;
            if (!(jel & 0x20)) break;
        }
    }
    std::string ujGlyf, ujLoca;
    // A dropped glyph gets the same offset as the one after it, which means an empty outline.
    // Numbers stay unchanged because the page contents and composite glyphs refer to them.
    for (std::size_t g = 0; g < n; ++g) {
        ttPut32(ujLoca, ujGlyf.size());
        const std::size_t k = hely(g), v = hely(g + 1);
        if (kell[g] && v > k && v <= glyf.size()) {
            ujGlyf.append(glyf, k, v - k);
            while (ujGlyf.size() % 4) ujGlyf += '\0';
        }
    }
    // loca has one entry more than there are glyphs; it gives the end of the last one.
    ttPut32(ujLoca, ujGlyf.size());
    std::string ujHead = head;
    // The new loca is written with 32-bit offsets whatever the source had, so head must say so.
    if (ujHead.size() >= 54) {
        std::memset(ujHead.data() + 8, 0, 4);  // checksum adjustment
        ujHead[50] = 0, ujHead[51] = 1;        // long offsets
    }
    // The map sorts the tables by tag, the order the font's directory needs. It holds pointers, so
    // the three replaced tables must live until the file is put together.
    std::map<std::string, const std::string*> ki;
    for (const auto& [t, adat] : a.adat->tablak) ki[t] = &adat;
    ki["head"] = &ujHead;
    ki["loca"] = &ujLoca;
    ki["glyf"] = &ujGlyf;
    const unsigned db = static_cast<unsigned>(ki.size());
    // The directory's search fields come from the largest power of two not above the table count:
    // 10 tables give 8 and exponent 3, so 128, 3 and 160 - 128 = 32 are written.
    unsigned hatvany = 1, kitevo = 0;
    while (hatvany * 2 <= db) hatvany *= 2, ++kitevo;
    std::string f;
    ttPut32(f, 0x00010000UL);
    ttPut16(f, db);
    ttPut16(f, hatvany * 16);
    ttPut16(f, kitevo);
    ttPut16(f, db * 16 - hatvany * 16);
    // Tables begin after the 12-byte header and 16 bytes for each directory entry. The rounding up
    // to 4 here must match the padding below: a table of 5 bytes takes 8 in both.
    std::size_t eltolas = 12 + 16 * db;
    for (const auto& [t, adat] : ki) {
        f += t;
        ttPut32(f, ttEllenorzoOsszeg(*adat));
        ttPut32(f, eltolas);
        ttPut32(f, adat->size());
        eltolas += (adat->size() + 3) / 4 * 4;
    }
    for (const auto& [t, adat] : ki) {
        f += *adat;
        while (f.size() % 4) f += '\0';
    }
    return f;
}

// The compressed subset of face `a` and its ToUnicode map: made once for
// each glyph set.
std::shared_ptr<const PdfTomoritettResz> PdfIro::tomoritettResz(const Arc& a) const {
    ReszKulcs kulcs{a.adat, a.hasznalt};
    {
        // The lock is not held while the subset is made, so other threads are not kept waiting.
        // Two may then make the same one; emplace keeps the first and both get that.
        std::lock_guard<std::mutex> z(reszMutex);
        auto it = reszTar.find(kulcs);
        if (it != reszTar.end()) return it->second;
    }
    auto r = std::make_shared<PdfTomoritettResz>();
    const std::string font = reszFont(a);
    r->fontHossz = font.size();
    r->font = pdfTomorit(font);
    std::string cmap =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::pair<quint32, QChar>> par;
    for (const auto& [g, c] : a.unicode)
        if (g < a.hasznalt.size() && a.hasznalt[g]) par.emplace_back(g, c);
    // A bfchar block may hold at most 100 entries: 230 glyphs go out as 100, 100 and 30.
    for (std::size_t i = 0; i < par.size(); i += 100) {
        const std::size_t db = std::min<std::size_t>(100, par.size() - i);
        pdfEgesz(cmap, static_cast<long long>(db));
        cmap += " beginbfchar\n";
        for (std::size_t k = i; k < i + db; ++k) {
            cmap += '<';
            pdfHex4(cmap, par[k].first);
            cmap += "> <";
            pdfHex4(cmap, par[k].second.unicode());
            cmap += ">\n";
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    r->cmap = pdfTomorit(cmap);
    r->jo = !r->font.empty() && !r->cmap.empty();
    std::lock_guard<std::mutex> z(reszMutex);
    if (reszTar.size() >= kReszTarMeret) reszTar.clear();
    return reszTar.emplace(std::move(kulcs), std::move(r)).first->second;
}

// Finishes the document and closes the file; true when every write and compression succeeded. A
// second call returns false, since the file is closed by then.
bool PdfIro::zar() {
    if (!f_) return false;
    oldalZar();
    std::string forras = "<< /ProcSet [/PDF /Text] /Font <<";
    std::vector<std::pair<int, int>> arcFont(arcok_.size());  // ToUnicode, descriptor
    std::vector<int> arcFo(arcok_.size(), 0);                 // the face's font object
    auto arcNev = [](const Arc& a) {
        // Six capitals and a plus sign before the name mark an embedded subset; regular and bold
        // need different ones.
        return std::string(a.felkover ? "LBXAAB+" : "LBXAAA+") + a.nev;
    };
    for (std::size_t ai = 0; ai < arcok_.size(); ++ai) {
        const Arc& a = arcok_[ai];
        bool kell = false;
        for (const Betu& b : betuk_) kell = kell || (b.hasznalt && b.arc == int(ai));
        if (!kell) continue;
        const std::string& head = ttTabla(*a.adat, "head");
        const std::string& hhea = ttTabla(*a.adat, "hhea");
        // Font units are turned into thousandths of the em: with 2048 units to the em, 1536
        // becomes 750. A head table without the value counts as 1000.
        const double em = ttU16(head, 18) > 0 ? ttU16(head, 18) : 1000;
        auto e = [&](int v) { return std::lround(v * 1000.0 / em); };
        const std::string nev = arcNev(a);

        const std::shared_ptr<const PdfTomoritettResz> resz = tomoritettResz(a);
        const int fajl = objektum();
        std::string hossz = " /Length1 ";
        pdfEgesz(hossz, static_cast<long long>(resz->fontHossz));
        tomoritettFolyam(fajl, resz->font, resz->jo, hossz);
        const int unicode = objektum();
        tomoritettFolyam(unicode, resz->cmap, resz->jo, {});

        const int leiro = objektum();
        std::string s;
        kezd(s, leiro);
        s += "<< /Type /FontDescriptor /FontName /" + nev + " /Flags 5 /FontBBox [";
        for (int k = 0; k < 4; ++k) {
            pdfEgesz(s, e(ttS16(head, 36 + 2 * k)));
            s += k < 3 ? " " : "]";
        }
        s += " /ItalicAngle 0 /Ascent ";
        pdfEgesz(s, e(ttS16(hhea, 4)));
        s += " /Descent ";
        pdfEgesz(s, e(ttS16(hhea, 6)));
        s += " /CapHeight ";
        pdfEgesz(s, e(ttS16(hhea, 4)));
        s += a.felkover ? " /StemV 120" : " /StemV 80";
        s += " /FontFile2 ";
        pdfEgesz(s, fajl);
        s += " 0 R >>\nendobj\n";
        kiir(s);
        arcFont[ai] = {unicode, leiro};
    }
    // One font of each face, named by every size drawn in it.
    for (std::size_t ai = 0; ai < arcok_.size(); ++ai) {
        const Arc& a = arcok_[ai];
        const auto [unicode, leiro] = arcFont[ai];
        // No descriptor was made above, so nothing was drawn with this face.
        if (leiro == 0) continue;
        const std::string nev = arcNev(a);
        const int cid = objektum();
        std::string s;
        kezd(s, cid);
        s += "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + nev +
             " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
             " /FontDescriptor ";
        pdfEgesz(s, leiro);
        // The codes in the page contents are glyph numbers, and the identity map uses them
        // directly; this relies on reszFont keeping the numbering.
        s += " 0 R /CIDToGIDMap /Identity /W [";
        for (const auto& [g, w] : a.szelesseg) {
            if (g >= a.hasznalt.size() || !a.hasznalt[g]) continue;
            pdfEgesz(s, g);
            s += " [";
            pdfSzam(s, w);
            s += "] ";
        }
        s += "] >>\nendobj\n";
        const int fo = objektum();
        kezd(s, fo);
        s += "<< /Type /Font /Subtype /Type0 /BaseFont /" + nev +
             " /Encoding /Identity-H /DescendantFonts [";
        pdfEgesz(s, cid);
        s += " 0 R] /ToUnicode ";
        pdfEgesz(s, unicode);
        s += " 0 R >>\nendobj\n";
        kiir(s);
        arcFo[ai] = fo;
    }
    for (std::size_t bi = 0; bi < betuk_.size(); ++bi) {
        const Betu& b = betuk_[bi];
        if (!b.hasznalt) continue;
        forras += " /F";
        // The same index szoveg writes after /F. Several sizes may name the same font object.
        pdfEgesz(forras, static_cast<long long>(bi));
        forras += ' ';
        pdfEgesz(forras, arcFo[b.arc]);
        forras += " 0 R";
    }
    forras += " >> >>";

    std::string s;
    // Fonts and pages are all known by now, so the three objects with fixed numbers can be filled
    // in.
    kezd(s, kPdfForrasok);
    s += forras + "\nendobj\n";
    kezd(s, kPdfOldalfa);
    s += "<< /Type /Pages /Count ";
    pdfEgesz(s, static_cast<long long>(oldalak_.size()));
    s += " /Kids [";
    for (int o : oldalak_) {
        pdfEgesz(s, o);
        s += " 0 R ";
    }
    s += "] >>\nendobj\n";
    kezd(s, kPdfKatalogus);
    s += "<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    // Taken before the table is added to s, since startxref must point at the word xref.
    const long xref = hossz_ + static_cast<long>(s.size());
    s += "xref\n0 ";
    pdfEgesz(s, static_cast<long long>(helyek_.size()));
    s += "\n0000000000 65535 f \n";
    for (std::size_t i = 1; i < helyek_.size(); ++i) {
        char b[24];
        // Each entry must be exactly 20 bytes, the space before the line feed included, because
        // readers find an object's entry by its number.
        std::snprintf(b, sizeof b, "%010ld 00000 n \n", helyek_[i]);
        s += b;
    }
    s += "trailer\n<< /Size ";
    pdfEgesz(s, static_cast<long long>(helyek_.size()));
    s += " /Root 1 0 R >>\nstartxref\n";
    pdfEgesz(s, xref);
    s += "\n%%EOF\n";
    kiir(s);
    // Closing writes out what is still buffered, so a full disk may show up here first.
    if (std::fclose(f_) != 0) jo_ = false;
    f_ = nullptr;
    return jo_;
}

}  // namespace lbx
