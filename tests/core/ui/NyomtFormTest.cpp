#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPdfWriter>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/files/Globalis.h"
#include "core/files/Oldalfajlok.h"
#include "core/files/RecordFile.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtatFajl.h"
#include "core/print/Nyomtato.h"
#include "core/ui/DOSnyForm.h"
#include "core/ui/NyomtForm.h"
#include "core/ui/NyomtatRajzolo.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "tests/support/Golden.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

#include <QTest>

using namespace lbx;
using lbx::test::readFile;
using lbx::test::writeFile;

namespace {

std::string pdfInfo(const std::string& pdf, const std::string& mezo) {
    std::string info = test::parancsKimenete("pdfinfo '" + pdf + "' 2>/dev/null");
    std::size_t a = info.find(mezo + ":");
    if (a == std::string::npos) return {};
    a = info.find_first_not_of(' ', a + mezo.size() + 1);
    return info.substr(a, info.find('\n', a) - a);
}

// The side files of handed-over files left in a folder.
std::size_t oldalfajlokSzama(const std::string& mappa) {
    std::size_t db = 0;
    for (const auto& e : std::filesystem::directory_iterator(mappa))
        db += e.path().extension() == ".uj";
    return db;
}

std::string pdfSzoveg(const std::string& pdf) {
    return test::parancsKimenete("pdftotext -layout '" + pdf + "' - 2>/dev/null");
}

// The left and the right edge in points of the first word of the PDF.
std::pair<double, double> szoSzelei(const std::string& pdf) {
    QString html = QString::fromStdString(
        test::parancsKimenete("pdftotext -bbox '" + pdf + "' - 2>/dev/null"));
    QRegularExpression re(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\""));
    auto m = re.match(html);
    return m.hasMatch() ? std::pair(m.captured(1).toDouble(), m.captured(2).toDouble())
                        : std::pair(-1.0, -1.0);
}

// Width in points of the first word of the PDF.
double szoSzelesseg(const std::string& pdf) {
    const auto [bal, jobb] = szoSzelei(pdf);
    return bal < 0 ? -1 : jobb - bal;
}

// Columns holding anything but the background.
int tintaSzelesseg(const QImage& kep) {
    const QRgb hatter = kep.pixel(kep.width() - 1, kep.height() - 1);
    int bal = kep.width(), jobb = -1;
    for (int y = 0; y < kep.height(); ++y)
        for (int x = 0; x < kep.width(); ++x)
            if (kep.pixel(x, y) != hatter) bal = std::min(bal, x), jobb = std::max(jobb, x);
    return jobb < bal ? 0 : jobb - bal + 1;
}

// The fonts pdffonts lists, by name.
std::vector<std::string> pdfBetui(const std::string& pdf) {
    std::vector<std::string> r;
    const std::string lista = test::parancsKimenete("pdffonts '" + pdf + "' 2>/dev/null");
    std::size_t p = lista.find('\n', lista.find("---"));
    while (p != std::string::npos && p + 1 < lista.size()) {
        const std::size_t e = lista.find('\n', p + 1);
        const std::string sor = lista.substr(p + 1, e - p - 1);
        r.push_back(sor.substr(0, sor.find(' ')));
        p = e;
    }
    return r;
}

// Three pages with Hungarian text, markers and a table frame.
std::string haromOldal() {
    std::string f;
    for (int o = 1; o <= 3; ++o) {
        f += "\x07 \x03"
             "Bérszámfejtő Iroda\x04\r\n";
        f += "\x01Lista " + std::to_string(o) + ". oldal\x02\r\n";
        f += "\x1e\x1b\x1b\x16\r\n\x14"
             "Árvíztűrő tükörfúrógép " +
             std::to_string(o) + "\x14\r\n";
        f += "\x07\x0c";
    }
    return fromUtf8(f);
}

class NyomtFormTeszt : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        NYCONFnullazas();
        NyomtElforgatas = false;
        writeFile(NyomtatFile.path(), haromOldal());
        form = std::make_unique<TNyomt>();
        form->FormActivate();
    }
    void TearDown() override {
        form.reset();
        NyomtElforgatas = false;
        AdatTeszt::TearDown();
    }
    QString cimke() const { return form->Label2->text(); }
    std::unique_ptr<TNyomt> form;
};

}  // namespace

TEST_F(NyomtFormTeszt, PagingLabelsAndPages) {
    EXPECT_EQ(cimke(), "1. oldal");
    const QImage elso = form->oldalKep();
    form->KovetkezoOldalClick();
    EXPECT_EQ(cimke(), "Ez a 2. oldal");
    EXPECT_NE(form->oldalKep(), elso);
    form->UtolsoOldalClick();
    EXPECT_EQ(form->oldal(), 3);
    EXPECT_EQ(cimke(), "Ez a 3. oldal");
    form->KovetkezoOldalClick();  // past the last: an empty page
    EXPECT_EQ(cimke(), "Ez a 4. oldal");
    EXPECT_EQ(tintaSzelesseg(form->oldalKep()), 0);
    for (int i = 0; i < 5; ++i) form->ElozoOldalClick();
    EXPECT_EQ(cimke(), "Ez a 1. oldal");
    EXPECT_EQ(form->oldalKep(), elso);
    form->KovetkezoOldalClick();
    form->ElsoOldalClick();
    EXPECT_EQ(form->oldal(), 1);

    ui->expectInput("", std::string("3"));
    form->UgrasGombClick();
    EXPECT_EQ(cimke(), "3. oldal");
    ui->expectInput("", std::string("2,5")).expectMessage("2,5");
    form->UgrasGombClick();
    EXPECT_EQ(form->oldal(), 3);
    ui->expectInput("", std::nullopt);
    form->UgrasGombClick();
    EXPECT_EQ(form->oldal(), 3);
    ui->expectInput("", std::string("0"));  // page 0 shows the first page's content
    form->UgrasGombClick();
    EXPECT_EQ(cimke(), "0. oldal");
    EXPECT_EQ(form->oldalKep(), elso);
}

