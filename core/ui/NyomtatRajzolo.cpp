#include "core/ui/NyomtatRajzolo.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QGlyphRun>
#include <QRawFont>
#include <QPageLayout>
#include <QLineF>
#include <QTransform>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

#include "core/files/IOEredmeny.h"
#include "core/files/KimenoFajl.h"
#include "core/print/NyomtatElemzes.h"
#include "core/print/Nyconf.h"
#include "core/text/Szovegek.h"
#include "core/ui/PdfIro.h"
#include "platform/Alaphelyzet.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"

namespace lbx {

Betumeretek nyconfMeretek() {
    return {NYCONFrek.surit, NYCONFrek.elite, NYCONFrek.pica, NYCONFrek.szeles};
}

int kerekitParos(double x) { return static_cast<int>(parosKerekites(x)); }

QFont nyomtatBetu(int pontmeret, bool felkover) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setKerning(false);
    f.setPointSize(pontmeret > 0 ? pontmeret : 1);
    f.setBold(felkover);
    return f;
}

QImage elonezetKep(int szelesseg, int magassag) {
    QImage kep(szelesseg > 0 ? szelesseg : 1, magassag > 0 ? magassag : 1, QImage::Format_RGB32);
    kep.setDotsPerMeterX(3780);  // 96 dpi
    kep.setDotsPerMeterY(3780);
    return kep;
}

namespace {

// Code page 1250 byte -> character.
const std::array<QChar, 256>& karakterTabla() {
    static const std::array<QChar, 256> t = [] {
        std::array<QChar, 256> r{};
        for (int i = 0; i < 256; ++i) {
            std::string b(1, static_cast<char>(i));
            QString s = QString::fromStdString(toUtf8(b));
            r[i] = s.isEmpty() ? QChar('?') : s.at(0);
        }
        return r;
    }();
    return t;
}

// The metrics of the print font at one size, weight and resolution, made
// once for the process by whichever thread needs them first: its glyphs and
// advances by code page 1250 byte, so that a line is drawn as one glyph run,
// without shaping (the font has a fixed pitch) and without glyphs for
// blanks; and the face's tables for a PDF.
struct BetuMertek {
    std::array<quint32, 256> glyf{};
    std::array<qreal, 256> elore{};
    qreal emelkedes = 0;  // ascent: text is drawn with its top at y
    qreal w = 0;          // width of W
    qreal h = 0;          // height of W
    qreal meret = 0;      // in pixels
    std::shared_ptr<const PdfArcAdat> arc;
};

std::mutex mertekMutex;
std::map<std::tuple<int, bool, int>, std::shared_ptr<const BetuMertek>> mertekTar;
std::map<bool, std::shared_ptr<const PdfArcAdat>> arcTar;  // by weight

const AlaphelyzetResz betuMertekAlaphelyzet(Reteg::core, "nyomtatasi betuk", [] {
    std::lock_guard<std::mutex> z(mertekMutex);
    mertekTar.clear();
    arcTar.clear();
});

std::shared_ptr<const PdfArcAdat> arcAdat(const QRawFont& raw, bool felkover) {
    std::shared_ptr<const PdfArcAdat>& hely = arcTar[felkover];
    if (hely) return hely;
    auto a = std::make_shared<PdfArcAdat>();
    a->csalad = raw.familyName().remove(QChar(' ')).toStdString();
    for (const char* t : {"head", "hhea", "hmtx", "maxp", "loca", "glyf", "cvt ", "fpgm", "prep"}) {
        QByteArray b = raw.fontTable(t);
        if (!b.isEmpty()) a->tablak[t] = b.toStdString();
    }
    hely = std::move(a);
    return hely;
}

std::shared_ptr<const BetuMertek> betuMertek(int meret, bool felkover, int dpi) {
    std::lock_guard<std::mutex> z(mertekMutex);
    std::shared_ptr<const BetuMertek>& hely = mertekTar[{meret, felkover, dpi}];
    if (hely) return hely;
    auto b = std::make_shared<BetuMertek>();
    QRawFont raw = QRawFont::fromFont(nyomtatBetu(meret, felkover));
    b->meret = nyomtatBetu(meret).pointSizeF() * dpi / 72.0;
    raw.setPixelSize(b->meret);
    const auto& tabla = karakterTabla();
    QString mind(256, QChar(' '));
    for (int i = 0; i < 256; ++i) mind[i] = tabla[i];
    QList<quint32> g = raw.glyphIndexesForString(mind);
    if (g.size() == 256) {
        QList<QPointF> e = raw.advancesForGlyphIndexes(g);
        for (int i = 0; i < 256; ++i) {
            b->glyf[i] = g[i];
            b->elore[i] = e.size() == 256 ? e[i].x() : 0;
        }
    }
    b->emelkedes = raw.ascent();
    b->w = b->elore['W'];
    b->h = raw.ascent() + raw.descent();
    b->arc = arcAdat(raw, felkover);
    hely = std::move(b);
    return hely;
}

// A font of one drawing: the process's metrics, and what this drawing gave
// it (its number in this PDF, its face for a painter).
struct Betu : BetuMertek {
    QRawFont raw;  // made by the painter when it first draws with it
    bool felkover = false;
    int pont = 0;
    int pdf = -1;  // its number in the PDF writer
};

class BetuTar {
  public:
    explicit BetuTar(int dpi) : dpi_(dpi) {}
    Betu& betu(int meret, bool felkover) {
        auto kulcs = std::make_pair(meret, felkover);
        auto it = tar_.find(kulcs);
        if (it != tar_.end()) return it->second;
        const std::shared_ptr<const BetuMertek> m = betuMertek(meret, felkover, dpi_);
        Betu b;
        static_cast<BetuMertek&>(b) = *m;
        b.felkover = felkover;
        b.pont = meret;
        return tar_.emplace(kulcs, std::move(b)).first->second;
    }
    int dpi() const { return dpi_; }

