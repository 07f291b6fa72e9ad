/*
 * Builds the settings dialog in code and moves values between its controls and
 * lbx::AlapBeallAdatok, the struct the rules work on. FormActivate loads the struct on show and
 * kitolt spreads it over the controls. While the user edits, signals refresh the dependent
 * controls through fuggosegek, or give a rule a fresh struct from adatok and copy chosen fields
 * back. Saving hands adatok to lbx::Rogzites, and saving or cancelling ends in done, which calls
 * the counterpart of the set-up in FormActivate. A new setting needs its control, a line in adatok
 * and a line in kitolt.
 */
#include "shell/ui/AlapBeallForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/records/Config.h"
#include "core/ui/Gomb.h"
#include "platform/ui/QtUi.h"

using lbx::qs;
using lbx::ss;
using lbx::alapbeall::Lista;

namespace {

// An item's position is its value: adatok and kitolt carry only currentIndex, and fuggosegek
// compares it with fixed numbers. Reordering what elemek returns changes what an index in
// AlapBeallAdatok stands for.
QComboBox* lista(QWidget* p, Lista l) {
    auto* cb = new QComboBox(p);
    for (const std::string& s : lbx::alapbeall::elemek(l)) cb->addItem(qs(s));
    return cb;
}

// Switching off takes the colour from the application's palette, since the label's own palette may
// still hold the red of an earlier call.
void piros(QLabel* l, bool legyen) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText,
               legyen ? QColor(Qt::red) : QApplication::palette().color(QPalette::WindowText));
    l->setPalette(p);
}

}  // namespace

