/*
 * Shows a check list, lets the user tick lines and search by typing, and hands the lines with the
 * date and place to lbx::TobbJVRendben. FormActivate sets the controls according to `mit` and
 * loads the list. The loaded rows stay in `sorok_` in the order of the list items, so one index
 * serves both. Ticks live in the widget until sorok() copies them out. `jvpozi` carries the cursor
 * over a reload and is dropped with the search when the dialog closes.
 */
#include "certificates/ui/multi/TobbJVvalForm.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/files/Globalis.h"
#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "core/ui/ListaKeresoBillentyu.h"
#include "core/ui/Vezerlok.h"
#include "platform/ui/QtUi.h"
#include "shell/ceg/ZorqY.h"

TTobbJVvalForm::TTobbJVvalForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Nyomtatás egy vagy több jogviszonyra"));
    const QFont fix = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Label1 = new QLabel(QStringLiteral("SSz. JV Dolgozó neve               Belépés    Kilépés   "
                                       "Fogl. jellege        Munkakör"),
                        this);
    Label1->setFont(fix);
    JVlista = new QListWidget(this);
    JVlista->setFont(fix);
    lbx::SajatEnterJelzes(JVlista);
    JVlabel = new QLabel(this);
    JVlabel->setAlignment(Qt::AlignRight);
    KeresoLabel = new QLabel(this);
    TajekLabel = new QLabel(QStringLiteral(" A keresésből az ESC lenyomásával tud kilépni "), this);
    TajekLabel->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    MindenGomb = lbx::Gomb("&Mindenkit jelöl", this);
    SenkitGomb = lbx::Gomb("&Senkit sem jelöl", this);
    Ekelt = lbx::maszkosMezo(this, "0000.00.00");
    EHelyseg = lbx::szovegMezo(this, 40);
    CBosszevont = new QCheckBox(QStringLiteral("Összevont igazolás"), this);
    CBmunkaltatoit = new QCheckBox(QStringLiteral("Munkáltatóit is"), this);
    CBoraban = new QCheckBox(QStringLiteral("Órában kérem"), this);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    auto* kereses = new QHBoxLayout;
    kereses->addWidget(KeresoLabel);
    kereses->addSpacing(32);
    kereses->addWidget(TajekLabel);
    kereses->addStretch();
    kereses->addWidget(JVlabel);
    auto* also = new QHBoxLayout;
    also->addWidget(MindenGomb);
    also->addWidget(SenkitGomb);
    also->addWidget(new QLabel(QStringLiteral("Nyomtatás dátuma"), this));
    also->addWidget(Ekelt);
    also->addWidget(new QLabel(QStringLiteral("Helység"), this));
    also->addWidget(EHelyseg);
    also->addWidget(CBosszevont);
    also->addWidget(CBmunkaltatoit);
    also->addWidget(CBoraban);
    also->addStretch();
    also->addWidget(RendbenGomb);
    also->addWidget(MegseGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Label1);
    fo->addWidget(JVlista, 1);
    fo->addLayout(kereses);
    fo->addLayout(also);
    resize(1100, 600);

    // The filter gets the list's keys before the list does, which lets typed characters drive the
    // search and Enter and Esc act on the form.
    JVlista->installEventFilter(this);
    connect(JVlista, &QListWidget::itemClicked, this, [this] { JVlistaClick(); });
    connect(JVlista, &QListWidget::itemDoubleClicked, this, [this] { RendbenGombClick(); });
    connect(MindenGomb, &QPushButton::clicked, this, [this] { MindenGombClick(); });
    connect(SenkitGomb, &QPushButton::clicked, this, [this] { SenkitGombClick(); });
    // `clicked` fires on user action and not on setChecked, so clearing the box in FormActivate
    // does not trigger an extra load.
    connect(CBosszevont, &QCheckBox::clicked, this, [this] { CBosszevontClick(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
}

// Set `mit` before calling this, since it decides which boxes are enabled and what is loaded.
// CBosszevont must be cleared before the load, which reads it. CBmunkaltatoit is ticked even where
// it is disabled, so the print settings then carry true.
void TTobbJVvalForm::FormActivate() {
    CBosszevont->setEnabled(mit == lbx::MIT_JARULEKIG);
    CBmunkaltatoit->setEnabled(mit == lbx::MIT_JARULEKIG);
    CBoraban->setEnabled(mit == lbx::MIT_BERKARTON);
    CBosszevont->setChecked(false);
    CBmunkaltatoit->setChecked(true);
    lbx::mezoBeallitas(Ekelt, lbx::MaiDatum);
    EHelyseg->setText(lbx::qs(lbx::Levag(lbx::ZorqYrek.varos.get())));
    keresoCimkek();
    JVListaBetoltes();
}

// Rebuilds the list from nothing, so earlier ticks are lost and each line starts unticked. The
// remembered row is restored if it still exists: with `jvpozi` 7 and five lines it is passed over.
void TTobbJVvalForm::JVListaBetoltes() {
    JVlista->clear();
    sorok_ = lbx::JVListaBetoltes(mit, CBosszevont->isChecked());
    for (const lbx::TobbJVsor& s : sorok_) {
        auto* elem = new QListWidgetItem(lbx::qs(s.szoveg), JVlista);
        elem->setFlags(elem->flags() | Qt::ItemIsUserCheckable);
        elem->setCheckState(Qt::Unchecked);
    }
    if (jvpozi >= 0 && jvpozi < JVlista->count()) JVlista->setCurrentRow(jvpozi);
    poziCimke();
    JVlista->setFocus(Qt::OtherFocusReason);
}

// Rows count from 0, so row 2 of 20 reads "3/20 tétel"; with no current row currentRow() gives -1
// and the label shows 0.
void TTobbJVvalForm::poziCimke() {
    JVlabel->setText(lbx::qs(std::to_string(JVlista->currentRow() + 1) + "/" +
                             std::to_string(JVlista->count()) + " tétel"));
}

void TTobbJVvalForm::keresoCimkek() {
    KeresoLabel->setText(kereso.aktiv() ? lbx::qs("Keressük: " + kereso.szoveg) : QString());
    KeresoLabel->setVisible(kereso.aktiv());
    TajekLabel->setVisible(kereso.aktiv());
}

void TTobbJVvalForm::JVlistaClick() {
    jvpozi = JVlista->currentRow();
    poziCimke();
}

// The key is accepted first and ignored again just for Egyeb, because eventFilter reads that flag
// to decide whether the list itself gets the key.
void TTobbJVvalForm::JVlistaKeyPress(QKeyEvent* k) {
    k->accept();
    int uj = -1;
    switch (lbx::ListaKeresoBillentyu(JVlista, kereso, k, uj)) {
        case lbx::KeresoBillentyu::Egyeb:
            k->ignore();
            return;
        case lbx::KeresoBillentyu::Esc:
            // reject() runs done(), which resets the search and `jvpozi`, so the label updates
            // after the switch already show the reset search.
            reject();
            break;
        case lbx::KeresoBillentyu::Enter:
            RendbenGombClick();
            break;
        case lbx::KeresoBillentyu::Karakter:
        case lbx::KeresoBillentyu::Kereses:
            // A row reached while searching is remembered like a clicked one, so a reload returns
            // to it.
            if (kereso.aktiv() && JVlista->currentRow() >= 0) jvpozi = JVlista->currentRow();
            break;
    }
    poziCimke();
    keresoCimkek();
}

void TTobbJVvalForm::MindenGombClick() {
    for (int i = 0; i < JVlista->count(); ++i) JVlista->item(i)->setCheckState(Qt::Checked);
}

void TTobbJVvalForm::SenkitGombClick() {
    for (int i = 0; i < JVlista->count(); ++i) JVlista->item(i)->setCheckState(Qt::Unchecked);
}

void TTobbJVvalForm::CBosszevontClick() { JVListaBetoltes(); }

// Works on a copy, leaving `sorok_` as loaded; the double bound keeps the index valid in both the
// list and the vector.
std::vector<lbx::TobbJVsor> TTobbJVvalForm::sorok() const {
    std::vector<lbx::TobbJVsor> v = sorok_;
    for (int i = 0; i < JVlista->count() && i < static_cast<int>(v.size()); ++i)
        v[static_cast<std::size_t>(i)].jelolt = JVlista->item(i)->checkState() == Qt::Checked;
    return v;
}

void TTobbJVvalForm::RendbenGombClick() {
    lbx::TobbJVbeallitasok b;
    b.mit = mit;
    b.sorok = sorok();
    // A list can have a current item that is not selected; that case, like no current item, is
    // passed on as -1.
    b.kijelolt =
        JVlista->currentItem() && JVlista->currentItem()->isSelected() ? JVlista->currentRow() : -1;
    b.Ekelt = lbx::mezoSzoveg(Ekelt);
    b.EHelyseg = lbx::mezoSzoveg(EHelyseg);
    b.CBosszevont = CBosszevont->isChecked();
    b.CBmunkaltatoit = CBmunkaltatoit->isChecked();
    lbx::TobbJVRendben(b);
    // The ticks are put back from `b.sorok` after the call, so the list shows what the rows hold
    // at that point. The dialog is not closed here.
    for (int i = 0; i < JVlista->count() && i < static_cast<int>(b.sorok.size()); ++i)
        JVlista->item(i)->setCheckState(
            b.sorok[static_cast<std::size_t>(i)].jelolt ? Qt::Checked : Qt::Unchecked);
}

void TTobbJVvalForm::FormClose() {
    kereso = {};
    jvpozi = -1;
}

// Accepting, rejecting and closing the window all end here, so the search and position are reset
// whichever way the dialog ends.
void TTobbJVvalForm::done(int r) {
    FormClose();
    QDialog::done(r);
}

bool TTobbJVvalForm::eventFilter(QObject* o, QEvent* e) {
    if (o == JVlista && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        JVlistaKeyPress(k);
        // Must be read before the accept() below overwrites the flag; true keeps the key from the
        // list, false lets the list handle it.
        const bool kezelt = k->isAccepted();
        // a key left to the list (Tab to the next control too) goes no further
        k->accept();
        return kezelt;
    }
    return QDialog::eventFilter(o, e);
}