  private:
    int dpi_;
    std::map<std::pair<int, bool>, Betu> tar_;
};

// Where the walk of the print file puts what it lays out: glyphs of one font
// at absolute places, and the box lines of a sheet. Each sheet is drawn at
// the scale `lap` sets as it begins: a point p of the walk lies at
// origo + (p - origo) * skala.
class Vaszon {
  public:
    virtual ~Vaszon() = default;
    virtual void szoveg(Betu& b, const QList<quint32>& glyfek, const QList<QPointF>& helyek) = 0;
    virtual void vonalak(const std::vector<QLineF>& vonalak) = 0;
    // False for a canvas that only measures: the walk hands it no glyphs.
    virtual bool rajzol() const { return true; }
    virtual void lap(qreal skala, const QPointF& origo) {
        skala_ = skala;
        origo_ = origo;
    }

  protected:
    QPointF hely(const QPointF& p) const { return origo_ + (p - origo_) * skala_; }
    qreal skala_ = 1;
    QPointF origo_;
};

QTransform skalazas(qreal skala, const QPointF& origo) {
    return QTransform(skala, 0, 0, skala, origo.x() * (1 - skala), origo.y() * (1 - skala));
}

class FestoVaszon : public Vaszon {
  public:
    explicit FestoVaszon(QPainter& p) : p_(p) {}
    void szoveg(Betu& b, const QList<quint32>& glyfek, const QList<QPointF>& helyek) override {
        if (!b.raw.isValid()) {
            b.raw = QRawFont::fromFont(nyomtatBetu(b.pont, b.felkover));
            b.raw.setPixelSize(b.meret);
        }
        QGlyphRun futam;
        futam.setRawFont(b.raw);
        futam.setGlyphIndexes(glyfek);
        futam.setPositions(helyek);
        p_.drawGlyphRun(QPointF(0, 0), futam);
    }
    void vonalak(const std::vector<QLineF>& v) override {
        p_.drawLines(v.data(), static_cast<int>(v.size()));
    }
    // The sheet's scale takes the place of the last one's; whatever the
    // painter's own transformation added since stays.
    void lap(qreal skala, const QPointF& origo) override {
        if (skala != skala_ || origo != origo_)
            p_.setWorldTransform(skalazas(skala, origo) * skalazas(skala_, origo_).inverted() *
                                 p_.worldTransform());
        Vaszon::lap(skala, origo);
    }

  private:
    QPainter& p_;
};

// Lays nothing down: for measuring.
class UresVaszon : public Vaszon {
  public:
    void szoveg(Betu&, const QList<quint32>&, const QList<QPointF>&) override {}
    void vonalak(const std::vector<QLineF>&) override {}
    bool rajzol() const override { return false; }
};

class PdfVaszon : public Vaszon {
  public:
    PdfVaszon(PdfIro& iro, qreal vastagsag) : iro_(iro), vastagsag_(vastagsag) {}
    void szoveg(Betu& b, const QList<quint32>& glyfek, const QList<QPointF>& helyek) override {
        if (b.pdf < 0)
            b.pdf = iro_.betu(b.arc, b.felkover, b.meret, karakterTabla(), b.glyf, b.elore);
        iro_.szoveg(b.pdf, glyfek, helyek);
    }
    void vonalak(const std::vector<QLineF>& v) override { iro_.vonalak(v, vastagsag_); }
    // Called once on each page, before anything is drawn on it.
    void lap(qreal skala, const QPointF& origo) override {
        if (skala != 1) iro_.lapSkala(skala, origo.x(), origo.y());
        Vaszon::lap(skala, origo);
    }