TEST_F(NyomtFormTeszt, WithoutPageBreaksLastAndJumpDoNothing) {
    writeFile(NyomtatFile.path(), "csak egy sor\r\n");
    form->KovetkezoOldalClick();
    form->UtolsoOldalClick();
    form->UgrasGombClick();  // no input box: the scripted Ui would fail
    EXPECT_EQ(form->oldal(), 2);
    std::remove(NyomtatFile.path().c_str());
    form->ElsoOldalClick();  // a missing print file is created empty
    EXPECT_TRUE(fileExists(NyomtatFile.path()));
    EXPECT_EQ(tintaSzelesseg(form->oldalKep()), 0);
}

TEST_F(NyomtFormTeszt, ZoomIsKeptBetween100And200Percent) {
    struct Eset {
        const char* be;
        const char* ki;
        Betumeretek meretek;
    };
    const Eset esetek[] = {
        {"50", "100 %", {7, 9, 11, 22}},
        {"250", "200 %", {14, 18, 22, 44}},
        {"abc", "100 %", {7, 9, 11, 22}},
        {"150 %", "150 %", {10, 14, 16, 33}},  // halves to even: 10.5, 13.5, 16.5
        {"125,5", "125,5 %", {9, 11, 14, 28}},
    };
    for (const Eset& e : esetek) {
        form->Eszazalek->setText(QString::fromUtf8(e.be));
        form->EszazalekExit();
        EXPECT_EQ(form->Eszazalek->text(), QString::fromUtf8(e.ki)) << e.be;
        const Betumeretek& m = form->meretek();
        EXPECT_EQ(
            std::vector<int>({m.surit, m.elite, m.pica, m.szeles}),
            std::vector<int>({e.meretek.surit, e.meretek.elite, e.meretek.pica, e.meretek.szeles}))
            << e.be;
    }
    // the page grows by the larger letter and by the factor as well
    form->Eszazalek->setText("100");
    form->EszazalekExit();
    const QSize szaz = form->oldalKep().size();
    form->Eszazalek->setText("150");
    form->EszazalekExit();
    const QSize masfel = form->oldalKep().size();
    QImage minta = elonezetKep(1, 1);
    QFontMetrics fm16(nyomtatBetu(16), &minta);
    EXPECT_EQ(masfel.width(),
              qRound((fm16.horizontalAdvance('W') * LapSzelessegBetuben(false) + 16) * 1.5));
    EXPECT_EQ(masfel.height(), qRound((fm16.height() + 4) * 72 * 1.5));
    EXPECT_GT(masfel.width(), szaz.width() * 2);
    // closing returns to the sizes of the print settings; the next showing starts at 100 %
    form->BezarasGombClick();
    EXPECT_EQ(form->meretek().pica, 11);
    form->FormActivate();
    EXPECT_EQ(form->Eszazalek->text(), "100 %");
    EXPECT_EQ(form->oldalKep().size(), szaz);
}

TEST_F(NyomtFormTeszt, LandscapePageIsWiderAndLower) {
    const QSize allo = form->oldalKep().size();
    form->elforgatas = true;
    form->FormActivate();
    const QSize fekvo = form->oldalKep().size();
    EXPECT_NEAR(double(fekvo.width()) / allo.width(), 1.43, 0.01);
    EXPECT_NEAR(double(allo.height()) / fekvo.height(), 1.43, 0.01);
}

TEST_F(NyomtFormTeszt, FontSizeEscapeDrawsLargerInThePreviewThanOnPaper) {
    writeFile(NyomtatFile.path(), "\\\\FONTSIZE=08\\WWWWWWWWWW\r\n\x07\x0c");
    form->FormActivate();
    const int szaz = tintaSzelesseg(form->oldalKep());
    form->Eszazalek->setText("150");
    form->EszazalekExit();
    EXPECT_NEAR(tintaSzelesseg(form->oldalKep()) / double(szaz), 1.5, 0.08);  // 12 points

    const std::string pdf = *dir / "papir.pdf";
    {
        QPdfWriter iro(QString::fromStdString(pdf));
        ASSERT_TRUE(form->Kikuldes(iro));  // printing, still at 150 %
    }
    // 8 points on paper: ten letters of 0.6 em
    EXPECT_NEAR(szoSzelesseg(pdf), 10 * 8 * 0.602, 2.5);
}

