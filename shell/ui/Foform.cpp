/*
 * Builds the main window, lays it out by hand and ties it to the program's start, menu and exit.
 * Other code writes plain fields such as felirat or evek through lbx::foablak() and calls
 * frissites, which copies them into the controls and lays the window out again. The first show
 * queues FormActivate, which runs the start-up step and ends the program through programVege if
 * that step says no. Menu commands go by name to lbx::MenuParancs. The flag vege marks a decided
 * exit, so closeEvent does not ask again.
 */
#include "shell/ui/Foform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <exception>
#include <vector>

#include "core/files/Globalis.h"
#include "platform/Paths.h"
#include "platform/ui/QtUi.h"
#include "shell/menu/Menufa.h"
#include "shell/menu/Parancsok.h"
#include "shell/startup/Hibakezelo.h"
#include "shell/startup/Kilepes.h"
#include "shell/info/Informacio.h"
#include "shell/ui/AlapNyomtatoBeallitas.h"
#include "shell/ui/SzinSemaForm.h"

namespace {

QLabel* cimke(QWidget* szulo, const char* nev, const QString& szoveg = {}) {
    auto* l = new QLabel(szoveg, szulo);
    l->setObjectName(nev);
    return l;
}

// A meret of 0 keeps the inherited size. A null szin sets no style sheet, because a style sheet
// colour would override the palette role that some labels set afterwards.
void betu(QWidget* w, int meret, bool felkover, bool dolt, const char* szin) {
    QFont f = w->font();
    if (meret > 0) f.setPointSize(meret);
    f.setBold(felkover);
    f.setItalic(dolt);
    w->setFont(f);
    if (szin) w->setStyleSheet(QString("color: %1;").arg(szin));
}

// Rounds halves away from zero: 343 gives 172, not 171.
int fele(int x) { return static_cast<int>(std::lround(x / 2.0)); }

// Runs a menu command; what no handler caught goes to the application's handler.
void parancs(const std::string& kezelo) {
    // Catches here, before the exception would pass through the Qt signal code that called the
    // slot.
    try {
        lbx::MenuParancs(kezelo);
    } catch (const std::exception& e) {
        lbx::AlkalmazasHibakezelo(e);
    }
}

}  // namespace

TFoform::TFoform(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Foform");
    auto* k = new QWidget(this);
    setCentralWidget(k);

    ProgramCimke = cimke(k, "ProgramCimke", "Lonbrix");
    betu(ProgramCimke, 26, true, true, nullptr);
    ProgramCimke->setForegroundRole(QPalette::Link);  // navy; readable per colour scheme
    ProgramCimke->setAlignment(Qt::AlignCenter);
    Label11 = cimke(k, "Label11");
    betu(Label11, 0, true, false, nullptr);
    UserNeve = cimke(k, "UserNeve");
    betu(UserNeve, 12, true, false, nullptr);
    UserNeve->setForegroundRole(QPalette::LinkVisited);  // maroon; readable per colour scheme
    UserNeve->hide();
    LabelBej = cimke(k, "LabelBej", "bejelentkezve");
    LabelBej->hide();
    SajatLogo = cimke(k, "SajatLogo");
    SajatLogo->hide();
    LokalisCimke =
        cimke(k, "LokalisCimke",
              QString::fromUtf8("Figyelem! Ne rögzíts adatot, csak betekintő (lokális) mód!"));
    betu(LokalisCimke, 0, true, false, "red");
    LokalisCimke->hide();

    GroupBox1 = new QGroupBox(k);
    GroupBox1->setObjectName("GroupBox1");
    FelhasznaloNevCimke = cimke(GroupBox1, "FelhasznaloNevCimke");
    FelhasznaloCimCimke = cimke(GroupBox1, "FelhasznaloCimCimke");
    auto* forras = cimke(GroupBox1, "Label13", QString::fromUtf8("Forráskód:"));
    Label14 = cimke(GroupBox1, "Label14");
    Label17 = cimke(GroupBox1, "Label17");
    // Positions inside the group boxes are fixed; FormResize moves only the boxes as a whole.
    FelhasznaloNevCimke->setGeometry(12, 16, 330, 18);
    betu(FelhasznaloNevCimke, 0, true, false, nullptr);
    FelhasznaloCimCimke->setGeometry(12, 36, 330, 18);
    forras->setGeometry(12, 58, 80, 18);
    Label14->setGeometry(92, 58, 80, 18);
    Label17->setGeometry(180, 58, 100, 18);
    GroupBox1->resize(350, 84);

    GroupBox2 = new QGroupBox(k);
    GroupBox2->setObjectName("GroupBox2");
    auto* ev = cimke(GroupBox2, "Label1", QString::fromUtf8("Könyvelt év:"));
    Evvalaszto = new QComboBox(GroupBox2);
    Evvalaszto->setObjectName("Evvalaszto");
    auto* ceg = cimke(GroupBox2, "Label2", QString::fromUtf8("Könyvelt cég:"));
    KonyveltCegNev = new QLineEdit(GroupBox2);
    KonyveltCegNev->setObjectName("KonyveltCegNev");
    KonyveltCegNev->setReadOnly(true);
    ev->setGeometry(12, 18, 100, 22);
    Evvalaszto->setGeometry(112, 18, 90, 24);
    ceg->setGeometry(12, 50, 100, 22);
    KonyveltCegNev->setGeometry(112, 50, 300, 24);
    GroupBox2->resize(424, 84);

    NyomtGomb = new QPushButton(QString::fromUtf8("Nyomtató"), k);
    NyomtGomb->setObjectName("NyomtGomb");
    NyomtGomb->resize(200, 26);
    connect(NyomtGomb, &QPushButton::clicked, this, [] { parancs("Nyomtatbelltsa1Click"); });

    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    menuEpites();
    // F10 opens the main menu at its first item, as in any desktop program.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        for (QAction* a : MainMenu1->actions())
            if (a->isVisible() && a->isEnabled()) {
                MainMenu1->setActiveAction(a);
                break;
            }
    });

    // Measured after menuEpites, so the menu bar's height counts with its items in place. The 454
    // is what remains below it.
    resize(767, 454 + MainMenu1->sizeHint().height());
    lbx::foablakBeallitas(this);
}