  private:
    PdfIro& iro_;
    qreal vastagsag_;
};

// The PDF engine (also behind printing) compresses every page through two
// work buffers of 10 MB. The allocator is told to keep buffers of that size
// for the next page: handed back to the system and faulted in again on every
// page they took most of the time of a long print.
void nagyPufferekMegtartasa() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

// The resolution of the PDF files (a laser printer's).
constexpr int kPdfDpi = 1200;

// What a measure of the layout may be off by, in pixels (rounding of its
// sums and scales).
constexpr qreal kMeresiHiba = 0.001;

qreal tollVastagsag(int dpi) { return std::max<qreal>(1.0, dpi / 144.0); }

// The lines of a box-drawing cell, added to `vonalak` (drawn together).
void keret(std::vector<QLineF>& vonalak, unsigned char kod, qreal x, qreal y, qreal w, qreal h) {
    const qreal cx = x + std::trunc(w / 2), cy = y + std::trunc(h / 2);
    const QPointF fent(cx, y), lent(cx, y + h), bal(x, cy), jobb(x + w, cy), kozep(cx, cy);
    auto vonal = [&](const QPointF& a, const QPointF& b) { vonalak.emplace_back(a, b); };
    switch (kod) {
        case 20:
            vonal(fent, lent);
            break;
        case 21:
            vonal(fent, lent), vonal(bal, kozep);
            break;
        case 22:
            vonal(bal, kozep), vonal(kozep, lent);
            break;
        case 23:
            vonal(fent, kozep), vonal(kozep, jobb);
            break;
        case 24:
            vonal(fent, kozep), vonal(bal, jobb);
            break;
        case 25:
            vonal(kozep, lent), vonal(bal, jobb);
            break;
        case 26:
            vonal(fent, lent), vonal(kozep, jobb);
            break;
        case 27:
            vonal(bal, jobb);
            break;
        case 28:
            vonal(fent, lent), vonal(bal, jobb);
            break;
        case 29:
            vonal(bal, kozep), vonal(kozep, fent);
            break;
        case 30:
            vonal(lent, kozep), vonal(kozep, jobb);
            break;
        default:
            break;
    }
}

// The walk of the print file shared by every renderer.
std::size_t rajzolas(Vaszon& v, BetuTar& tar, std::string_view fajl, std::size_t kezdet,
                     const RajzMod& mod, const std::function<bool()>& ujOldal,
                     const std::function<void(std::size_t)>& halad) {
    const Betumeretek& m = mod.meretek;
    int meret = m.pica, emlekezett = 11;
    bool felkover = false;
    qreal x = mod.bal, y = mod.fent;
    const QPointF origo(mod.bal, mod.fent);
    const qreal tollFel = tollVastagsag(tar.dpi()) / 2;
    const bool rajzol = v.rajzol();
    // The glyphs of one font and the box lines of a sheet are drawn in one go
    // each (their places are absolute).
    Betu* b = &tar.betu(meret, felkover);
    QList<quint32> glyfek;
    QList<QPointF> helyek;
    std::vector<QLineF> vonalak;
    auto kiir = [&] {
        if (glyfek.isEmpty()) return;
        v.szoveg(*b, glyfek, helyek);
        glyfek.clear();
        helyek.clear();
    };
    auto valt = [&](int uj, bool kov) {
        Betu* ujBetu = &tar.betu(uj, kov);
        if (ujBetu != b) kiir();
        meret = uj;
        felkover = kov;
        b = ujBetu;
    };
    auto oldalVege = [&] {
        kiir();
        if (!vonalak.empty()) v.vonalak(vonalak);
        vonalak.clear();
    };

    qreal skala = 1;  // the sheet's
    // What the line has drawn so far, before its sheet's scale.
    int sor = 0;  // the line, from the first one drawn
    bool tinta = false;
    qreal jobb = 0, alja = 0;
    auto tintaHozza = [&](qreal j, qreal a) {
        jobb = std::max(jobb, j);
        alja = std::max(alja, a);
    };
    auto sorZar = [&](bool lapVege) {
        if (mod.sorVege) {
            SorRajz r;
            r.tinta = tinta;
            r.lapVege = lapVege;
            r.fent = origo.y() + (y - origo.y()) * skala;
            if (tinta) {
                r.jobb = origo.x() + (jobb - origo.x()) * skala;
                r.alja = origo.y() + (alja - origo.y()) * skala;
            }
            mod.sorVege(r);
        }
        tinta = false;
        jobb = alja = 0;
        ++sor;
    };

    // A sheet is begun where something is first drawn on it, so that none
    // stays empty: at the first glyph or box cell of a line, a page break
    // since the sheet last drew, or a sheet of `mod.lapok` beginning at the
    // line, begins the next sheet (on the current one while nothing is drawn
    // on it). Blank lines start no sheet of their own.
    bool lapTinta = false;  // something is drawn on the sheet
    bool ujLap = false;     // a page break went by since
    std::size_t lapja = 0;  // the next sheet of mod.lapok
    bool leallt = false;
    auto rajzKezd = [&] {
        if (tinta) return;
        tinta = true;
        const NyomtatLap* lap = nullptr;
        for (; lapja < mod.lapok.size() && mod.lapok[lapja].sor <= sor; ++lapja)
            lap = &mod.lapok[lapja];
        if (lapTinta && (ujLap || lap)) {
            if (!ujOldal) return;  // nowhere to go on: the sheet goes on
            oldalVege();
            if (!ujOldal()) {
                leallt = true;
                return;
            }
            lapTinta = false;
        }
        if (lapTinta) return;
        if (lap && lap->tetejere) y = mod.fent;
        skala = lap ? lap->skala : 1;
        v.lap(skala, origo);
        lapTinta = true;
        ujLap = false;
    };

    NyomtatOlvaso olvaso(fajl, kezdet);
    NyomtatElem e;
    std::size_t db = 0;
    while (olvaso.kovetkezo(e)) {
        if (halad && (++db & 1023) == 0) halad(e.vege);
        switch (e.tipus) {
            case NyomtatElem::Szoveg: {
                qreal alap = y + b->emelkedes;
                for (char c : e.szoveg) {
                    const unsigned char u = static_cast<unsigned char>(c);
                    const qreal kov = x + b->elore[u];
                    if (u != ' ') {
                        if (!tinta) {
                            rajzKezd();
                            if (leallt) return e.vege;
                            alap = y + b->emelkedes;
                        }
                        if (rajzol) {
                            glyfek.append(b->glyf[u]);
                            helyek.append(QPointF(x, alap));
                        }
                        tintaHozza(kov, y + b->h);
                    }
                    x = kov;
                }
                break;
            }
            case NyomtatElem::KiemelBe:
                valt(meret, true);
                break;
            case NyomtatElem::KiemelKi:
                valt(meret, false);
                break;
            case NyomtatElem::SuritBe:
                emlekezett = meret;
                valt(m.surit, felkover);
                break;
            case NyomtatElem::SuritKi:
                valt(emlekezett, felkover);
                break;
            case NyomtatElem::Elite:
                valt(m.elite, felkover);
                break;
            case NyomtatElem::Pica:
            case NyomtatElem::SzelesKi:
                valt(m.pica, felkover);
                break;
            case NyomtatElem::SzelesBe:
                valt(m.szeles, felkover);
                break;
            case NyomtatElem::Betumeret:
                if (e.meret > 0) valt(kerekitParos(e.meret * mod.betumeretSzorzo), felkover);
                break;
            case NyomtatElem::Keret: {
                const qreal magassag = mod.keretSorKozzel ? b->h + mod.sorKoz : b->h;
                rajzKezd();
                if (leallt) return e.vege;
                const std::size_t elotte = vonalak.size();
                keret(vonalak, e.kod, x, y, b->w, magassag);
                for (std::size_t i = elotte; i < vonalak.size(); ++i)
                    tintaHozza(std::max(vonalak[i].x1(), vonalak[i].x2()) + tollFel,
                               std::max(vonalak[i].y1(), vonalak[i].y2()) + tollFel);
                if (!rajzol) vonalak.resize(elotte);
                x += b->w;
                break;
            }
            case NyomtatElem::KocsiVissza:
                x = mod.bal;
                break;
            case NyomtatElem::Soremeles:
                sorZar(false);
                y += b->h + mod.sorKoz;
                x = mod.bal;
                break;
            case NyomtatElem::Lapdobas:
                sorZar(true);
                oldalVege();
                if (mod.egyOldal || e.vege >= fajl.size() || !ujOldal) return e.vege;
                ujLap = true;
                x = mod.bal;
                y = mod.fent;
                break;
        }
    }
    if (tinta) sorZar(false);
    oldalVege();
    return fajl.size();
}

// The sheets of the drawing of the print file from byte `kezdet` with `mod`
// on sheets whose printable area is `terulet` (pixels of `dpi`), from the
// walk's layout of each page at full size from the top of one sheet. A page
// gets one sheet when it reaches at most kLapAljaTures of the sheet's height
// past its bottom, drawn smaller where it passes it; a longer page goes on
// to a new sheet at the first line that would pass the bottom, and its rest
// is laid out in the same way from the top of that sheet (so its last sheet
// too takes a few lines more, drawn smaller, rather than a sheet of their
// own). A sheet whose widest line or rule would pass the right edge is drawn
// narrower by the scale that brings it within it. The scale shrinks the
// sheet toward the point where lines start, so the margins stay as they
// are.
std::vector<NyomtatLap> lapBeosztas(std::string_view fajl, std::size_t kezdet, RajzMod mod, int dpi,
                                    const QSizeF& terulet) {
    struct Sor {
        int sor;
        qreal fent, jobb, alja;
    };
    std::vector<std::vector<Sor>> oldalak(1);  // the lines that draw, by page
    int sor = 0;
    mod.lapok.clear();
    mod.sorVege = [&](const SorRajz& r) {
        if (r.tinta) oldalak.back().push_back({sor, r.fent, r.jobb, r.alja});
        ++sor;
        if (r.lapVege) oldalak.emplace_back();
    };
    {
        BetuTar tar(dpi);
        UresVaszon v;
        rajzolas(v, tar, fajl, kezdet, mod, [] { return true; }, {});
    }
    const qreal szel = terulet.width(), mag = terulet.height();
    const qreal helySzel = szel - mod.bal, helyMag = mag - mod.fent;
    // scales in thousandths, rounded down: as the PDF writes them
    auto ezred = [](qreal skala) { return std::floor(skala * 1000) / 1000; };
    auto szelSkala = [&](qreal jobb) -> qreal {
        return jobb > szel && helySzel > 0 ? ezred(helySzel / (jobb - mod.bal)) : 1;
    };
    std::vector<NyomtatLap> lapok;
    for (const std::vector<Sor>& o : oldalak) {
        std::size_t elso = 0;  // the sheet's first line
        qreal fel = 0;         // how far the sheet's lines are moved up
        bool tetejere = false;
        while (elso < o.size()) {
            // the rest of the page on this sheet, drawn smaller where it
            // passes the bottom by a little
            qreal jobb = 0, alja = 0;
            for (std::size_t i = elso; i < o.size(); ++i)
                jobb = std::max(jobb, o[i].jobb), alja = std::max(alja, o[i].alja - fel);
            const qreal skala = szelSkala(jobb), magas = (alja - mod.fent) * skala;
            if (helyMag > 0 && magas <= helyMag + kLapAljaTures * mag) {
                lapok.push_back({o[elso].sor,
                                 magas > helyMag ? ezred(skala * helyMag / magas) : skala,
                                 tetejere});
                break;
            }
            // else the lines down to the bottom; the next one begins a sheet
            std::size_t i = elso;
            qreal lapJobb = 0;
            for (; i < o.size() && !(o[i].alja - fel > mag && o[i].fent - fel > mod.fent); ++i)
                lapJobb = std::max(lapJobb, o[i].jobb);
            if (i > elso) {
                lapok.push_back({o[elso].sor, szelSkala(lapJobb), tetejere});
                elso = i;
            }
            if (elso < o.size()) fel = o[elso].fent - mod.fent;
            tetejere = true;
        }
    }
    return lapok;
}

}  // namespace