// The rows appear in the order of the calls below, because they all take the next row of one grid
// from sor. Signals are connected last, when the controls exist; the values arrive only with the
// show.
TAlapBeallForm::TAlapBeallForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Alapbeállítások"));
    resize(900, 700);
    auto* belso = new QWidget;
    auto* g = new QGridLayout(belso);
    int sor = 0;
    // Only the second addWidget raises sor, so label and control share a row. Through lbl the
    // caller keeps a label that fuggosegek has to grey or colour later.
    auto mezo = [&](const QString& cimke, QWidget* w, QLabel** lbl = nullptr) {
        auto* l = new QLabel(cimke, belso);
        l->setBuddy(w);
        if (lbl) *lbl = l;
        g->addWidget(l, sor, 0);
        g->addWidget(w, sor++, 1);
    };
    auto pipa = [&](const QString& szoveg) {
        auto* c = new QCheckBox(szoveg, belso);
        g->addWidget(c, sor++, 0, 1, 2);
        return c;
    };
    // A length of 0 leaves Qt's own limit in place. With a positive one Qt also cuts text that
    // kitolt sets, not just what is typed.
    auto szoveg = [&](int hossz) {
        auto* e = new QLineEdit(belso);
        if (hossz > 0) e->setMaxLength(hossz);
        return e;
    };
    auto datum = [&] {
        auto* e = new QLineEdit(belso);
        // The 9 asks for a digit, and the space after the semicolon is shown in each unfilled
        // place. An empty field therefore displays ten characters: blanks around two points.
        e->setInputMask(QStringLiteral("9999.99.99; "));
        return e;
    };

    CBadomod = lista(belso, Lista::adomod);
    mezo(QStringLiteral("Adózás módja"), CBadomod);
    EKIVAkezd = datum();
    EKIVAvege = datum();
    {
        // Both dates and the dash go into one container, because mezo takes a single widget for
        // its row. Zero margins keep the first date in line with the fields above and below.
        auto* w = new QWidget(belso);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(EKIVAkezd);
        LKIVAvege = new QLabel(QStringLiteral("-"), w);
        h->addWidget(LKIVAvege);
        h->addWidget(EKIVAvege);
        mezo(QStringLiteral("KIVA időszak"), w, &LKIVAidoszak);
    }
    CBkombi = pipa(QStringLiteral("Többes foglalkoztatás KIVA/SZOCADÓ együtt"));
    CBfizunmod = lista(belso, Lista::fizunmod);
    CBfizunmod->setToolTip(QStringLiteral(
        "A bruttó jövedelmet meg lehet bontani 2013.0ug után is, hogy külön legyen a fizetett "
        "ünnep"));
    mezo(QStringLiteral("Fizetett ünnep"), CBfizunmod);
    CBkifizetohely = pipa(QStringLiteral("A cég társadalombiztosítási kifizetőhely"));
    CBkifmod = lista(belso, Lista::kifmod);
    // Has no label of its own: it belongs to the check box in the row above, and fuggosegek
    // enables it only while that box is ticked.
    g->addWidget(CBkifmod, sor++, 1);
    ETEAOR = szoveg(10);
    mezo(QStringLiteral("TEÁOR"), ETEAOR);
    CBkif_nev = lista(belso, Lista::kif_nev);
    mezo(QStringLiteral("Kilépő papírokon"), CBkif_nev);
    ECegnev = szoveg(41);
    mezo(QStringLiteral("Megjelenítendő cégnév"), ECegnev, &LCegnev);
    CBlap0901 = pipa(QStringLiteral("ÁNYK M08 09-01 lap kitöltés nullákkal, akkor is, ha üres"));
    CBcsalkedvftra = pipa(QStringLiteral("Családi kedvezmény Ft összeg kiírása is a bérlapon"));
    CBbesor = pipa(QStringLiteral("Besorolási bér nyomtatása bérszámfejtő lapra"));
    CBunnepKiiras = pipa(QStringLiteral("Ünnepnapon végzett munkáért járó bér kiírás tiltása"));
    CBeves = pipa(QStringLiteral("Éves összesítő adatok nyomtatása bérszámfejtő lapra"));
    CBnetto = pipa(QStringLiteral("Nettó számított bér nyomtatása számfejtésre"));
    CBcafszja = pipa(QStringLiteral("Cafeteria SZJA nyomtatás bérszámfejtő lapra"));
    CBhelyNyomt = pipa(QStringLiteral("Munkahely nyomtatása bérlapra és aláíró ívre"));
    CBtenylegesSzocho = pipa(QStringLiteral("Tényleges fizetendő szocadó nyomtatás bérlapra"));
    CBmidomod = lista(belso, Lista::midomod);
    mezo(QStringLiteral("Munkaidő nyomtatás a bérlapra"), CBmidomod);
    CBMKkieso = lista(belso, Lista::mkkieso);
    mezo(QStringLiteral("Keret óra"), CBMKkieso, &LMKkieso);
    CBnettohoz8505 = lista(belso, Lista::nettohoz8505);
    mezo(QStringLiteral("Lakhatási tám."), CBnettohoz8505);
    CBszabkorrkiir = lista(belso, Lista::szabkorrkiir);
    mezo(QStringLiteral("Ha \"egyéb.kieg. szab.\" negatív"), CBszabkorrkiir);
    CBspecbeall = lista(belso, Lista::specbeall);
    mezo(QStringLiteral("Speciális beállítás"), CBspecbeall);
    CBKeretFizUnTiltas = pipa(QStringLiteral("Munkaidőkeretnél fizetett ünnep tiltása"));
    CBtanmido = pipa(QStringLiteral("Tanuló szerződéseseknél munkaidő nyomtatás bérlapra"));
    CBkulszolgegyben = pipa(QStringLiteral("Külszolg./kiküld. a normál bérrel kerül kifizetésre"));
    CBbontasTiltasa = pipa(QStringLiteral("Bérlapon bruttó alapbér bontás tilitása"));
    CBalairtilt = pipa(QStringLiteral("Bérlapon aláírás teljes tiltása"));
    CBmkTaj = pipa(QStringLiteral("Munkaidő keret tájékoztató tiltása a bérlapon"));
    CBmegb_ido = pipa(QStringLiteral(
        "Hónapon belüli megbízásos számfejtésre időszak nyomtatása (bérszámfejtő lapra "
        "érvényesség kezdete-vége)"));
    CBMKautomataElsz = pipa(QStringLiteral("Keret automatikus elszámolás utolsó hónapban"));
    CBMKautomataElsz->setToolTip(QStringLiteral(
        "Ha bejelöli, a munkaidőkeret utolsó hónapjában a nem teljesített órák levonása azonos "
        "havi jövedelem beállítás esetén is megtörténik"));
    CBJ12206auto = pipa(
        QStringLiteral("12206xx (utalványok) automatikus levonása a nettóból, nem külön jogcímen"));
    CBtanKIVA = lista(belso, Lista::tankiva);
    CBtanKIVA->setToolTip(QStringLiteral(
        "Itt válassza ki, hogy a tanulóknak kifizetett juttatás alapja-e a KIVÁ-nak"));
    mezo(QStringLiteral("Tanuló munkaszerz."), CBtanKIVA);
    CBbsz44 = lista(belso, Lista::bsz44);
    mezo(QStringLiteral("Szocadó/KIVA kedvezmények (44xx/45xx)"), CBbsz44, &Lbsz44);
    CBSzocKedv122re = pipa(QStringLiteral(
        "Szocadó kedvezmények (44xx) alapjába számoljuk bele a 122xxx jogcímeket (bérként adózó "
        "juttatásokat)"));
    CBnemalap126 = pipa(QStringLiteral("44xx kedvezménynek nem alapja a 126xx jogcím"));
    CBnemalap126->setToolTip(QStringLiteral(
        "Itt jelölje be, ha az ágazati bérpótlék nem alapja a 44xx kedvezményeknek!"));
    // The field itself accepts any text. The value is tested when the user leaves it, through
    // kilepes and BSZemeltNapKilepes.
    EBSZemeltNap = szoveg(0);
    EBSZemeltNap->setToolTip(QStringLiteral(
        "Itt 0-15 közötti értéket adhat meg. Ennyi napra fog a program emelt százalékkal "
        "számolni betegszabadságot a dolgozóknak."));
    mezo(QStringLiteral("Emelt összegű betegszabadság napjai"), EBSZemeltNap);
    EBSZemeltSzaz = szoveg(0);
    EBSZemeltSzaz->setToolTip(QStringLiteral(
        "Ebben a mezőben adhatja meg az emelt betegszabadság százalék értékét (70-100%), ha "
        "többet kíván adni a dolgozónak a standard 70%-nál."));
    mezo(QStringLiteral("Százaléka"), EBSZemeltSzaz);
    EPDFnyomt = szoveg(41);
    PDFnyomtGomb = lbx::Gomb("PDF nyomtató választás", belso);
    {
        auto* w = new QWidget(belso);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(EPDFnyomt, 1);
        h->addWidget(PDFnyomtGomb);
        mezo(QStringLiteral("PDF nyomtató neve"), w);
    }
    EPDFvarakozik = szoveg(0);
    {
        auto* w = new QWidget(belso);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(EPDFvarakozik);
        h->addWidget(new QLabel(QStringLiteral("s"), w));
        mezo(QStringLiteral("PDF nyomtatás után várakozás"), w);
    }
    g->addWidget(new QLabel(QStringLiteral("Nyomtatások"), belso), sor++, 0);
    EBalMargo = szoveg(0);
    mezo(QStringLiteral("Bal margó"), EBalMargo);
    EFentMargo = szoveg(0);
    mezo(QStringLiteral("Fent margó sorokban"), EFentMargo);
    EMaxsor = szoveg(0);
    mezo(QStringLiteral("Nyomtatható sorok"), EMaxsor);
    CBbetutipus = lista(belso, Lista::betutipus);
    mezo(QStringLiteral("Listában betűtípus"), CBbetutipus);
    CBserver = lista(belso, Lista::szerver);
    g->addWidget(CBserver, sor++, 1);
    CBintFriss = pipa(QStringLiteral("Automatikus frissítés keresés Interneten"));

    // The rows scroll while the two buttons, laid out outside the scroll area, stay in view.
    // setWidget takes ownership of belso, which was created without a parent; setWidgetResizable
    // lets the grid follow the width of the dialog.
    auto* gorgeto = new QScrollArea(this);
    gorgeto->setWidgetResizable(true);
    gorgeto->setWidget(belso);
    RogzitesGomb = lbx::Gomb("Rögzítés", this);
    MegseGomb = lbx::Gomb("Mégse", this);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RogzitesGomb);
    gombok->addWidget(MegseGomb);
    auto* l = new QVBoxLayout(this);
    l->addWidget(gorgeto, 1);
    l->addLayout(gombok);

    connect(RogzitesGomb, &QPushButton::clicked, this, &TAlapBeallForm::RogzitesGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
    connect(PDFnyomtGomb, &QPushButton::clicked, this, &TAlapBeallForm::PDFnyomtGombClick);
    auto fugg = [this] { fuggosegek(); };
    // These are the lists that fuggosegek reads and that have no further rule behind them. A
    // control newly read there must be connected too, or its dependants stay stale until the next
    // refresh.
    for (QComboBox* cb : {CBadomod, CBbsz44, CBMKkieso, CBnettohoz8505})
        connect(cb, &QComboBox::currentIndexChanged, this, fugg);
    // KifizetohelyValtozas works on a copy, so its result reaches the form only through the two
    // fields written back here. toggled also fires when code changes the box, which is why kitolt
    // blocks it.
    connect(CBkifizetohely, &QCheckBox::toggled, this, [this] {
        lbx::AlapBeallAdatok a = adatok();
        lbx::KifizetohelyValtozas(a);
        CBlap0901->setChecked(a.CBlap0901);
        CBkifmod->setCurrentIndex(a.CBkifmod);
        fuggosegek();
    });
    // activated fires only for a choice made by the user. With currentIndexChanged, kitolt would
    // run KifNevValtozas as well, in the middle of loading.
    connect(CBkif_nev, &QComboBox::activated, this, [this] {
        lbx::AlapBeallAdatok a = adatok();
        lbx::KifNevValtozas(a);
        ECegnev->setText(qs(a.ECegnev));
        fuggosegek();
    });
    // The four checked fields share kilepes and differ only in the rule passed to it.
    connect(EBSZemeltNap, &QLineEdit::editingFinished, this,
            [this] { kilepes(&lbx::BSZemeltNapKilepes); });
    connect(EBSZemeltSzaz, &QLineEdit::editingFinished, this,
            [this] { kilepes(&lbx::BSZemeltSzazKilepes); });
    connect(EKIVAkezd, &QLineEdit::editingFinished, this,
            [this] { kilepes(&lbx::KIVAkezdKilepes); });
    connect(EKIVAvege, &QLineEdit::editingFinished, this,
            [this] { kilepes(&lbx::KIVAvegeKilepes); });
}

void TAlapBeallForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// CrekMunkafileba runs before the settings are read, and done calls its counterpart
// CrekMunkaTorles. Values typed before an earlier close without saving are replaced here, because
// kitolt sets the controls from a newly loaded struct.
void TAlapBeallForm::FormActivate() {
    lbx::CrekMunkafileba();
    lbx::AlapBeallAdatok a;
    lbx::Betoltes(a);
    kitolt(a);
}

// Derives enabled state, label colour and hints from the current values alone and changes no
// value, so it can run any number of times in any order. A disabled field keeps its content, and
// adatok still reads it: dates typed before the first list leaves index 1 are still passed on when
// saving.
void TAlapBeallForm::fuggosegek() {
    const bool kiva = CBadomod->currentIndex() == 1;
    for (QWidget* w : {static_cast<QWidget*>(EKIVAkezd), static_cast<QWidget*>(EKIVAvege),
                       static_cast<QWidget*>(LKIVAidoszak), static_cast<QWidget*>(LKIVAvege)})
        w->setEnabled(kiva);
    CBkifmod->setEnabled(CBkifizetohely->isChecked());
    CBlap0901->setEnabled(CBkifizetohely->isChecked());
    const bool cegnev = CBkif_nev->currentIndex() == 1;
    ECegnev->setEnabled(cegnev);
    LCegnev->setEnabled(cegnev);
    // Index 0, the first item of the list, is the one marked in red.
    piros(Lbsz44, CBbsz44->currentIndex() == 0);
    piros(LMKkieso, CBMKkieso->currentIndex() == 0);
    // The hint repeats the chosen text, so an item wider than the closed list can still be read in
    // full.
    CBMKkieso->setToolTip(CBMKkieso->currentText());
    CBnettohoz8505->setToolTip(CBnettohoz8505->currentText());
}