TEST_F(NyomtFormTeszt, PdfHoldsEveryPageInTheReportsOrientation) {
    form->EgyOldal->setChecked(true);  // the tick never cuts a PDF short
    form->UtolsoOldalClick();
    bool ok = false;
    form->KikuldesPDFbe(nullptr, dir->path(), "allo.pdf", ok);
    ASSERT_TRUE(ok);
    const std::string allo = *dir / "allo.pdf";
    EXPECT_EQ(pdfInfo(allo, "Pages"), "3");
    EXPECT_EQ(pdfInfo(allo, "Page size"), "595 x 842 pts (A4)");
    const std::string szoveg = pdfSzoveg(allo);
    for (const char* s : {"Bérszámfejtő Iroda", "Lista 1. oldal", "Árvíztűrő tükörfúrógép 1",
                          "Árvíztűrő tükörfúrógép 3"})
        EXPECT_NE(szoveg.find(s), std::string::npos) << s;
    EXPECT_EQ(std::count(szoveg.begin(), szoveg.end(), '\f'), 3);

    NyomtElforgatas = true;                                // a landscape report
    ASSERT_TRUE(KikuldesPDFbe(dir->path(), "fekvo.pdf"));  // through the installed renderer
    EXPECT_EQ(pdfInfo(*dir / "fekvo.pdf", "Pages"), "3");
    EXPECT_EQ(pdfInfo(*dir / "fekvo.pdf", "Page size"), "842 x 595 pts (A4)");

    form->KikuldesPDFbe(nullptr, *dir / "nincs", "x.pdf", ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(fileExists(*dir / "nincs/x.pdf"));

    // A run's PDF placed whose folder could not be synced: after its tries
    // the run says what happened, not that the PDF was not made.
    elhelyezesHiba = [](const char* lepes, const std::string&) {
        return std::string(lepes) == "mappa" ? EIO : 0;
    };
    ui->expectMessage("A fájl a helyére került (" + *dir / "fekvo.pdf" +
                      "), de a mappát nem sikerült lemezre írni, így egy áramszünet után "
                      "hiányozhat. A mentés megismétlése rendbe teszi a mappát. A hiba: " +
                      dir->path() + " (I/O error 1005).");
    EXPECT_FALSE(PdfKeszitesJelentve(dir->path(), "fekvo.pdf", 2));
    elhelyezesHiba = nullptr;
    EXPECT_TRUE(ui->done()) << ui->report();
}

// A PDF over an earlier one of the name: drawn into the side file of this
// process and machine, synced, then placed by the one placement, so the
// name holds the earlier PDF or the whole new one at every step; a
// placement the disk refuses leaves the earlier PDF whole.
namespace {
struct PdfLepes {
    std::string lepes, utvonal, tartalom;
};
std::vector<PdfLepes> pdfLepesek;
std::string figyeltPdf;
void pdfLepesFelvetel(const char* lepes, const std::string& utvonal) {
    pdfLepesek.push_back({lepes, utvonal, readFile(figyeltPdf)});
}
}  // namespace

TEST_F(NyomtFormTeszt, APdfReplacesTheEarlierOneOnlyByPlacingTheWholeNewOne) {
    figyeltPdf = *dir / "lista.pdf";
    ASSERT_TRUE(PdfIras(figyeltPdf, "earlier\r\n", Betumeretek{}, false));
    const std::string regi = readFile(figyeltPdf);
    pdfLepesek.clear();
    elhelyezesLepes = pdfLepesFelvetel;
    ASSERT_TRUE(PdfIras(figyeltPdf, haromOldal(), Betumeretek{}, false));
    const std::string uj = readFile(figyeltPdf);
    EXPECT_NE(uj, regi);
    ASSERT_EQ(pdfLepesek.size(), 3u);
    EXPECT_EQ(pdfLepesek[0].lepes, "fsync");
    EXPECT_EQ(pdfLepesek[0].utvonal, letrehozasOldalfajl(figyeltPdf));
    EXPECT_EQ(pdfLepesek[0].tartalom, regi);
    EXPECT_EQ(pdfLepesek[1].lepes, "hely");
    EXPECT_EQ(pdfLepesek[1].tartalom, uj);
    EXPECT_EQ(pdfLepesek[2].lepes, "mappa");
    EXPECT_EQ(oldalfajlokSzama(dir->path()), 0u);
    elhelyezesLepes = nullptr;
    elhelyezesHiba = [](const char* lepes, const std::string&) {
        return std::string(lepes) == "hely" ? ENOSPC : 0;
    };
    std::string uzenet;
    EXPECT_FALSE(PdfIras(figyeltPdf, "third\r\n", Betumeretek{}, false, false, 1, {}, &uzenet));
    EXPECT_EQ(readFile(figyeltPdf), uj);
    EXPECT_EQ(oldalfajlokSzama(dir->path()), 0u);
    EXPECT_EQ(uzenet, "A PDF fájl nem készült el: " + figyeltPdf + " A hiba: " + figyeltPdf +
                          " (megtelt a lemez, vagy nem sikerült az írás).");
    // Placed, its folder not synced: the new PDF stands, and the message says so.
    elhelyezesHiba = [](const char* lepes, const std::string&) {
        return std::string(lepes) == "mappa" ? EIO : 0;
    };
    EXPECT_FALSE(PdfIras(figyeltPdf, "third\r\n", Betumeretek{}, false, false, 1, {}, &uzenet));
    elhelyezesHiba = nullptr;
    EXPECT_NE(readFile(figyeltPdf), uj);
    EXPECT_EQ(uzenet, "A fájl a helyére került (" + figyeltPdf +
                          "), de a mappát nem sikerült lemezre írni, így egy áramszünet után "
                          "hiányozhat. A mentés megismétlése rendbe teszi a mappát. A hiba: " +
                          dir->path() + " (I/O error 1005).");
}

// The written PDF reads without a complaint, has every page and its text,
// and puts each word where printing on a PDF device puts it.
TEST_F(NyomtFormTeszt, WrittenPdfIsWellFormedAndMatchesThePrintedPlaces) {
    const std::string fajl = haromOldal();
    const std::string sajat = *dir / "sajat.pdf", nyomtatott = *dir / "nyomtatott.pdf";
    for (bool fekvo : {false, true}) {
        SCOPED_TRACE(fekvo);
        ASSERT_TRUE(PdfIras(sajat, fajl, Betumeretek{}, fekvo));
        EXPECT_EQ(oldalfajlokSzama(dir->path()), 0u);
        {
            QPdfWriter iro(QString::fromStdString(nyomtatott));
            iro.setPageSize(QPageSize(QPageSize::A4));
            iro.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
            ASSERT_TRUE(NyomtatasEszkozre(iro, fajl, Betumeretek{}, fekvo, false, 1));
        }
        EXPECT_EQ(test::parancsKimenete("pdfinfo '" + sajat + "' 2>&1 >/dev/null"),
                  "");  // no complaint
        EXPECT_EQ(test::parancsKimenete("pdftotext '" + sajat + "' /dev/null 2>&1"), "");
        EXPECT_EQ(pdfInfo(sajat, "Pages"), "3");
        EXPECT_EQ(pdfInfo(sajat, "Page size"), fekvo ? "842 x 595 pts (A4)" : "595 x 842 pts (A4)");
        const std::string szoveg = pdfSzoveg(sajat);
        EXPECT_NE(szoveg.find("Árvíztűrő tükörfúrógép 2"), std::string::npos) << szoveg;
        EXPECT_EQ(szoveg, pdfSzoveg(nyomtatott));

        // Word boxes to a tenth of a point.
        QRegularExpression szo(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)<"));
        auto szavak = [&](const std::string& pdf) {
            std::vector<std::string> r;
            const QString html = QString::fromStdString(
                test::parancsKimenete("pdftotext -bbox '" + pdf + "' - 2>/dev/null"));
            for (auto it = szo.globalMatch(html); it.hasNext();) {
                auto m = it.next();
                r.push_back(QStringLiteral("%1 %2 %3 %4")
                                .arg(m.captured(4))
                                .arg(m.captured(1).toDouble(), 0, 'f', 1)
                                .arg(m.captured(2).toDouble(), 0, 'f', 1)
                                .arg(m.captured(3).toDouble(), 0, 'f', 1)
                                .toStdString());
            }
            return r;
        };
        const auto vart = szavak(nyomtatott);
        EXPECT_GT(vart.size(), 10u);
        EXPECT_EQ(szavak(sajat), vart);
    }
    // A one-page payslip stays small: only the glyphs used are embedded.
    ASSERT_TRUE(PdfIras(sajat, fajl, Betumeretek{}, false, true, 2));
    EXPECT_EQ(pdfInfo(sajat, "Pages"), "1");
    EXPECT_NE(pdfSzoveg(sajat).find("Lista 2. oldal"), std::string::npos);
    EXPECT_LT(std::filesystem::file_size(sajat), 40000u);
    // An unwritable place: false, nothing left behind.
    EXPECT_FALSE(PdfIras(*dir / "nincs/x.pdf", fajl, Betumeretek{}, false));
    EXPECT_FALSE(fileExists(*dir / "nincs"));
}

// A page longer than a sheet goes on to the next sheet in the PDF, on a
// paged device and when only that page is printed, as the layout of the
// PDF's words says.
TEST_F(NyomtFormTeszt, APageLongerThanASheetGoesOnToTheNextSheet) {
    std::string fajl;
    for (int i = 1; i <= 150; ++i) fajl += "sor " + std::to_string(i) + "\r\n";
    fajl += NyLapdobas + "vege\r\n" + NyLapdobas;
    int oldalak = 0;
    for (const PdfSzo& sz : PdfSzavai(fajl, Betumeretek{}, false))
        oldalak = std::max(oldalak, sz.oldal);
    ASSERT_EQ(oldalak, 4);
    const std::string sajat = *dir / "hosszu.pdf", nyomtatott = *dir / "nyomtatott.pdf",
                      egy = *dir / "egy.pdf";
    ASSERT_TRUE(PdfIras(sajat, fajl, Betumeretek{}, false));
    EXPECT_EQ(pdfInfo(sajat, "Pages"), "4");
    for (const char* s : {"sor 1\n", "sor 150\n", "vege"})
        EXPECT_NE(pdfSzoveg(sajat).find(s), std::string::npos) << s;
    {
        QPdfWriter iro(QString::fromStdString(nyomtatott));
        iro.setPageSize(QPageSize(QPageSize::A4));
        iro.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        ASSERT_TRUE(NyomtatasEszkozre(iro, fajl, Betumeretek{}, false, false, 1));
    }
    EXPECT_EQ(pdfSzoveg(nyomtatott), pdfSzoveg(sajat));
    ASSERT_TRUE(PdfIras(egy, fajl, Betumeretek{}, false, true, 1));  // page 1 alone
    EXPECT_EQ(pdfInfo(egy, "Pages"), "3");
    EXPECT_NE(pdfSzoveg(egy).find("sor 150\n"), std::string::npos);
    EXPECT_EQ(pdfSzoveg(egy).find("vege"), std::string::npos);
}

// Printing lays the sheets out on the printer's own printable area as the
// PDF does on its own: a line wider than the area is drawn narrower, to its
// edge, where a printer with a smaller margin prints it as it is; a page a
// line longer than the sheet is drawn smaller on it; and a page break with
// only a size marker after it makes no sheet.
TEST_F(NyomtFormTeszt, PrintingLaysTheSheetsOutOnThePrintersOwnArea) {
    auto nyomtat = [&](const std::string& fajl, double margo) {
        const std::string ut = *dir / "nyomtato.pdf";
        {
            QPdfWriter iro(QString::fromStdString(ut));
            iro.setPageSize(QPageSize(QPageSize::A4));
            iro.setPageMargins(QMarginsF(margo, margo, margo, margo), QPageLayout::Millimeter);
            EXPECT_TRUE(NyomtatasEszkozre(iro, fajl, Betumeretek{}, false, false, 1));
        }
        return ut;
    };
    auto sajat = [&](const std::string& fajl) {
        const std::string ut = *dir / "sajat.pdf";
        EXPECT_TRUE(PdfIras(ut, fajl, Betumeretek{}, false));
        return ut;
    };
    const double betu = szoSzelesseg(sajat("W\r\n"));
    const std::string szeles = std::string(86, 'W') + "\r\n";
    const auto [bal, jobb] = szoSzelei(sajat(szeles));
    EXPECT_LT(jobb - bal, 86 * betu - 1);
    EXPECT_LE(jobb, 595 - 14);  // the PDF's 5 mm, in whole points
    EXPECT_GT(jobb, 595 - 14 - 0.7);
    EXPECT_NEAR(szoSzelesseg(nyomtat(szeles, 4.2)), 86 * betu, 0.05);
    const auto [bal5, jobb5] = szoSzelei(nyomtat(szeles, 5));
    EXPECT_LE(jobb5, 595 - 14);
    EXPECT_LT(jobb5 - bal5, 86 * betu - 1);

    std::string hosszu;
    for (int i = 1; i <= 300; ++i) hosszu += "sor " + std::to_string(i) + "\r\n";
    const int lap = PdfLapjai(hosszu, Betumeretek{}, false)[1].sor;  // a line more
    hosszu.resize(hosszu.find("sor " + std::to_string(lap + 1) + "\r\n"));
    for (const std::string& ut : {sajat(hosszu), nyomtat(hosszu, 5)}) {
        EXPECT_EQ(pdfInfo(ut, "Pages"), "1");
        EXPECT_NE(pdfSzoveg(ut).find("sor " + std::to_string(lap) + "\n"), std::string::npos);
    }
    const std::string marker = "a\r\n" + NyPica + NyLapdobas + NyPica;
    EXPECT_EQ(pdfInfo(sajat(marker), "Pages"), "1");
    EXPECT_EQ(pdfInfo(nyomtat(marker, 5), "Pages"), "1");
}

// The PDFs of one process: each embeds its own fonts, numbered from the
// first, whatever documents came before it (the fonts' metrics and the
// compressed subsets are kept between them); the bytes are the golden
// files'.
TEST_F(NyomtFormTeszt, PdfsOfOneProcessKeepTheirBytes) {
    const std::string masik = fromUtf8(
        "\x08QXZ széles\x09\r\n\x01\x03kövér sűrített \x1e\x1b\x16\x04\x02\r\n\x06"
        "elite\x07\x0c");
    auto pdf = [&](const std::string& fajl, const std::string& nev) {
        const std::string ut = *dir / nev;
        EXPECT_TRUE(PdfIras(ut, fajl, Betumeretek{}, false));
        return readFile(ut);
    };
    const std::string elso = pdf(haromOldal(), "elso.pdf");
    const std::string kozbulso = pdf(masik, "kozbulso.pdf");
    EXPECT_TRUE(test::goldenEgyezik(elso, "harom_oldal.pdf"));
    EXPECT_TRUE(test::goldenEgyezik(kozbulso, "betumeretek.pdf"));
    EXPECT_EQ(pdf(haromOldal(), "harmadik.pdf"), elso);
    EXPECT_EQ(pdf(masik, "negyedik.pdf"), kozbulso);
    // The job of a writer thread, on a thread of its own, writes the same
    // bytes into the file it is given.
    std::string szalon;
    std::thread szal([&] {
        const std::string ut = *dir / "szal.pdf";
        if (PdfFajlba(ut, masik, pdfBeallitas(Betumeretek{}, false))) szalon = readFile(ut);
    });
    szal.join();
    EXPECT_EQ(szalon, kozbulso);
}

// A face drawn at several sizes is embedded once: the regular and the bold
// face each have one font in the PDF, and the text is the text printing on
// a PDF device gives.
TEST_F(NyomtFormTeszt, EachFaceIsEmbeddedOnceWhateverSizesItIsDrawnAt) {
    const std::string fajl = fromUtf8(
        "normál \x01kövér\x02\r\n\x06"
        "elite \x01"
        "elite kövér\x02\r\n\x07\x08széles\x09 \x03sűrített\x04\r\n");
    const std::string sajat = *dir / "meretek.pdf", nyomtatott = *dir / "nyomtatott.pdf";
    ASSERT_TRUE(PdfIras(sajat, fajl, Betumeretek{}, false));
    {
        QPdfWriter iro(QString::fromStdString(nyomtatott));
        iro.setPageSize(QPageSize(QPageSize::A4));
        iro.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        ASSERT_TRUE(NyomtatasEszkozre(iro, fajl, Betumeretek{}, false, false, 1));
    }
    EXPECT_EQ(pdfBetui(sajat),
              (std::vector<std::string>{"LBXAAA+DejaVuSansMono", "LBXAAB+DejaVuSansMono-Bold"}));
    const std::string szoveg = pdfSzoveg(sajat);
    EXPECT_NE(szoveg.find("elite elite kövér"), std::string::npos) << szoveg;
    EXPECT_EQ(szoveg, pdfSzoveg(nyomtatott));
}

// A page longer than a sheet of its print shows as the sheets of the print,
// the rest of the page at the top of the next sheet, each as the preview of
// its lines alone; the page keeps its number, and with "aktuális oldal"
// ticked the print, the saved file and raw printing hold the whole page, as
// the sheets do. A page a line longer than its sheet, or with a line wider
// than it, shows as one sheet, drawn smaller as it is printed. Zoomed, the
// sheets are those of printing at the larger sizes.
TEST_F(NyomtFormTeszt, APageLongerThanASheetShowsAsTheSheetsOfThePrint) {
    auto sorok = [](int tol, int ig) {
        std::string f;
        for (int i = tol; i <= ig; ++i) f += "sor " + std::to_string(i) + "\r\n";
        return f;
    };
    // the lines of a sheet of the print
    auto lapSorai = [&](const Betumeretek& m, bool fekvo = false) {
        const std::vector<PdfLap> v = PdfLapjai(sorok(1, 300), m, fekvo);
        return v.size() > 1 ? v[1].sor - 1 : 0;
    };
    auto kep = [&](const std::string& fajl, const char* zoom = "100") {
        writeFile(NyomtatFile.path(), fajl);
        form->FormActivate();
        form->Eszazalek->setText(zoom);
        form->EszazalekExit();
        return form->oldalKep();
    };
    const int lap = lapSorai(Betumeretek{});
    ASSERT_GT(lap, 50);
    const QImage elsoLap = kep(sorok(1, lap)), masodikLap = kep(sorok(lap + 1, 2 * lap));
    const QImage vege = kep("vege\r\n");
    const int w = elsoLap.width(), h = elsoLap.height();
    EXPECT_EQ(kep(sorok(1, lap) + NyLapdobas + "vege\r\n").size(), elsoLap.size());
    // a line more: one sheet, every line on it
    const QImage kicsinyitett = kep(sorok(1, lap + 1));
    EXPECT_EQ(kicsinyitett.size(), elsoLap.size());
    EXPECT_NE(kicsinyitett, elsoLap);
    // a line wider than the sheet: whole on it, as wide as the printable area
    const QImage szeles = kep(std::string(100, 'W') + "\r\n");
    const double teljes = tintaSzelesseg(kep(std::string(85, 'W') + "\r\n")) / 85.0;
    EXPECT_EQ(szeles.size(), elsoLap.size());
    EXPECT_NEAR(tintaSzelesseg(szeles), teljes * LapSzelessegBetuben(false), teljes);
    EXPECT_LT(tintaSzelesseg(szeles) + 8, w);

    const std::string fajl = sorok(1, 2 * lap) + NyLapdobas + "vege\r\n" + NyLapdobas;
    const QImage k = kep(fajl);
    ASSERT_EQ(k.size(), QSize(w, 2 * h + 8));
    EXPECT_EQ(k.copy(0, 0, w, h), elsoLap);
    EXPECT_EQ(k.copy(0, h + 8, w, h), masodikLap);
    EXPECT_EQ(k.pixelColor(w / 2, h + 4), form->palette().color(QPalette::Window));
    EXPECT_EQ(cimke(), "1. oldal");
    form->UtolsoOldalClick();
    EXPECT_EQ(cimke(), "Ez a 2. oldal");
    EXPECT_EQ(form->oldalKep(), vege);
    ui->expectInput("", std::string("1"));  // the jump offers the page count
    form->UgrasGombClick();
    EXPECT_EQ(form->oldalKep(), k);

    form->EgyOldal->setChecked(true);
    const std::string pdf = *dir / "oldal.pdf", cel = *dir / "oldal.txt";
    ui->expectAskYes("Nincs telepített nyomtató", true)
        .expectFile(pdf)
        .expectMessage("Nyomtatás kész");
    form->NyomtatGombClick();
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "2");
    const std::string utolso = "sor " + std::to_string(2 * lap);
    EXPECT_NE(pdfSzoveg(pdf).find(utolso + "\n"), std::string::npos);
    EXPECT_EQ(pdfSzoveg(pdf).find("vege"), std::string::npos);
    ui->expectInput("Hova:", cel).expectMessage("A mentés megtörtént.");
    form->FilebaNyomtatGombClick();
    EXPECT_EQ(readFile(cel), sorok(1, 2 * lap));
    TDOSnyForm* dos = form->dosNyomtatas();
    dos->FormActivate();
    dos->CBport->setCurrentIndex(2);
    ui->expectAskYes("Nincs telepített nyomtató", false);
    dos->NyomtatGombClick();
    const std::string nyers = readFile(pathJoin({ProgramKonyvtar, "wnyomtat.txt"}));
    EXPECT_NE(nyers.find(utolso + "\r\n"), std::string::npos);
    EXPECT_EQ(nyers.find("vege"), std::string::npos);
    EXPECT_TRUE(ui->done()) << ui->report();

    const QImage nagy = kep("vege\r\n", "150");
    const int lap150 = lapSorai(form->meretek());
    ASSERT_LT(lap150, lap * 3 / 4);
    const std::vector<PdfLap> nagyLapok = PdfLapjai(fajl, form->meretek(), false);
    ASSERT_GT(nagyLapok.size(), 2u);
    ASSERT_EQ(nagyLapok[1].skala, 1);
    const QImage nagyMasodik = kep(sorok(lap150 + 1, 2 * lap150), "150");
    const QImage kn = kep(fajl, "150");
    const int n = static_cast<int>(nagyLapok.size()) - 1;  // "vege" is the next page's
    ASSERT_EQ(kn.size(), QSize(nagy.width(), n * nagy.height() + (n - 1) * 8));
    EXPECT_EQ(kn.copy(0, nagy.height() + 8, nagy.width(), nagy.height()), nagyMasodik);

    // a landscape sheet holds fewer lines
    form->elforgatas = true;
    const int fekvo = lapSorai(Betumeretek{}, true);
    ASSERT_LT(fekvo, lap);
    const QImage fekvoLap = kep("vege\r\n");
    EXPECT_EQ(kep(sorok(1, fekvo)).size(), fekvoLap.size());
    const QImage kf = kep(sorok(1, 2 * fekvo));
    ASSERT_EQ(kf.size(), QSize(fekvoLap.width(), 2 * fekvoLap.height() + 8));
    EXPECT_EQ(kf.copy(0, fekvoLap.height() + 8, fekvoLap.width(), fekvoLap.height()),
              kep(sorok(fekvo + 1, 2 * fekvo)));
}