std::size_t NyomtatRajzolas(QPainter& p, std::string_view fajl, std::size_t kezdet,
                            const RajzMod& mod, const std::function<bool()>& ujOldal,
                            const std::function<void(std::size_t)>& halad) {
    BetuTar tar(p.device()->logicalDpiY());
    QPen toll(Qt::black);
    toll.setWidthF(tollVastagsag(p.device()->logicalDpiX()));
    p.setPen(toll);
    FestoVaszon v(p);
    return rajzolas(v, tar, fajl, kezdet, mod, ujOldal, halad);
}

bool NyomtatasEszkozre(QPagedPaintDevice& eszkoz, std::string_view fajl, const Betumeretek& m,
                       bool fekvo, bool egyOldal, int oldal,
                       const std::function<void(std::size_t)>& halad) {
    eszkoz.setPageOrientation(fekvo ? QPageLayout::Landscape : QPageLayout::Portrait);
    nagyPufferekMegtartasa();
    QPainter p;
    if (!p.begin(&eszkoz)) return false;
    p.setRenderHint(QPainter::TextAntialiasing);
    const int mmX = eszkoz.widthMM(), mmY = eszkoz.heightMM();
    const int ppmX = mmX > 0 ? eszkoz.width() / mmX : 0;
    const int ppmY = mmY > 0 ? eszkoz.height() / mmY : 0;
    RajzMod mod;
    mod.meretek = m;
    mod.bal = NYCONFrek.balmargo * ppmX;
    mod.fent = NYCONFrek.fentmargo * ppmY;
    mod.keretSorKozzel = false;
    mod.egyOldal = egyOldal;
    const std::size_t kezdet = egyOldal ? OldalKezdete(fajl, oldal) : 0;
    mod.lapok = lapBeosztas(fajl, kezdet, mod, p.device()->logicalDpiY(),
                            QSizeF(eszkoz.width(), eszkoz.height()));
    NyomtatRajzolas(
        p, fajl, kezdet, mod, [&] { return eszkoz.newPage(); }, halad);
    return p.end();
}

