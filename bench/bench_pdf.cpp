// PDF output and preview speed. Goals: a 1 000-page print file (a typical
// elite report: header, title, 68 framed body lines a page) becomes a PDF in
// under 1 s, and its preview opens at the first page in under 0.2 s.
// Baseline in the same run: the same file drawn one character at a time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <string>

#include "core/print/NyomtatElemzes.h"
#include "core/print/NyomtatFajl.h"
#include "core/ui/NyomtForm.h"
#include "core/ui/NyomtatRajzolo.h"
#include "platform/Alaphelyzet.h"
#include "platform/Codepage.h"
#include "tests/support/TestKornyezet.h"

namespace {

constexpr int kOldalak = 1000;

std::string ezerOldal() {
    std::string f;
    for (int o = 1; o <= kOldalak; ++o) {
        f += "\x07 \x03" + std::string(40, ' ') + "Bérszámfejtő Iroda Bt., 6720 Szeged\x04\r\n";
        f += "         \x01\x03Minta Kft.                           1111 Budapest Fő utca 1."
             "            Adószám: 12345678-2-41\x04\x02\r\n\r\n";
        f += "  Havi bérösszesítő Oldal: " + std::to_string(o) + " Dátum: 2025.03.14\r\n\x06\r\n";
        for (int s = 0; s < 68; ++s)
            f += "\x14 " + std::to_string(o * 100 + s) + " Árvíztűrő Tükörfúrógép \x14 " +
                 "   1'234'567,00 \x14    234'567,00 \x14      12'345,00 \x14 Ft\x14\r\n";
        f += "\x07\x0c";
    }
    return lbx::fromUtf8(f);
}

const std::string& fajl() {
    static const std::string f = ezerOldal();
    return f;
}

void BM_Pdf1000Pages_GoalUnder1s(benchmark::State& st) {
    lbx::test::TempDir dir;
    for (auto _ : st) {
        if (!lbx::PdfIras(dir / "ezer.pdf", fajl(), lbx::Betumeretek{}, false))
            st.SkipWithError("PDF not written");
    }
    st.counters["pages"] = kOldalak;
}
BENCHMARK(BM_Pdf1000Pages_GoalUnder1s)->Unit(benchmark::kMillisecond)->Iterations(3);

// The preview made and opened on the print file, its first page drawn.
void BM_Preview1000PagesFirstPage_GoalUnder200ms(benchmark::State& st) {
    lbx::test::TempDir dir;
    const std::string nyomtat = dir / "nyomtat.txt";
    lbx::test::writeFile(nyomtat, fajl());
    lbx::NyomtatFile.assign(nyomtat);
    for (auto _ : st) {
        TNyomt elonezet;
        elonezet.FormActivate();
        if (elonezet.oldal() != 1 || elonezet.oldalKep().isNull())
            st.SkipWithError("no first page");
    }
    lbx::mindenAlaphelyzet();
}
BENCHMARK(BM_Preview1000PagesFirstPage_GoalUnder200ms)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Naive: every character drawn and measured on its own.
void BM_Pdf1000Pages_CharacterAtATimeBaseline(benchmark::State& st) {
    lbx::test::TempDir dir;
    for (auto _ : st) {
        QPdfWriter iro(QString::fromStdString(dir / "naiv.pdf"));
        iro.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&iro);
        QFont betu = lbx::nyomtatBetu(9);
        p.setFont(betu);
        qreal x = 0, y = 0;
        for (std::size_t i = 0; i < fajl().size(); ++i) {
            unsigned char b = static_cast<unsigned char>(fajl()[i]);
            QFontMetricsF fm(betu, &iro);
            if (b == 10) {
                y += fm.height() + 4;
                x = 0;
            } else if (b == 12 && i + 1 < fajl().size()) {
                iro.newPage();
                x = y = 0;
            } else if (b >= 32) {
                QString c = QString::fromStdString(lbx::toUtf8(std::string(1, char(b))));
                p.drawText(QPointF(x, y + fm.ascent()), c);
                x += fm.horizontalAdvance(c);
            }
        }
    }
}
BENCHMARK(BM_Pdf1000Pages_CharacterAtATimeBaseline)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