// The EKHO certificate in two copies is one page of 104 lines, printed on
// landscape sheets: the preview shows the page as the two sheets of its PDF,
// each as the preview of its lines alone (the second, holding the rest,
// drawn a little smaller). On a portrait sheet the page is drawn smaller to
// fit one.
TEST_F(NyomtFormTeszt, TheTwoCopiesOfACertificateShowAsTheSheetsOfItsPdf) {
    const std::string ekho =
        readFile(std::string(LBX_TEST_DATA) + "/../certificates/expected/ekho_2pld.txt");
    std::vector<std::string> sorok;  // with their line ends
    for (std::size_t a = 0; a < ekho.size();) {
        const std::size_t b = std::min(ekho.find('\n', a), ekho.size() - 1) + 1;
        sorok.push_back(ekho.substr(a, b - a));
        a = b;
    }
    ASSERT_EQ(sorok.size(), 104u);
    auto elso = [&](std::size_t n) {  // the first n lines
        std::string f;
        for (std::size_t i = 0; i < n; ++i) f += sorok[i];
        return f;
    };
    const std::string pdf = *dir / "ekho.pdf";
    ASSERT_TRUE(PdfIras(pdf, ekho, Betumeretek{}, false));
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "1");
    ASSERT_TRUE(PdfIras(pdf, ekho, Betumeretek{}, true));
    ASSERT_EQ(pdfInfo(pdf, "Pages"), "2");
    // the first sheet of the PDF holds the first `lap` lines
    const std::vector<PdfLap> lapok = PdfLapjai(ekho, Betumeretek{}, true);
    ASSERT_EQ(lapok.size(), 2u);
    EXPECT_EQ(lapok[0].skala, 1);
    EXPECT_LT(lapok[1].skala, 1);
    const std::size_t lap = lapok[1].sor - 1;
    ASSERT_GT(lap, 40u);
    std::string maradek = NyElite;
    for (std::size_t i = lap; i < sorok.size(); ++i) maradek += sorok[i];

    auto kep = [&](const std::string& fajl) {
        writeFile(NyomtatFile.path(), fajl);
        form->FormActivate();
        return form->oldalKep();
    };
    form->elforgatas = true;
    const QImage elsoLap = kep(elso(lap)), masodikLap = kep(maradek);
    const int w = elsoLap.width(), h = elsoLap.height();
    ASSERT_EQ(masodikLap.size(), elsoLap.size());
    const QImage k = kep(ekho);
    ASSERT_EQ(k.size(), QSize(w, 2 * h + 8));
    EXPECT_EQ(k.copy(0, 0, w, h), elsoLap);
    EXPECT_EQ(k.copy(0, h + 8, w, h), masodikLap);
    EXPECT_GT(tintaSzelesseg(masodikLap), w / 2);
}