void pdfBetukElokeszitese(const Betumeretek& m) {
    for (int meret : {m.surit, m.elite, m.pica, m.szeles})
        for (bool felkover : {false, true}) betuMertek(meret, felkover, kPdfDpi);
}

PdfBeallitas pdfBeallitas(const Betumeretek& m, bool fekvo) {
    return {m, NYCONFrek.balmargo, NYCONFrek.fentmargo, fekvo};
}

namespace {

// A PDF's page: A4 at the printer's kPdfDpi; the printable area of the page:
// 5 mm left free at each edge, as on a laser printer. The margins are whole
// pixels per mm from its corner, as on a printer.
QPageLayout pdfLap(bool fekvo) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       fekvo ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

RajzMod pdfRajzMod(const QPageLayout& lap, const PdfBeallitas& b, bool egyOldal) {
    const QRect kepp = lap.paintRectPixels(kPdfDpi);
    const QRectF mm = lap.paintRect(QPageLayout::Millimeter);
    const int mmX = qRound(mm.width()), mmY = qRound(mm.height());
    RajzMod mod;
    mod.meretek = b.meretek;
    mod.bal = b.balmargo * (mmX > 0 ? kepp.width() / mmX : 0);
    mod.fent = b.fentmargo * (mmY > 0 ? kepp.height() / mmY : 0);
    mod.keretSorKozzel = false;
    mod.egyOldal = egyOldal;
    return mod;
}

// The printable area of a PDF's page in its pixels: as it lies on the page
// of the file (whose size is in whole points).
QSizeF pdfTerulet(const QPageLayout& lap) {
    return lap.paintRect(QPageLayout::Point).size() * (kPdfDpi / 72.0);
}

// The drawing of the PDF of the print file from byte `kezdet`, on its sheets.
RajzMod pdfRajz(std::string_view fajl, std::size_t kezdet, const QPageLayout& lap,
                const PdfBeallitas& b, bool egyOldal) {
    RajzMod mod = pdfRajzMod(lap, b, egyOldal);
    mod.lapok = lapBeosztas(fajl, kezdet, mod, kPdfDpi, pdfTerulet(lap));
    return mod;
}

// The PDF written straight into `utvonal`; true when written whole.
bool pdfFajlIras(const std::string& utvonal, std::string_view fajl, const PdfBeallitas& b,
                 bool egyOldal, int oldal, const std::function<void(std::size_t)>& halad) {
    const QPageLayout lap = pdfLap(b.fekvo);
    const QRectF pont = lap.paintRect(QPageLayout::Point);
    const QRectF egesz = lap.fullRectPoints();
    const std::size_t kezdet = egyOldal ? OldalKezdete(fajl, oldal) : 0;
    const RajzMod mod = pdfRajz(fajl, kezdet, lap, b, egyOldal);
    PdfIro iro(egesz.width(), egesz.height(), pont.left(), pont.top(), 72.0 / kPdfDpi);
    if (!iro.nyit(utvonal)) return false;
    BetuTar tar(kPdfDpi);
    PdfVaszon v(iro, tollVastagsag(kPdfDpi));
    rajzolas(
        v, tar, fajl, kezdet, mod,
        [&] {
            iro.ujOldal();
            return true;
        },
        halad);
    return iro.zar();
}

}  // namespace