TFoform::~TFoform() {
    // Withdraws the registration only if it still points to this window, so a window registered
    // later is left alone.
    if (&lbx::foablak() == this) lbx::foablakBeallitas(nullptr);
}

namespace {

// A top menu's caption with its Alt letter: its first letter that no other
// top menu took.
QString altBetus(const QString& felirat, QString& foglalt) {
    if (felirat.contains(QLatin1Char('&'))) return felirat;
    for (int i = 0; i < felirat.size(); ++i) {
        // With "Fájl" and then "Forgalom", the first takes f and the second becomes "F&orgalom".
        // Letters are compared in lower case, and a caption with no free letter stays without one.
        const QChar c = felirat[i].toLower();
        if (!c.isLetter() || foglalt.contains(c)) continue;
        foglalt += c;
        return felirat.left(i) + QLatin1Char('&') + felirat.mid(i);
    }
    return felirat;
}

}  // namespace

// Turns the flat list of Menufa into nested menus. utvonal holds the open menu of each level, so
// its last element is the parent of the current item.
void TFoform::menuEpites() {
    std::vector<QMenu*> utvonal;
    QString foglalt;
    for (const lbx::MenuPont& p : lbx::Menufa()) {
        const std::string felirat = p.felirat;
        const QString cim = p.szint == 0 ? altBetus(lbx::qs(felirat), foglalt) : lbx::qs(felirat);
        // Closes the menus deeper than this item: after an item of level 2, one of level 1 cuts
        // the path back to its top menu. The list must not skip a level downwards, or resize would
        // add null menus.
        utvonal.resize(p.szint);
        if (felirat == "-") {
            if (!utvonal.empty()) utvonal.back()->addSeparator();
            continue;
        }
        // An item is a submenu when the next one lies deeper. The end of the list is tested before
        // the pointer is read.
        const auto kovetkezo = &p + 1;
        const bool almenu =
            kovetkezo != lbx::Menufa().data() + lbx::Menufa().size() && kovetkezo->szint > p.szint;
        QAction* a = nullptr;
        if (almenu) {
            QMenu* m = utvonal.empty() ? MainMenu1->addMenu(cim) : utvonal.back()->addMenu(cim);
            m->setObjectName(p.komponens);
            a = m->menuAction();
            // A submenu's own parancs is not connected; only items without children run a command.
            utvonal.push_back(m);
        } else {
            a = utvonal.empty() ? MainMenu1->addAction(cim) : utvonal.back()->addAction(cim);
            if (p.parancs) {
                std::string kezelo = p.parancs;
                connect(a, &QAction::triggered, this, [kezelo] { parancs(kezelo); });
            }
        }
        a->setObjectName(p.komponens);
        // Submenus are stored through their menuAction, so frissites can disable a whole submenu
        // by name.
        menu_[p.komponens] = a;
    }
}

QAction* TFoform::menuPont(const std::string& komponens) const {
    auto it = menu_.find(komponens);
    return it == menu_.end() ? nullptr : it->second;
}

// The colour scheme and the logo are set up whatever lbx::FormCreate answers; the caller decides
// by the returned value whether to go on.
bool TFoform::FormCreate(const lbx::IndulasiKornyezet& k) {
    bool tovabb = lbx::FormCreate(k);
    TSzinSemaForm::setSajatLogo(SajatLogo);
    const int sema = lbx::SzinSemaOlvasas();
    TSzinSemaForm::Beallitas(sema);
    QString logo = lbx::qs(lbx::findPath(lbx::pathJoin({lbx::ProgramKonyvtar, "Fennorembl.bmp"})));
    QPixmap kep(logo);
    // If the picture cannot be loaded, the logo label stays hidden as the constructor left it.
    if (!kep.isNull()) {
        SajatLogo->setPixmap(kep);
        SajatLogo->adjustSize();
        SajatLogo->setVisible(sema != 1);
    }
    return tovabb;
}