// Small letters take more room on the screen than on paper: a sheet of the
// print that its lines overfill in the preview is shown higher, down to its
// last line and the top margin below it.
TEST_F(NyomtFormTeszt, ASheetOverfilledOnTheScreenShowsWhole) {
    const QSize lap = form->oldalKep().size();
    std::string fajl = "\\\\FONTSIZE=04\\";
    for (int i = 0; i < 160; ++i) fajl += "WWWW\r\n";
    int lapok = 0;
    for (const PdfSzo& sz : PdfSzavai(fajl, Betumeretek{}, false))
        lapok = std::max(lapok, sz.oldal);
    ASSERT_EQ(lapok, 1);
    writeFile(NyomtatFile.path(), fajl);
    form->FormActivate();
    const QImage k = form->oldalKep();
    EXPECT_EQ(k.width(), lap.width());
    EXPECT_GT(k.height(), lap.height());
    int alja = -1;  // the lowest row with ink
    for (int y = 0; y < k.height(); ++y)
        for (int x = 0; x < 100; ++x)
            if (k.pixelColor(x, y) != QColor(Qt::white)) alja = y;
    EXPECT_GT(alja, lap.height());
    EXPECT_NEAR(k.height() - 1 - alja, 8, 2);
}

TEST_F(NyomtFormTeszt, PrintingWithoutPrinterOffersThePdfAndKeepsTheTick) {
    form->EgyOldal->setChecked(true);
    form->UtolsoOldalClick();
    const std::string pdf = *dir / "nyomtatas.pdf";
    ui->expectAskYes("Nincs telepített nyomtató", true)
        .expectFile(pdf)
        .expectMessage("Nyomtatás kész");
    form->NyomtatGombClick();
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "1");
    const std::string szoveg = pdfSzoveg(pdf);
    EXPECT_NE(szoveg.find("Lista 3. oldal"), std::string::npos);
    EXPECT_EQ(szoveg.find("Lista 1. oldal"), std::string::npos);

    ui->expectAskYes("Nincs telepített nyomtató", false);
    form->NyomtatGombClick();
    // the clerk asked for the print: Enter answers "Igen" to the PDF
    EXPECT_EQ(ui->yesDefaultAsks().size(), 2u);
}