bool PdfIras(const std::string& utvonal, std::string_view fajl, const Betumeretek& m, bool fekvo,
             bool egyOldal, int oldal, const std::function<void(std::size_t)>& halad,
             std::string* uzenet) {
    const std::string nemKeszult = PDF_NEM_KESZULT + utvonal.substr(0, utvonal.find('\0'));
    if (uzenet) *uzenet = nemKeszult;
    if (holdsNul(utvonal)) return false;
    const std::string resz = kimenoOldalfajl(utvonal);
    if (!pdfFajlIras(resz, fajl, pdfBeallitas(m, fekvo), egyOldal, oldal, halad) ||
        QFile(QString::fromStdString(resz)).size() == 0) {
        QFile::remove(QString::fromStdString(resz));
        return false;
    }
    try {
        kimenoOldalfajlElhelyezes(resz, utvonal);
    } catch (const IOError& e) {
        if (uzenet) *uzenet = kimenoFajlUzenet(e, nemKeszult);
        return false;
    }
    return true;
}

bool PdfFajlba(const std::string& utvonal, std::string_view fajl, const PdfBeallitas& b) {
    const bool jo = pdfFajlIras(utvonal, fajl, b, false, 1, {});
    if (!jo) QFile::remove(QString::fromStdString(utvonal));
    return jo;
}