// Runs one leaving rule on a copy of the whole form, so the rule can compare fields, such as the
// start and end of a period. Only when it returns false are the four checked fields written back,
// with whatever the rule left in them; on true the controls stay as typed. setText does not emit
// editingFinished, so writing back starts no new check.
void TAlapBeallForm::kilepes(bool (*ellenorzes)(lbx::AlapBeallAdatok&)) {
    // The message box takes the focus away: no second check meanwhile.
    if (ellenorzesFolyik_) return;
    ellenorzesFolyik_ = true;
    lbx::AlapBeallAdatok a = adatok();
    if (!ellenorzes(a)) {
        EBSZemeltNap->setText(qs(a.EBSZemeltNap));
        EBSZemeltSzaz->setText(qs(a.EBSZemeltSzaz));
        EKIVAkezd->setText(qs(a.EKIVAkezd));
        EKIVAvege->setText(qs(a.EKIVAvege));
    }
    ellenorzesFolyik_ = false;
}

// Reads the controls as they stand, disabled ones included, and tests nothing. Number fields go
// over as typed text, so judging them is left to the rules.
lbx::AlapBeallAdatok TAlapBeallForm::adatok() const {
    lbx::AlapBeallAdatok a;
    a.CBadomod = CBadomod->currentIndex();
    // text() would leave out the blanks of the input mask, so a half-filled date would lose its
    // fixed positions. displayText keeps all ten: with only the year typed it gives "2025.  .  ".
    a.EKIVAkezd = ss(EKIVAkezd->displayText());
    a.EKIVAvege = ss(EKIVAvege->displayText());
    a.CBkombi = CBkombi->isChecked();
    a.CBfizunmod = CBfizunmod->currentIndex();
    a.CBkifizetohely = CBkifizetohely->isChecked();
    a.CBkifmod = CBkifmod->currentIndex();
    a.ETEAOR = ss(ETEAOR->text());
    a.CBkif_nev = CBkif_nev->currentIndex();
    a.ECegnev = ss(ECegnev->text());
    a.CBlap0901 = CBlap0901->isChecked();
    a.CBcsalkedvftra = CBcsalkedvftra->isChecked();
    a.CBbesor = CBbesor->isChecked();
    a.CBunnepKiiras = CBunnepKiiras->isChecked();
    a.CBeves = CBeves->isChecked();
    a.CBnetto = CBnetto->isChecked();
    a.CBcafszja = CBcafszja->isChecked();
    a.CBhelyNyomt = CBhelyNyomt->isChecked();
    a.CBtenylegesSzocho = CBtenylegesSzocho->isChecked();
    a.CBmidomod = CBmidomod->currentIndex();
    a.CBMKkieso = CBMKkieso->currentIndex();
    a.CBnettohoz8505 = CBnettohoz8505->currentIndex();
    a.CBszabkorrkiir = CBszabkorrkiir->currentIndex();
    a.CBspecbeall = CBspecbeall->currentIndex();
    a.CBKeretFizUnTiltas = CBKeretFizUnTiltas->isChecked();
    a.CBtanmido = CBtanmido->isChecked();
    a.CBkulszolgegyben = CBkulszolgegyben->isChecked();
    a.CBbontasTiltasa = CBbontasTiltasa->isChecked();
    a.CBalairtilt = CBalairtilt->isChecked();
    a.CBmkTaj = CBmkTaj->isChecked();
    a.CBmegb_ido = CBmegb_ido->isChecked();
    a.CBMKautomataElsz = CBMKautomataElsz->isChecked();
    a.CBJ12206auto = CBJ12206auto->isChecked();
    a.CBtanKIVA = CBtanKIVA->currentIndex();
    a.CBbsz44 = CBbsz44->currentIndex();
    a.CBSzocKedv122re = CBSzocKedv122re->isChecked();
    a.CBnemalap126 = CBnemalap126->isChecked();
    a.EBSZemeltNap = ss(EBSZemeltNap->text());
    a.EBSZemeltSzaz = ss(EBSZemeltSzaz->text());
    a.EPDFnyomt = ss(EPDFnyomt->text());
    a.EPDFvarakozik = ss(EPDFvarakozik->text());
    a.EBalMargo = ss(EBalMargo->text());
    a.EFentMargo = ss(EFentMargo->text());
    a.EMaxsor = ss(EMaxsor->text());
    a.CBbetutipus = CBbetutipus->currentIndex();
    a.CBserver = CBserver->currentIndex();
    a.CBintFriss = CBintFriss->isChecked();
    return a;
}