TEST_F(NyomtFormTeszt, PrintingStartsOnTheChosenPrinterAndFallsBackWhenItIsGone) {
    ui->setPrinters({"Iroda", "Raktár"}, "Iroda");
    setProgramNyomtato("Raktár");
    ui->expectPrinter("Raktár", std::nullopt);  // cancelled: nothing printed
    form->NyomtatGombClick();
    EXPECT_TRUE(ui->done()) << ui->report();

    // The chosen printer was removed: a message, then the system default.
    setProgramNyomtato("Régi");
    const std::string pdf = *dir / "nyomtato.pdf";
    ui->expectMessage(
          "A beállított nyomtató nem érhető el: Régi. Helyette a rendszer alapértelmezett "
          "nyomtatójára nyomtatok: Iroda.")
        .expectPrinter("Iroda", PrinterChoice{"", pdf, 1})
        .expectMessage("Nyomtatás kész");
    form->NyomtatGombClick();
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "3");
    // The run goes on with the default without asking again.
    ui->expectPrinter("Iroda", std::nullopt);
    form->NyomtatGombClick();
    setProgramNyomtato("");
}

TEST_F(NyomtFormTeszt, SavingToFileFromThePreview) {
    form->KovetkezoOldalClick();
    form->EgyOldal->setChecked(true);
    const std::string cel = *dir / "eredmeny.txt";
    ui->expectInput("Hova:", cel).expectMessage("A mentés megtörtént.");
    form->FilebaNyomtatGombClick();
    EXPECT_EQ(toUtf8(readFile(cel)),
              " Bérszámfejtő Iroda\r\nLista 2. oldal\r\n\r\n"
              "Árvíztűrő tükörfúrógép 2\r\n");
}