double LapSzelessegBetuben(bool fekvo) {
    return pdfTerulet(pdfLap(fekvo)).width() / betuMertek(Betumeretek{}.pica, false, kPdfDpi)->w;
}

namespace {

// Counts the sheets a walk begins (the first one is there from the start)
// and the scale each is drawn at.
class LapSzamlalo : public UresVaszon {
  public:
    std::vector<PdfLap> lapok{PdfLap{}};
    void lap(qreal skala, const QPointF& origo) override {
        lapok.back().skala = skala;
        Vaszon::lap(skala, origo);
    }
};

}  // namespace

std::vector<PdfLap> PdfLapjai(std::string_view fajl, const Betumeretek& m, bool fekvo) {
    RajzMod mod = pdfRajz(fajl, 0, pdfLap(fekvo), pdfBeallitas(m, fekvo), false);
    LapSzamlalo v;
    int oldal = 1, sor = 1;
    bool kezdo = true;  // the sheet has drawn no line yet
    mod.sorVege = [&](const SorRajz& r) {
        if (r.tinta && kezdo) {
            v.lapok.back().oldal = oldal;
            v.lapok.back().sor = sor;
            kezdo = false;
        }
        if (r.lapVege)
            ++oldal;
        else
            ++sor;
    };
    BetuTar tar(kPdfDpi);
    rajzolas(v, tar, fajl, 0, mod,
             [&] {
                 v.lapok.emplace_back();
                 kezdo = true;
                 return true;
             },
             {});
    return v.lapok;
}

std::vector<LaponKivuliSor> LaponKivuliSorok(std::string_view fajl, const Betumeretek& m,
                                             bool fekvo) {
    const QPageLayout lap = pdfLap(fekvo);
    const QSizeF terulet = pdfTerulet(lap);
    RajzMod mod = pdfRajz(fajl, 0, lap, pdfBeallitas(m, fekvo), false);
    std::vector<LaponKivuliSor> kivul;
    int oldal = 1, sor = 1;
    auto mm = [](qreal tul) { return tul > kMeresiHiba ? tul * 25.4 / kPdfDpi : 0.0; };
    mod.sorVege = [&](const SorRajz& r) {
        if (r.tinta) {
            const LaponKivuliSor k{oldal, sor, mm(r.jobb - terulet.width()),
                                   mm(r.alja - terulet.height())};
            if (k.jobbra > 0 || k.lent > 0) kivul.push_back(k);
        }
        if (r.lapVege)
            ++oldal;
        else
            ++sor;
    };
    BetuTar tar(kPdfDpi);
    UresVaszon v;
    rajzolas(v, tar, fajl, 0, mod, [] { return true; }, {});
    return kivul;
}

namespace {

// Collects every glyph drawn with its sheet and place, the characters told
// back from the glyphs.
class SzoGyujto : public Vaszon {
  public:
    struct Jel {
        int oldal;
        qreal fent, bal, jobb, lent;
        char kar;
    };
    int oldal = 1;
    std::vector<Jel> jelek;

    void szoveg(Betu& b, const QList<quint32>& glyfek, const QList<QPointF>& helyek) override {
        std::map<quint32, unsigned char>& kar = karakterek_[&b];
        if (kar.empty())
            for (int i = 255; i > 32; --i) kar[b.glyf[i]] = static_cast<unsigned char>(i);
        for (qsizetype i = 0; i < glyfek.size(); ++i) {
            const unsigned char u = kar[glyfek[i]];
            const QPointF p = hely(helyek[i]);
            const qreal fent = p.y() - b.emelkedes * skala_;
            jelek.push_back({oldal, fent, p.x(), p.x() + b.elore[u] * skala_, fent + b.h * skala_,
                             static_cast<char>(u)});
        }
    }
    void vonalak(const std::vector<QLineF>&) override {}