// The reverse of adatok: a field missing from either one is lost between loading and saving.
void TAlapBeallForm::kitolt(const lbx::AlapBeallAdatok& a) {
    CBadomod->setCurrentIndex(a.CBadomod);
    EKIVAkezd->setText(qs(a.EKIVAkezd));
    EKIVAvege->setText(qs(a.EKIVAvege));
    CBkombi->setChecked(a.CBkombi);
    CBfizunmod->setCurrentIndex(a.CBfizunmod);
    {
        // Without the blocker the toggled handler would run KifizetohelyValtozas on a form that is
        // only half filled. The inner scope ends the blocking right after this one call.
        const QSignalBlocker b(CBkifizetohely);
        CBkifizetohely->setChecked(a.CBkifizetohely);
    }
    CBkifmod->setCurrentIndex(a.CBkifmod);
    ETEAOR->setText(qs(a.ETEAOR));
    CBkif_nev->setCurrentIndex(a.CBkif_nev);
    ECegnev->setText(qs(a.ECegnev));
    CBlap0901->setChecked(a.CBlap0901);
    CBcsalkedvftra->setChecked(a.CBcsalkedvftra);
    CBbesor->setChecked(a.CBbesor);
    CBunnepKiiras->setChecked(a.CBunnepKiiras);
    CBeves->setChecked(a.CBeves);
    CBnetto->setChecked(a.CBnetto);
    CBcafszja->setChecked(a.CBcafszja);
    CBhelyNyomt->setChecked(a.CBhelyNyomt);
    CBtenylegesSzocho->setChecked(a.CBtenylegesSzocho);
    CBmidomod->setCurrentIndex(a.CBmidomod);
    CBMKkieso->setCurrentIndex(a.CBMKkieso);
    CBnettohoz8505->setCurrentIndex(a.CBnettohoz8505);
    CBszabkorrkiir->setCurrentIndex(a.CBszabkorrkiir);
    CBspecbeall->setCurrentIndex(a.CBspecbeall);
    CBKeretFizUnTiltas->setChecked(a.CBKeretFizUnTiltas);
    CBtanmido->setChecked(a.CBtanmido);
    CBkulszolgegyben->setChecked(a.CBkulszolgegyben);
    CBbontasTiltasa->setChecked(a.CBbontasTiltasa);
    CBalairtilt->setChecked(a.CBalairtilt);
    CBmkTaj->setChecked(a.CBmkTaj);
    CBmegb_ido->setChecked(a.CBmegb_ido);
    CBMKautomataElsz->setChecked(a.CBMKautomataElsz);
    CBJ12206auto->setChecked(a.CBJ12206auto);
    CBtanKIVA->setCurrentIndex(a.CBtanKIVA);
    CBbsz44->setCurrentIndex(a.CBbsz44);
    CBSzocKedv122re->setChecked(a.CBSzocKedv122re);
    CBnemalap126->setChecked(a.CBnemalap126);
    EBSZemeltNap->setText(qs(a.EBSZemeltNap));
    EBSZemeltSzaz->setText(qs(a.EBSZemeltSzaz));
    EPDFnyomt->setText(qs(a.EPDFnyomt));
    EPDFvarakozik->setText(qs(a.EPDFvarakozik));
    EBalMargo->setText(qs(a.EBalMargo));
    EFentMargo->setText(qs(a.EFentMargo));
    EMaxsor->setText(qs(a.EMaxsor));
    CBbetutipus->setCurrentIndex(a.CBbetutipus);
    CBserver->setCurrentIndex(a.CBserver);
    CBintFriss->setChecked(a.CBintFriss);
    // Needed although some lists above already trigger it: setting a value a control already has
    // sends no signal, and the blocked check box sent none either.
    fuggosegek();
}

// When Rogzites returns false the dialog stays open with the values as typed.
void TAlapBeallForm::RogzitesGombClick() {
    if (lbx::Rogzites(adatok())) accept();
}

void TAlapBeallForm::PDFnyomtGombClick() {
    auto v = lbx::ui().choosePrinter("PDF nyomtató", ss(EPDFnyomt->text()));
    // An empty result, as after a cancelled choice, leaves the name as it was.
    if (!v) return;
    // The built-in PDF output has no printer name of its own.
    QString nev = v->printer.empty() ? QString::fromUtf8(lbx::ALAP_PDF_NYOMTATO) : qs(v->printer);
    // 41 is the length limit given to EPDFnyomt in the constructor; the two belong together.
    EPDFnyomt->setText(nev.left(41));
}

// accept and reject both pass through here, and Qt turns Escape and the window's close button into
// reject. Clearing up at this point therefore covers leaving without saving as well.
void TAlapBeallForm::done(int r) {
    lbx::CrekMunkaTorles();
    QDialog::done(r);
}