TEST_F(NyomtFormTeszt, RawPrintingTakesThePreviewsPageAndThenPrints) {
    form->UtolsoOldalClick();
    form->EgyOldal->setChecked(true);
    TDOSnyForm* dos = form->dosNyomtatas();
    dos->FormActivate();
    EXPECT_EQ(dos->CBport->currentIndex(), 0);
    dos->CBport->setCurrentIndex(2);
    dos->RBepson->setChecked(true);
    ui->expectAskYes("Nincs telepített nyomtató", false);
    dos->NyomtatGombClick();
    const std::string ki = readFile(pathJoin({ProgramKonyvtar, "wnyomtat.txt"}));
    EXPECT_EQ(ki.substr(0, 4), "\x1bP \x0f");
    EXPECT_NE(ki.find("Lista 3. oldal"), std::string::npos);
    EXPECT_EQ(ki.find("Lista 2. oldal"), std::string::npos);
    EXPECT_NE(ki.find("\xB5rv\xA1zt\xFBr\x8B"), std::string::npos);  // code page 852
}

TEST_F(NyomtFormTeszt, ReportsShowThePreviewModallyFromPageOne) {
    form->KovetkezoOldalClick();
    form->EgyOldal->setChecked(true);
    QString felirat;
    // timers of this test alone: none of them fires in a later test's dialog
    QTimer lepes, orszem;
    lepes.setSingleShot(true);
    orszem.setSingleShot(true);
    QObject::connect(&lepes, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<TNyomt*>(QApplication::activeModalWidget())) {
            felirat = d->Label2->text();
            d->BezarasGombClick();
        }
    });
    QObject::connect(&orszem, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    lepes.start(50);
    orszem.start(3000);
    NyomtMegmutatas();
    EXPECT_EQ(felirat, "1. oldal");
    EXPECT_TRUE(form->EgyOldal->isChecked());  // the tick holds into later showings
}