  private:
    std::map<const Betu*, std::map<quint32, unsigned char>> karakterek_;
};

}  // namespace

std::vector<PdfSzo> PdfSzavai(std::string_view fajl, const Betumeretek& m, bool fekvo) {
    // the sheets of PdfIras
    const QPageLayout lap = pdfLap(fekvo);
    const QSizeF terulet = pdfTerulet(lap);
    const RajzMod mod = pdfRajz(fajl, 0, lap, pdfBeallitas(m, fekvo), false);
    BetuTar tar(kPdfDpi);
    SzoGyujto v;
    rajzolas(v, tar, fajl, 0, mod,
             [&] {
                 ++v.oldal;
                 return true;
             },
             {});
    // lines by their top, words by glyphs that meet
    auto sorKulcs = [](qreal fent) { return std::llround(fent * 100); };
    std::vector<SzoGyujto::Jel>& j = v.jelek;
    std::stable_sort(j.begin(), j.end(), [&](const SzoGyujto::Jel& a, const SzoGyujto::Jel& b) {
        if (a.oldal != b.oldal) return a.oldal < b.oldal;
        if (sorKulcs(a.fent) != sorKulcs(b.fent)) return sorKulcs(a.fent) < sorKulcs(b.fent);
        return a.bal < b.bal;
    });
    std::vector<PdfSzo> szavak;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const bool folytat = i > 0 && j[i].oldal == j[i - 1].oldal &&
                             sorKulcs(j[i].fent) == sorKulcs(j[i - 1].fent) &&
                             std::abs(j[i].bal - j[i - 1].jobb) < 0.01;
        if (!folytat) szavak.push_back({j[i].oldal, {}, true});
        szavak.back().szoveg += j[i].kar;
        if (j[i].fent < -kMeresiHiba || j[i].bal < -kMeresiHiba ||
            j[i].lent > terulet.height() + kMeresiHiba || j[i].jobb > terulet.width() + kMeresiHiba)
            szavak.back().lapon = false;
    }
    return szavak;
}

namespace {

// Measures how far down each sheet the walk draws.
class AljaMero : public Vaszon {
  public:
    std::vector<qreal> aljak{0};  // by sheet
    void szoveg(Betu& b, const QList<quint32>&, const QList<QPointF>& helyek) override {
        for (const QPointF& h : helyek) alja(hely(h).y() + (b.h - b.emelkedes) * skala_);
    }
    void vonalak(const std::vector<QLineF>& v) override {
        for (const QLineF& l : v) alja(std::max(hely(l.p1()).y(), hely(l.p2()).y()));
    }

  private:
    void alja(qreal y) { aljak.back() = std::max(aljak.back(), y); }
};

}  // namespace

QImage ElonezetOldal(std::string_view fajl, std::size_t kezdet, RajzMod mod, bool fekvo,
                     const QSize& lap, int koz, const QColor& hatter,
                     const std::function<void(std::size_t)>& halad) {
    mod.egyOldal = true;
    mod.lapok = pdfRajz(fajl, kezdet, pdfLap(fekvo), pdfBeallitas(mod.meretek, fekvo), true).lapok;
    // Each sheet as high as the preview's sheet, or as its lines with the
    // margin of the top below them where the letters of the preview take
    // more room than on paper.
    AljaMero mero;
    {
        BetuTar tar(elonezetKep(1, 1).logicalDpiY());
        rajzolas(mero, tar, fajl, kezdet, mod,
                 [&] {
                     mero.aljak.push_back(0);
                     return true;
                 },
                 {});
    }
    std::vector<int> magassag;
    int osszes = 0;
    for (qreal a : mero.aljak) {
        magassag.push_back(std::max(lap.height(), static_cast<int>(std::ceil(a + mod.fent))));
        osszes += (osszes ? koz : 0) + magassag.back();
    }
    QImage kep = elonezetKep(lap.width(), osszes);
    kep.fill(hatter);
    QPainter p(&kep);
    for (int i = 0, y = 0; i < static_cast<int>(magassag.size()); y += magassag[i++] + koz)
        p.fillRect(0, y, lap.width(), magassag[i], Qt::white);  // paper
    p.setRenderHint(QPainter::TextAntialiasing);
    std::size_t lapja = 0;
    NyomtatRajzolas(
        p, fajl, kezdet, mod,
        [&] {
            // the next sheet lies below, whatever this one's scale
            const int le = magassag[std::min(lapja++, magassag.size() - 1)] + koz;
            p.setWorldTransform(p.worldTransform() * QTransform::fromTranslate(0, le));
            return true;
        },
        halad);
    return kep;
}

}  // namespace lbx
