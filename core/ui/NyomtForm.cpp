/*
 * Previews the print file one page at a time and sends it to a printer, a PDF, a text file or the
 * raw printing dialog. Paging goes through oldalra and zooming through zoomAlkalmaz; both end in
 * TextMegnez, which draws the page into kep_. The sizes in meretek_, the percentage in szazalek_
 * and the sheet size in lap_ belong together, so kepMeretezes has to run after the first two
 * change and before the page is drawn. The constructor also installs callbacks through which the
 * rest of the program shows the preview or makes PDFs.
 */
#include "core/ui/NyomtForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/ui/EnterLepteto.h"
#include "core/files/Globalis.h"
#include "core/print/FilebaNyomtatas.h"
#include "core/print/NyomtatElemzes.h"
#include "core/print/NyomtatFajl.h"
#include "core/print/PdfIrasSor.h"
#include "core/print/Nyomtato.h"
#include "core/text/Szovegek.h"
#include "core/ui/DOSnyForm.h"
#include "core/ui/Vezerlok.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

TNyomt* Nyomt = nullptr;

namespace {

QPushButton* gomb(const char* felirat, QWidget* szulo) {
    auto* g = new QPushButton(QString::fromUtf8(felirat), szulo);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in another
    // control could then press one of them.
    g->setAutoDefault(false);
    return g;
}

// Between two sheets of one page.
constexpr int kLapKoz = 8;
// The step of the size field's Up and Down, in per cent.
constexpr double MERET_LEPES = 10;
// Where lines start on a sheet, from its left and top edge.
constexpr int kLapSzegely = 8;

std::string roviditett(double v) {
    char buf[64];
    // Without a precision to_chars writes the shortest text that reads back as the same number,
    // which fits easily in 64 characters: 110 gives "110" and 112.5 gives "112,5" after the swap
    // below.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace

TNyomt::TNyomt(QWidget* parent) : QDialog(parent), elforgatas(lbx::NyomtElforgatas) {
    setWindowTitle(QStringLiteral("Nyomtatási eredmény"));
    Label1 = new QLabel(QStringLiteral("Nyomtatási eredmény"), this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    ScrollBox1 = new QScrollArea(this);
    // Made without a parent because setWidget hands it over to the scroll area, which then owns
    // it.
    NyomtLista = new QLabel;
    NyomtLista->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NyomtLista->setContentsMargins(8, 8, 0, 0);
    ScrollBox1->setWidget(NyomtLista);
    ElsoOldal = gomb("Első &oldal", this);
    ElozoOldal = gomb("&Előző oldal", this);
    KovetkezoOldal = gomb("&Köv. oldal", this);
    UtolsoOldal = gomb("&Utolsó oldal", this);
    UgrasGomb = gomb("U&grás oldalra", this);
    Label2 = new QLabel(this);
    EgyOldal = new QCheckBox(QStringLiteral("aktuális oldal"), this);
    StaticText1 = new QLabel(QStringLiteral("Méret"), this);
    Eszazalek = new QLineEdit(QStringLiteral("100 %"), this);
    Eszazalek->installEventFilter(this);
    lbx::SajatEnterJelzes(Eszazalek);
    // However the focus reaches it, what is typed replaces the size shown.
    lbx::belepeskorKijeloles(Eszazalek);
    NyomtatGomb = gomb("&Nyomtatás", this);
    NyomtatGomb->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FilebaNyomtatGomb = gomb("&Fájlba nyomtat", this);
    DOSnyomtGomb = gomb("&DOS nyomtatás", this);
    BezarasGomb = gomb("Bezárás", this);

    connect(ElsoOldal, &QPushButton::clicked, this, [this] { ElsoOldalClick(); });
    connect(ElozoOldal, &QPushButton::clicked, this, [this] { ElozoOldalClick(); });
    connect(KovetkezoOldal, &QPushButton::clicked, this, [this] { KovetkezoOldalClick(); });
    connect(UtolsoOldal, &QPushButton::clicked, this, [this] { UtolsoOldalClick(); });
    connect(UgrasGomb, &QPushButton::clicked, this, [this] { UgrasGombClick(); });
    connect(NyomtatGomb, &QPushButton::clicked, this, [this] { NyomtatGombClick(); });
    connect(FilebaNyomtatGomb, &QPushButton::clicked, this, [this] { FilebaNyomtatGombClick(); });
    connect(DOSnyomtGomb, &QPushButton::clicked, this, [this] { DOSnyomtGombClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { BezarasGombClick(); });
    connect(Eszazalek, &QLineEdit::returnPressed, this, [this] { NyomtatGomb->setFocus(); });

    dos_ = new TDOSnyForm(this);

    // These two come before the window is sized: kepMeretezes measures with meretek_ and yields
    // the lap_ that the resize below reads.
    meretek_ = lbx::nyconfMeretek();
    kepMeretezes();
    QSize kepernyo(1024, 768);
    if (QScreen* s = QApplication::primaryScreen()) kepernyo = s->availableSize();
    // As wide as the buttons' row needs, so that the paging buttons and the
    // buttons on the right show whole side by side, where the screen allows.
    const int gombSor = std::min(kepernyo.width() - 20, gombSorSzelesseg());
    setMinimumWidth(gombSor);
    // The added margins come to 64, so a sheet 700 wide asks for 764. The screen width less 20
    // caps that, but the button row's width still wins if it is larger.
    resize(std::max(gombSor, std::min(kepernyo.width() - 20, 2 * 8 + 2 * 8 + lap_.width() + 32)),
           std::min(kepernyo.height() - 100, lap_.height() + 50));
    elrendezes();

    if (!Nyomt) Nyomt = this;
    lbx::setNyomtMegmutato([this] { exec(); });
    lbx::setPdfKeszitoUzenettel([this](const std::string& utvonal, std::string* uzenet) {
        bool ok = false;
        KikuldesPDFbe(nullptr, lbx::folderOf(utvonal), lbx::fileNameOf(utvonal), ok, uzenet);
        return ok;
    });
    // The same PDF as KikuldesPDFbe's, its print file and settings taken now,
    // drawn later on a writer thread.
    lbx::setPdfMunkaKeszito([this]() -> lbx::PdfMunka {
        // The text is read here, not when the job runs, so a print file written in the meantime
        // cannot change a waiting PDF. Copies of the job share this one constant string.
        auto fajl = std::make_shared<const std::string>(nyomtatFajl());
        const lbx::PdfBeallitas b = lbx::pdfBeallitas(lbx::nyconfMeretek(), elforgatas);
        lbx::pdfBetukElokeszitese(b.meretek);
        // Captures only the text and the settings, not `this`: the job must not touch the form or
        // its widgets from another thread.
        return [fajl, b](const std::string& ut) { return lbx::PdfFajlba(ut, *fajl, b); };
    });
}

TNyomt::~TNyomt() {
    if (Nyomt == this) {
        Nyomt = nullptr;
        lbx::setNyomtMegmutato({});
        lbx::setPdfKeszito({});
        lbx::setPdfMunkaKeszito({});
    }
}

void TNyomt::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TNyomt::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    elrendezes();
}

// accept() and reject() both end in done(), so the clean-up hangs here and not on a single button.
void TNyomt::done(int r) {
    FormClose();
    QDialog::done(r);
}

bool TNyomt::eventFilter(QObject* o, QEvent* e) {
    // Does not return here: the edit still has to handle losing the focus itself.
    if (o == Eszazalek && e->type() == QEvent::FocusOut) EszazalekExit();
    if (o == Eszazalek && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            NyomtatGomb->setFocus();  // leaving the edit applies the zoom
            return true;
        }
        // Up and Down step the size by ten, at once, within its range.
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            // The step may overshoot, as zoomAlkalmaz reads the field back through the clamp: from
            // 195, Up writes "205", which becomes "200 %"; from 100, Down writes "90", which
            // becomes "100 %" again.
            const double lepes = k == Qt::Key_Up ? MERET_LEPES : -MERET_LEPES;
            Eszazalek->setText(QString::fromStdString(roviditett(beirtSzazalek() + lepes)));
            meretLepes_ = true;  // the focus stays in the field
            zoomAlkalmaz();
            meretLepes_ = false;
            Eszazalek->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

int TNyomt::lapozoSzelesseg() const {
    // Starts at the left margin and counts a gap after each button, so the result is where the
    // next control could begin. Five buttons 100 wide give 8 + 5 * 108 = 548.
    int x = 8;
    for (QPushButton* g : {ElsoOldal, ElozoOldal, KovetkezoOldal, UtolsoOldal, UgrasGomb})
        x += g->sizeHint().width() + 8;
    return x;
}

int TNyomt::gombSorSzelesseg() const {
    // The right-hand block is as wide as the wider of its two rows, the file button above or the
    // print and close buttons below. With widths 120, 100 and 90 that is max(120, 198) = 198. The
    // minimum of 90 must match the one in elrendezes.
    const int gw = std::max(BezarasGomb->sizeHint().width(), 90);
    const int jobb =
        std::max(FilebaNyomtatGomb->sizeHint().width(), NyomtatGomb->sizeHint().width() + 8 + gw);
    return lapozoSzelesseg() + 8 + DOSnyomtGomb->sizeHint().width() + 8 +
           EgyOldal->sizeHint().width() + 8 + jobb + 8;
}

// Places the controls by hand from the current window size. The right-hand group is set from the
// right edge inwards, each control reading the x of one already placed, so the order of these
// calls matters. A change to the gaps here must also go into gombSorSzelesseg, which predicts the
// width of the row.
void TNyomt::elrendezes() {
    const int w = width(), h = height();
    const int bh = NyomtatGomb->sizeHint().height();
    ScrollBox1->setGeometry(8, 8, std::max(0, w - 16), std::max(0, h - 100));
    // A negative width means the control's own size hint; the height is the same for the whole
    // bottom area.
    auto hely = [&](QWidget* c, int x, int y, int cw = -1) {
        c->setGeometry(x, y, cw < 0 ? c->sizeHint().width() : cw, bh);
    };
    // Rows are counted upwards from the bottom edge. With h = 600 and bh = 24 the lower row is at
    // 566, the upper at 536 and the label row at 508, just where the scroll area ends (8 + 500).
    const int alsoSor = h - 10 - bh, felsoSor = alsoSor - bh - 6;
    int cimkeSor = felsoSor - bh - 4;
    const int gw = std::max(BezarasGomb->sizeHint().width(), 90);
    hely(BezarasGomb, w - 8 - gw, alsoSor, gw);
    const int nyw = NyomtatGomb->sizeHint().width();
    hely(NyomtatGomb, BezarasGomb->x() - 8 - nyw, alsoSor, nyw);
    const int fw = FilebaNyomtatGomb->sizeHint().width();
    hely(FilebaNyomtatGomb, NyomtatGomb->x(), felsoSor, fw);
    const int ew = EgyOldal->sizeHint().width();
    hely(EgyOldal, FilebaNyomtatGomb->x() - 8 - ew, felsoSor, ew);
    const int dw = DOSnyomtGomb->sizeHint().width();
    hely(DOSnyomtGomb, EgyOldal->x() - 8 - dw, felsoSor, dw);
    hely(StaticText1, EgyOldal->x(), alsoSor);
    hely(Eszazalek, StaticText1->x() + StaticText1->sizeHint().width() + 6, alsoSor, 70);
    // On a screen too narrow for one row the paging buttons go a row higher.
    const int lapozoSor = lapozoSzelesseg() + 8 > DOSnyomtGomb->x() ? cimkeSor : felsoSor;
    int x = 8;
    for (QPushButton* g : {ElsoOldal, ElozoOldal, KovetkezoOldal, UtolsoOldal, UgrasGomb}) {
        hely(g, x, lapozoSor);
        x += g->width() + 8;
    }
    // The paging buttons have taken the label row, so the labels move up by one row and the scroll
    // area gives up the same height.
    if (lapozoSor == cimkeSor) {
        cimkeSor -= bh + 4;
        ScrollBox1->setGeometry(8, 8, std::max(0, w - 16), std::max(0, h - 100 - bh - 4));
    }
    // The page label sits above the paging buttons, where the buttons on the
    // right never cover it.
    hely(Label1, 8, cimkeSor, 200);
    // After the loop x is 8 past the last paging button, so this lines the label's right edge up
    // with that button: x = 548 puts it at 420 to 540. It does not go left of 224, which keeps 16
    // free after Label1.
    hely(Label2, std::max(x - 8 - 120, Label1->x() + Label1->width() + 16), cimkeSor, 120);
    hely(ProgressBar1, w - 8 - 200, cimkeSor, 200);
}

// Nothing is cached: each page turn, zoom or printing reads the file again and so works on its
// present content.
std::string TNyomt::nyomtatFajl() const {
    return lbx::NyomtatBeolvasas(lbx::NyomtatFile.path(), true);
}

void TNyomt::haladas(std::size_t pos) {
    // The position is limited to the bar's maximum before the cast, so a value beyond the int
    // range cannot wrap to a negative one.
    ProgressBar1->setValue(static_cast<int>(std::min<std::size_t>(pos, ProgressBar1->maximum())));
}

void TNyomt::FormActivate() {
    // The field is reset before zoomAlkalmaz because that takes the zoom from its text, and oldal_
    // before it too, because it draws the current page.
    Eszazalek->setText(QStringLiteral("100 %"));
    oldal_ = 1;
    zoomAlkalmaz();
    oldalszam_ = 1;
    oldalra(1, false);
    // A new print file starts at the top of its first page, wherever the
    // last one was left.
    ScrollBox1->verticalScrollBar()->setValue(0);
    ScrollBox1->horizontalScrollBar()->setValue(0);
    NyomtatGomb->setFocus();
}

void TNyomt::FormClose() {
    kep_.fill(Qt::white);  // paper, whatever the colour scheme
    NyomtLista->setPixmap(QPixmap::fromImage(kep_));
    // Zoom and sizes fall back together, so a printing between two showings does not use the last
    // zoom. lap_ stays as it was until FormActivate computes it again.
    meretek_ = lbx::nyconfMeretek();
    szazalek_ = 100;
}

void TNyomt::EszazalekExit() { zoomAlkalmaz(); }

double TNyomt::beirtSzazalek() const {
    double v = 0;
    try {
        v = lbx::SzamErtek(Eszazalek->text().toStdString());
    } catch (const lbx::ConversionError&) {
        v = 0;  // unreadable: taken as the lower limit
    }
    // Both limits apply silently: 250 becomes 200, and 50 or the 0 of an unreadable text becomes
    // 100.
    return std::clamp(v, 100.0, 200.0);
}

void TNyomt::zoomAlkalmaz() {
    const double v = beirtSzazalek();
    szazalek_ = v;
    const QString szoveg = QString::fromStdString(roviditett(v) + " %");
    // Writes the number really used back into the field, so an out-of-range or unreadable entry is
    // visibly replaced.
    Eszazalek->setText(szoveg);
    const lbx::Betumeretek alap = lbx::nyconfMeretek();
    if (szoveg == QStringLiteral("100 %")) {
        meretek_ = alap;
    } else {
        // Each size is scaled on its own from the settings, never from the previous zoom, so
        // repeated steps do not pile up rounding errors. A size of 10 at 110 % becomes 11.
        auto z = [v](int m) { return lbx::kerekitParos(m * v / 100); };
        meretek_ = {z(alap.surit), z(alap.elite), z(alap.pica), z(alap.szeles)};
    }
    // The order is fixed: kepMeretezes turns the new sizes into lap_, and TextMegnez draws sheets
    // of that size.
    kepMeretezes();
    TextMegnez();
}

void TNyomt::kepMeretezes() {
    // Font metrics depend on the resolution of the device they are taken for. The tiny preview
    // image stands in for the real one, so the measures fit the drawing and not the screen.
    QImage minta = lbx::elonezetKep(1, 1);
    QFontMetrics fm(lbx::nyomtatBetu(meretek_.pica), &minta);
    const int w = fm.horizontalAdvance(QChar('W')), h = fm.height();
    // A sheet: its printable width, with the room left of where lines start
    // at both sides.
    const double kw = w * lbx::LapSzelessegBetuben(elforgatas) + 2 * kLapSzegely;
    // With a font height of 12, portrait gives 16 * 72 = 1152 and landscape 1152 / 1.43, rounded
    // to 806; the zoom is applied to the result in the next line.
    const double kh = elforgatas ? lbx::kerekitParos((h + 4) * 72 / 1.43) : (h + 4) * 72;
    lap_ = QSize(lbx::kerekitParos(kw * szazalek_ / 100), lbx::kerekitParos(kh * szazalek_ / 100));
}

void TNyomt::TextMegnez() {
    const std::string fajl = nyomtatFajl();
    // At least 1, since a range of 0 to 0 makes the bar show its busy animation for an empty file;
    // at most INT32_MAX, since the bar counts in int.
    ProgressBar1->setRange(0, static_cast<int>(std::clamp<std::size_t>(fajl.size(), 1, INT32_MAX)));
    // The page shows as the sheets printing makes of it, one under the
    // other, each at the scale it is printed at.
    lbx::RajzMod mod;
    mod.bal = mod.fent = kLapSzegely;
    mod.meretek = meretek_;
    mod.betumeretSzorzo = szazalek_ / 100;
    kep_ = lbx::ElonezetOldal(fajl, lbx::OldalKezdete(fajl, oldal_), mod, elforgatas, lap_, kLapKoz,
                              palette().color(QPalette::Window),
                              [this](std::size_t pos) { haladas(pos); });
    NyomtLista->setPixmap(QPixmap::fromImage(kep_));
    // The scroll area does not resize its widget by itself, so the label has to follow the image.
    // The extra 8 are the left and top margins set in the constructor.
    NyomtLista->resize(kep_.width() + 8, kep_.height() + 8);
    ProgressBar1->setRange(0, 1);  // idle: an empty bar, never the busy look
    ProgressBar1->setValue(0);
    // While an arrow key steps the size, moving the focus would throw the operator out of the
    // field, and the FocusOut would start zoomAlkalmaz again from within itself.
    if (isActiveWindow() && !meretLepes_) NyomtatGomb->setFocus();
}

void TNyomt::oldalra(int oldal, bool ezA) {
    // Set before the drawing, which takes the page from oldal_ and not from a parameter.
    oldal_ = oldal;
    QString n = QString::number(oldal_) + QStringLiteral(". oldal");
    Label2->setText(ezA ? QStringLiteral("Ez a ") + n : n);
    TextMegnez();
}

void TNyomt::ElsoOldalClick() { oldalra(1, true); }

// On the first page the number stays 1 and the page is simply drawn again.
void TNyomt::ElozoOldalClick() { oldalra(oldal_ > 1 ? oldal_ - 1 : oldal_, true); }

void TNyomt::KovetkezoOldalClick() { oldalra(oldal_ + 1, true); }

void TNyomt::UtolsoOldalClick() {
    const int db = lbx::LapdobasokSzama(nyomtatFajl());
    // With no page counted the view stays on the page it shows.
    if (db < 1) return;
    oldalszam_ = db;
    oldalra(db, true);
}

void TNyomt::UgrasGombClick() {
    const int db = lbx::LapdobasokSzama(nyomtatFajl());
    if (db < 1) return;
    oldalszam_ = db;
    std::optional<std::string> valasz = lbx::ui().input("Oldalszám", "", std::to_string(db));
    if (!valasz) return;
    const std::string szam = lbx::SzamBeolvas(*valasz);
    long long n = 0;
    // Parsed as long long so that the range can be tested before the cast to int: 3000000000 is
    // refused with the message instead of turning into another number.
    if (!lbx::EgeszSzam(szam, n) || n < INT32_MIN || n > INT32_MAX) {
        lbx::ui().message("'" + szam + "' nem érvényes egész szám.");
        return;
    }
    oldalra(static_cast<int>(n), false);
}

bool TNyomt::Kikuldes(QPagedPaintDevice& eszkoz) {
    const std::string fajl = nyomtatFajl();
    ProgressBar1->setRange(0, static_cast<int>(std::clamp<std::size_t>(fajl.size(), 1, INT32_MAX)));
    // The device may be another kind of paged device; the document name is set only on a QPrinter.
    if (auto* nyomtato = dynamic_cast<QPrinter*>(&eszkoz))
        nyomtato->setDocName(QStringLiteral("Lonbrix - nyomtatási eredmény"));
    const bool ok =
        lbx::NyomtatasEszkozre(eszkoz, fajl, meretek_, elforgatas, EgyOldal->isChecked(), oldal_,
                               [this](std::size_t pos) { haladas(pos); });
    // The bar ends full on failure as well; only the return value tells how the printing went.
    ProgressBar1->setValue(ProgressBar1->maximum());
    return ok;
}

void TNyomt::KikuldesPDFbe(QObject*, const std::string& mappa, const std::string& fajlnev, bool& Ok,
                           std::string* uzenet) {
    // Set first, so that the caller does not find an old true if reading the file throws.
    Ok = false;
    const std::string fajl = nyomtatFajl();
    // Takes the sizes from the settings and not from meretek_, so the zoom of an open preview, its
    // current page and its tick box have no effect on this PDF.
    Ok = lbx::PdfIras(lbx::pathJoin({mappa, fajlnev}), fajl, lbx::nyconfMeretek(), elforgatas,
                      false, 1, {}, uzenet);
}

void TNyomt::NyomtatasBeallitassal() {
    const std::vector<std::string> nyomtatok = lbx::ui().printers();
    if (nyomtatok.empty()) {
        if (!lbx::ui().askYes("Nincs telepített nyomtató. Elkészítsem a nyomtatást PDF fájlba?"))
            return;
        std::optional<std::string> cel = lbx::ui().chooseFile(
            "Nyomtatás PDF fájlba",
            lbx::pathJoin({lbx::MunkaKonyvtar, lbx::CegKonyvtar, "eredmeny.pdf"}), "PDF (*.pdf)",
            true);
        if (!cel) return;
        const std::string fajl = nyomtatFajl();
        std::string uzenet;
        // Unlike KikuldesPDFbe this follows the form: the sizes in meretek_, the current page and
        // the "aktuális oldal" box.
        const bool ok = lbx::PdfIras(
            *cel, fajl, meretek_, elforgatas, EgyOldal->isChecked(), oldal_,
            [this](std::size_t pos) { haladas(pos); }, &uzenet);
        lbx::ui().message(ok ? "Nyomtatás kész" : uzenet);
        return;
    }
    const std::string kezdo = lbx::nyomtatoKivalasztas(nyomtatok, lbx::ui().defaultPrinter());
    std::optional<lbx::PrinterChoice> v = lbx::ui().choosePrinter("Nyomtatás", kezdo);
    if (!v) return;
    // A printer chosen here stays the run's printer, as the main window's choice does.
    if (!v->printer.empty()) lbx::setProgramNyomtato(v->printer);
    // A fresh printer object for each printing, so no setting of the last one carries over; the
    // assignment destroys the old object.
    nyomtato_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // An empty printer name means that the choice was a file, and the same drawing path then
    // writes a PDF to it.
    if (v->printer.empty()) {
        nyomtato_->setOutputFormat(QPrinter::PdfFormat);
        nyomtato_->setOutputFileName(lbx::qs(v->file));
    } else {
        nyomtato_->setPrinterName(lbx::qs(v->printer));
    }
    // A copy count of 0 or less is taken as 1.
    nyomtato_->setCopyCount(std::max(1, v->copies));
    // Has to be settled before Kikuldes starts painting, as the page layout is meant to be fixed
    // by then.
    nyomtato_->setPageOrientation(elforgatas ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (Kikuldes(*nyomtato_))
        lbx::ui().message("Nyomtatás kész");
    else
        lbx::ui().message("A nyomtató nem érhető el.");
}

void TNyomt::NyomtatGombClick() { NyomtatasBeallitassal(); }

void TNyomt::FilebaNyomtatGombClick() {
    lbx::FilebaNyomtatas(EgyOldal->isChecked(), oldal_, [this](int szazalek) {
        // This callback reports per cent, while the other printings count file positions, so the
        // range is set anew along with the value.
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(szazalek);
    });
}

void TNyomt::DOSnyomtGombClick() { dos_->exec(); }

// Goes through done(), so closing with the button also runs FormClose.
void TNyomt::BezarasGombClick() { reject(); }