// Two previews in a row: the second print file opens at its first page,
// scrolled to the top, wherever the first one was left.
TEST_F(NyomtFormTeszt, EveryNewPrintFileOpensAtTheTopOfItsFirstPage) {
    form->resize(500, 400);
    form->show();
    form->UtolsoOldalClick();
    QScrollBar* fuggoleges = form->ScrollBox1->verticalScrollBar();
    fuggoleges->setValue(fuggoleges->maximum());
    form->ScrollBox1->horizontalScrollBar()->setValue(40);
    ASSERT_GT(fuggoleges->value(), 0);
    form->BezarasGombClick();

    writeFile(NyomtatFile.path(), fromUtf8("\x01Aláíró ív\x02\r\n"));
    form->show();
    EXPECT_EQ(cimke(), "1. oldal");
    EXPECT_EQ(fuggoleges->value(), 0);
    EXPECT_EQ(form->ScrollBox1->horizontalScrollBar()->value(), 0);
    form->BezarasGombClick();
}

TEST_F(NyomtFormTeszt, PageLabelShowsIdleBarAndWhitePaper) {
    for (int szelesseg : {600, 1200}) {
        form->resize(szelesseg, 700);
        form->show();
        form->FormActivate();
        SCOPED_TRACE(szelesseg);
        for (QPushButton* w : form->findChildren<QPushButton*>())
            EXPECT_FALSE(form->Label2->geometry().intersects(w->geometry()))
                << w->text().toStdString();
        EXPECT_FALSE(form->Label2->geometry().intersects(form->EgyOldal->geometry()));
        EXPECT_GT(form->ProgressBar1->maximum(), 0);  // a range of 0..0 looks busy
        EXPECT_EQ(form->ProgressBar1->value(), 0);
        EXPECT_EQ(form->oldalKep().pixelColor(0, 0), QColor(Qt::white));
    }
    writeFile(NyomtatFile.path(), "");  // an empty print file does not look busy either
    form->TextMegnez();
    EXPECT_GT(form->ProgressBar1->maximum(), 0);
    form->hide();
}

// The size field from the keyboard: reached by Tab it takes what is typed,
// Enter applies it; Up and Down step it by ten within its range.
TEST_F(NyomtFormTeszt, TheSizeFieldTakesTypingEnterAndTheArrows) {
    test::modalFuttatas([&] { return form->exec(); },
                        [&] {
                            form->EgyOldal->setFocus(Qt::OtherFocusReason);
                            test::ablakBillentyu(form->EgyOldal, Qt::Key_Tab);
                            ASSERT_EQ(QApplication::focusWidget(), form->Eszazalek);
                            for (char c : std::string("150"))
                                QTest::keyClick(form->windowHandle(), c);
                            test::ablakBillentyu(form->Eszazalek, Qt::Key_Return);
                            EXPECT_EQ(form->Eszazalek->text(), QStringLiteral("150 %"));
                            EXPECT_EQ(form->meretek().pica, 16);
                            form->Eszazalek->setFocus(Qt::MouseFocusReason);
                            test::ablakBillentyu(form->Eszazalek, Qt::Key_Down);
                            EXPECT_EQ(form->Eszazalek->text(), QStringLiteral("140 %"));
                            EXPECT_EQ(form->meretek().pica, 15);
                            test::ablakBillentyu(form->Eszazalek, Qt::Key_Up);
                            test::ablakBillentyu(form->Eszazalek, Qt::Key_Up);
                            EXPECT_EQ(form->Eszazalek->text(), QStringLiteral("160 %"));
                            for (int i = 0; i < 8; ++i)
                                test::ablakBillentyu(form->Eszazalek, Qt::Key_Down);
                            EXPECT_EQ(form->Eszazalek->text(), QStringLiteral("100 %"));
                            // below the range: the lower end
                            form->Eszazalek->setFocus(Qt::TabFocusReason);
                            for (char c : std::string("60"))
                                QTest::keyClick(form->windowHandle(), c);
                            test::ablakBillentyu(form->Eszazalek, Qt::Key_Return);
                            EXPECT_EQ(form->Eszazalek->text(), QStringLiteral("100 %"));
                            EXPECT_NE(QApplication::focusWidget(), form->Eszazalek);
                            form->BezarasGomb->click();
                        });
}