void TFoform::frissites() {
    setWindowTitle(lbx::qs(felirat));
    ProgramCimke->setText(lbx::qs(felirat));
    Label11->setText(lbx::qs(datum));
    Label14->setText(lbx::qs(forraskod));
    Label17->setText(lbx::qs(programDatum));
    FelhasznaloNevCimke->setText(lbx::qs(felhasznaloNev));
    FelhasznaloCimCimke->setText(lbx::qs(felhasznaloCim));
    LokalisCimke->setVisible(lokalis);
    UserNeve->setText(lbx::qs(kezeloNev));
    UserNeve->setVisible(bejelentkezve);
    LabelBej->setVisible(bejelentkezve);
    KonyveltCegNev->setText(lbx::qs(cegNev));
    Evvalaszto->clear();
    for (const auto& e : evek) Evvalaszto->addItem(lbx::qs(e));
    // evIndex counts within evek, so it can be set only after the list is refilled.
    Evvalaszto->setCurrentIndex(evIndex);
    for (const auto& [komponens, be] : menu)
        if (QAction* a = menuPont(komponens)) a->setEnabled(be);
    // The new texts have new widths, and the layout depends on them.
    FormResize();
}

// Works up from the bottom: Label11 places the button and GroupBox1, and GroupBox1 with the title
// places GroupBox2 and the logo. Keep this order, since each step reads positions set before it.
void TFoform::FormResize() {
    QWidget* k = centralWidget();
    const int w = k->width();
    const int h = k->height();
    // Sizes must fit the texts first, as the moves below use them.
    for (QLabel* l : {ProgramCimke, Label11, UserNeve, LabelBej, LokalisCimke}) l->adjustSize();

    UserNeve->move(w - UserNeve->width() - 24, 12);
    // Lines up the right edges of the two labels.
    LabelBej->move(UserNeve->x() + UserNeve->width() - LabelBej->width(),
                   UserNeve->y() + UserNeve->height());
    ProgramCimke->move(fele(w - ProgramCimke->width()), static_cast<int>(std::lround(h / 7.0)));
    Label11->move(24, h - Label11->height() - 24);
    NyomtGomb->move(Label11->x() + Label11->width() + 32, Label11->y());
    GroupBox1->move(24, Label11->y() - GroupBox1->height() - 12);
    const int cimkeAlja = ProgramCimke->y() + ProgramCimke->height();
    GroupBox2->move(fele(w - GroupBox2->width()),
                    cimkeAlja + fele(GroupBox1->y() - cimkeAlja - GroupBox2->height()));
    const int jobb = GroupBox1->x() + GroupBox1->width();
    // Centres the logo between GroupBox1 and a right margin equal to the left one. At width 767,
    // jobb is 374; a logo 100 wide has 269 to share, so it starts at 374 + 135 = 509.
    SajatLogo->move(jobb + fele(w - GroupBox1->x() - jobb - SajatLogo->width()),
                    GroupBox1->y() + fele(GroupBox1->height() - SajatLogo->height()));
    const int kozep = cimkeAlja + fele(GroupBox2->y() - cimkeAlja);
    LokalisCimke->move(fele(w - LokalisCimke->width()), kozep - fele(LokalisCimke->height()));
}

void TFoform::FormActivate() {
    // Once KezeloKod is set the start-up step is not run again.
    if (lbx::KezeloKod != 0) return;
    FormResize();
    bool tovabb = false;
    try {
        tovabb = lbx::FormActivate();
    } catch (const std::exception& e) {
        lbx::AlkalmazasHibakezelo(e);
        // An error does not end the program: it is shown and the window stays open.
        tovabb = true;
    }
    if (!tovabb) programVege();
    activateWindow();
}

void TFoform::nyomtatoKiiras() {
    ::NyomtatoKiiras(NyomtGomb);
    // The caption changes the button's width, so the window is laid out again.
    FormResize();
}

void TFoform::programVege() {
    // Set before close, so closeEvent accepts without calling FormCloseQuery.
    vege = true;
    close();
    // Ends the running event loop; outside one (a form driven by a test) an
    // exit would only make the next modal dialog return at once.
    QTimer::singleShot(0, qApp, [] {
        if (QThread::currentThread()->loopLevel() > 0) QApplication::exit(0);
    });
}

void TFoform::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TFoform::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (aktivalva_) return;
    // Set before FormActivate is queued, so a later show neither centres the window nor starts it
    // again.
    aktivalva_ = true;
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // Queued, so the show is finished before the start-up step runs.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TFoform::closeEvent(QCloseEvent* e) {
    if (vege) {
        e->accept();
        return;
    }
    // Stays false if FormCloseQuery throws, which keeps the window open after the error is shown.
    bool szabad = false;
    try {
        szabad = lbx::FormCloseQuery();
    } catch (const std::exception& ex) {
        lbx::AlkalmazasHibakezelo(ex);
    }
    if (szabad) {
        vege = true;
        e->accept();
    } else {
        e->ignore();
    }
}
