// A small PDF writer for the print file: pages of glyph runs in embedded
// TrueType fonts (subset to the glyphs used, text extractable) and straight
// lines. Coordinates are device pixels from the top left corner of the
// printable area; `skala` turns them into points. Each page is compressed
// and written as soon as it is finished.
#pragma once

#include <QChar>
#include <QList>
#include <QPointF>
#include <QLineF>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lbx {

// One font file (a face of one weight): its family name without blanks and
// the tables a PDF embeds, read once for the process.
struct PdfArcAdat {
    std::string csalad;
    std::map<std::string, std::string> tablak;
};
struct PdfTomoritettResz;

class PdfIro {
  public:
    // A page of `szel` x `mag` points; pixel (0,0) lies at (`bal`, `fent`)
    // points from the page's top left corner.
    PdfIro(double szel, double mag, double bal, double fent, double skala);
    ~PdfIro();
    PdfIro(const PdfIro&) = delete;
    PdfIro& operator=(const PdfIro&) = delete;

    bool nyit(const std::string& utvonal);
    // A font of face `arc` at `meret` pixels: `kar`, `glyf` and `elore` give
    // the character, the glyph and the advance of each byte. Returns its
    // number in this document (0 for the first one asked for). Each face is
    // embedded once, whatever sizes it is drawn at; the advances of its
    // first size drawn are the face's widths, and its other sizes are
    // stretched horizontally to their own advances. A face's subset of the same glyphs as
    // an earlier document's is embedded with that document's compressed
    // streams.
    int betu(std::shared_ptr<const PdfArcAdat> arc, bool felkover, double meret,
             const std::array<QChar, 256>& kar, const std::array<quint32, 256>& glyf,
             const std::array<qreal, 256>& elore);
    // Glyphs with their baseline positions.
    void szoveg(int betu, const QList<quint32>& glyfek, const QList<QPointF>& helyek);
    void vonalak(const std::vector<QLineF>& vonalak, double vastagsag);
    void ujOldal();
    // What is drawn on the page from now on is drawn at `s` about the pixel
    // (`x`, `y`).
    void lapSkala(double s, double x, double y);
    // Finishes the file; true when everything was written.
    bool zar();

  private:
    struct Arc {  // one font file (regular or bold)
        bool felkover = false;
        std::string nev;
        std::shared_ptr<const PdfArcAdat> adat;
        std::map<quint32, QChar> unicode;
        std::vector<char> hasznalt;
        std::map<quint32, double> szelesseg;  // in 1/1000 of the size drawn at
    };
    struct Betu {  // one face at one size
        int arc = 0;
        double meret = 0;
        std::map<quint32, double> szelesseg;  // in 1/1000 of the size
        quint32 minta = 0;                    // the glyph of "W"
        bool hasznalt = false;
    };
    int objektum();
    void kezd(std::string& s, int obj);
    void kiir(const std::string& s);
    void folyam(int obj, const std::string& adat, const std::string& szotar = {});
    void tomoritettFolyam(int obj, const std::string& z, bool jo, const std::string& szotar);
    void oldalZar();
    std::string reszFont(const Arc& a) const;
    std::shared_ptr<const PdfTomoritettResz> tomoritettResz(const Arc& a) const;

    double szel_, mag_, bal_, fent_, skala_;
    std::FILE* f_ = nullptr;
    bool jo_ = true;
    long hossz_ = 0;
    std::vector<long> helyek_{0, 0, 0, 0};  // objects 1-3 are reserved
    std::vector<int> oldalak_;
    std::vector<Arc> arcok_;
    std::vector<Betu> betuk_;
    std::string tartalom_;
    bool oldalNyitva_ = false;
    double nyujtas_ = 100;  // the horizontal scaling of the page's text (%)
};

}  // namespace lbx
