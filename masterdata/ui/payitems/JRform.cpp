#include "masterdata/ui/payitems/JRform.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/files/Fajlok.h"
#include "core/gates/Kapuk.h"
#include "core/lists/ListaSor.h"
#include "core/records/Berrekordok.h"
#include "core/sort/Rendezesek.h"
#include "core/text/Szovegek.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "masterdata/payitems/JRlista.h"
#include "masterdata/ui/payitems/JRlapForm.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

using namespace lbx;

namespace {

QFont jrListaBetu() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

void jrListaToltes(TExtListBox* l, const std::vector<JRlistaElem>& elemek, int poz) {
    l->clear();
    for (const JRlistaElem& e : elemek) {
        l->addItem(qs(e.sor));
        if (e.jelolt) l->SetMarked(l->count() - 1, true);
    }
    if (poz >= 0 && poz < l->count()) l->setCurrentRow(poz);
}

std::vector<JRlistaElem> jrListaElemei(const TExtListBox* l) {
    std::vector<JRlistaElem> out;
    for (int i = 0; i < l->count(); ++i) out.push_back({l->Sor(i), l->GetMarked(i)});
    return out;
}

TExtListBox* jrLista(QWidget* szulo) {
    auto* l = new TExtListBox(szulo);
    l->setFont(jrListaBetu());
    l->setFontItem(jrListaBetu());
    l->setFontItemColor(Qt::red);
    return l;
}

}  // namespace

TJRform::TJRform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Jogcímek listája"));
    JRlapForm = new TJRlapForm(this);
    Label1 = new QLabel(QString::fromUtf8(JR_FEJSOR), this);
    Label1->setFont(jrListaBetu());
    Lista = jrLista(this);
    Label2 = new QLabel(QStringLiteral("A rendszer alapbeállításaiban megadott, a jogviszonyhoz "
                                       "tartozó jogcímek (betekintő lista)"),
                        this);
    Lista2 = jrLista(this);
    Label3 = new QLabel(
        QStringLiteral(
            "A rendszer alapbeállításaiban megadott, felhasználó által tiltott jogcímek"),
        this);
    Lista3 = jrLista(this);
    TetelLabel = new QLabel(this);
    TetelLabel->setAlignment(Qt::AlignRight);
    KeresoLabel = new QLabel(this);
    TajekLabel = new QLabel(
        QStringLiteral("A keresést az ESC-pel hagyhatja abba, ENTER a következőre lép"), this);
    HozzaadGomb = Gomb("&Hozzáad", this);
    ModositGomb = Gomb("&Módosít", this);
    TorlesGomb = Gomb("&Törlés", this);
    RendezesGomb = Gomb("Rendezés", this);
    SegitsegGomb = Gomb("&Segítség", this);
    FelGomb = Gomb("Jogcím &feljebb", this);
    Legomb = Gomb("Jogcím &lejjebb", this);
    NyomtatGomb = Gomb("&Nyomtatás", this);
    KivalasztGomb = Gomb("&Kiválaszt", this);
    MegseGomb = Gomb("Bezárás", this);
    TiltoListara = Gomb("Tiltó listára", this);
    TiltoListarol = Gomb("Tiltó listáról", this);

    auto* gombsor = new QHBoxLayout;
    for (QPushButton* g : {HozzaadGomb, ModositGomb, TorlesGomb, RendezesGomb, SegitsegGomb,
                           FelGomb, Legomb, NyomtatGomb, KivalasztGomb})
        gombsor->addWidget(g);
    gombsor->addStretch();
    gombsor->addWidget(MegseGomb);
    auto* tiltosor = new QHBoxLayout;
    tiltosor->addWidget(Label3, 1);
    tiltosor->addWidget(TiltoListara);
    tiltosor->addWidget(TiltoListarol);
    auto* keresosor = new QHBoxLayout;
    keresosor->addWidget(KeresoLabel);
    keresosor->addSpacing(32);
    keresosor->addWidget(TajekLabel, 1);
    keresosor->addWidget(TetelLabel);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Label1);
    fo->addWidget(Lista, 1);
    fo->addLayout(gombsor);
    fo->addWidget(Label2);
    fo->addWidget(Lista2, 2);
    fo->addLayout(tiltosor);
    fo->addWidget(Lista3, 1);
    fo->addLayout(keresosor);

    SajatEnterJelzes(Lista);
    Lista->installEventFilter(this);
    connect(Lista, &QListWidget::currentRowChanged, this, [this](int sor) {
        if (sor >= 0 && Lista->Kijelolt() == sor) Listapoz = sor;
    });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ListaDblClick(); });
    connect(Lista, &QListWidget::itemClicked, this, [this] {
        Listapoz = Lista->currentRow();
        TetelBeallit();
        ListaGombBeallit();
    });
    connect(Lista2, &QListWidget::itemClicked, this, [this] {
        Lista2poz = Lista2->currentRow();
        ListaGombBeallit();
    });
    connect(Lista3, &QListWidget::itemClicked, this, [this] {
        Lista3poz = Lista3->currentRow();
        ListaGombBeallit();
    });
    connect(HozzaadGomb, &QPushButton::clicked, this, [this] { HozzaadGombClick(); });
    connect(ModositGomb, &QPushButton::clicked, this, [this] { ModositGombClick(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { TorlesGombClick(); });
    connect(RendezesGomb, &QPushButton::clicked, this, [this] { RendezesGombClick(); });
    connect(SegitsegGomb, &QPushButton::clicked, this, [this] { SegitsegGombClick(); });
    connect(FelGomb, &QPushButton::clicked, this, [this] { FelGombClick(); });
    connect(Legomb, &QPushButton::clicked, this, [this] { LegombClick(); });
    connect(NyomtatGomb, &QPushButton::clicked, this, [this] { NyomtatGombClick(); });
    connect(KivalasztGomb, &QPushButton::clicked, this, [this] { KivalasztGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, [this] { reject(); });
    connect(TiltoListara, &QPushButton::clicked, this, [this] { TiltoListaraClick(); });
    connect(TiltoListarol, &QPushButton::clicked, this, [this] { TiltoListarolClick(); });
    new EnterLepteto(this, [this] { reject(); });
    resize(1000, 640);
}

void TJRform::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    KeresoCimkek();
    ListaGombBeallit();
    KivalasztGomb->setEnabled(!ok);
    const std::string cim = JRformCaption(melyiket);
    if (!cim.empty()) setWindowTitle(qs(cim));
    const bool bertabla = melyiket == 2;
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Lista2),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(Lista3),
                       static_cast<QWidget*>(TiltoListara), static_cast<QWidget*>(TiltoListarol),
                       static_cast<QWidget*>(SegitsegGomb), static_cast<QWidget*>(FelGomb),
                       static_cast<QWidget*>(Legomb)})
        w->setVisible(bertabla);
    Lista2->clear();
    if (bertabla) Lista2Betoltes();
    FileNevBeallBertablaMokolo(melyiket);
    Lista3Betoltes();
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TJRform::done(int r) {
    Listapoz = Lista2poz = Lista3poz = -1;
    kereso.clear();
    QDialog::done(r);
}

void TJRform::ListaBetoltes() {
    foLista_ = JRlistaBetoltes(melyiket);
    jrListaToltes(Lista, foLista_, Listapoz);
    std::vector<JRlistaElem> l2 = jrListaElemei(Lista2);
    Lista2Szures(l2, jrListaElemei(Lista), jrListaElemei(Lista3));
    jrListaToltes(Lista2, l2, Lista2poz);
    TetelBeallit();
}

void TJRform::Lista2Betoltes() { jrListaToltes(Lista2, lbx::Lista2Betoltes(), Lista2poz); }

void TJRform::Lista3Betoltes() { jrListaToltes(Lista3, lbx::Lista3Betoltes(), Lista3poz); }

void TJRform::TetelBeallit() {
    TetelLabel->setText(qs(PozicioSzoveg(Lista->Kijelolt(), Lista->count() + Lista2->count())));
}

void TJRform::KeresoCimkek() {
    const bool van = !kereso.empty();
    KeresoLabel->setText(van ? qs("Keressük: " + kereso) : QString());
    KeresoLabel->setVisible(van);
    TajekLabel->setVisible(van);
}

void TJRform::ListaGombBeallit() {
    TiltoListara->setEnabled(Lista2->hasFocus());
    TiltoListarol->setEnabled(Lista3->hasFocus());
    if (!Lista->hasFocus()) {
        kereso.clear();
        KeresoCimkek();
    }
}

int TJRform::kijeloltRekord(TExtListBox* l) const {
    const int sor = l->Kijelolt();
    return sor < 0 ? -1 : ListaAzonosito(l->Sor(sor));
}

int TJRform::kijeloltMegnyitas() {
    const int rek = kijeloltRekord(Lista);
    for (const JRlistaElem& e : foLista_)
        if (ListaAzonosito(e.sor) == rek) {
            const int most = JRmegnyitas(e);
            if (most < 0) ListaBetoltes();
            return most;
        }
    return -1;
}

void TJRform::ListaDblClick() {
    if (!ok && KivalasztGomb->isEnabled())
        KivalasztGombClick();
    else
        ModositGombClick();
}

void TJRform::HozzaadGombClick() {
    JRnullazas();
    const int rek = kijeloltRekord(Lista);
    if (rek >= 0 && FejlesztoiKornyezet() && kijeloltMegnyitas() >= 0 &&
        !ui().ask("Megtartsam a jogcím beállításait az újhoz?"))
        JRnullazas();
    JRlapForm->melyiket = melyiket;
    JRlapForm->pozicio = -1;
    JRlapForm->valtozott = false;
    JRlapForm->exec();
    if (JRlapForm->valtozott) {
        Lista3Betoltes();
        ListaBetoltes();
    }
    Lista->setFocus(Qt::OtherFocusReason);
}

void TJRform::ModositGombClick() {
    const int rek = kijeloltRekord(Lista);
    if (rek < 0) {
        ui().message(JR_KIJELOLES);
        return;
    }
    const int most = kijeloltMegnyitas();
    if (most < 0) return;
    JRlapForm->melyiket = melyiket;
    JRlapForm->pozicio = most;
    JRlapForm->valtozott = false;
    JRlapForm->exec();
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TJRform::KivalasztGombClick() {
    const int rek = kijeloltRekord(Lista);
    if (rek < 0) {
        ui().message(JR_KIJELOLES);
        return;
    }
    if (kijeloltMegnyitas() < 0) return;
    ok = true;
    accept();
}

void TJRform::TorlesGombClick() {
    const int rek = kijeloltRekord(Lista);
    if (rek < 0) {
        ui().message("Először válassza ki, melyik tételt!");
        return;
    }
    if (!ui().ask("Biztosan töröljem a jogcímet?")) return;
    for (const JRlistaElem& e : foLista_)
        if (ListaAzonosito(e.sor) == rek) {
            JRtorles(melyiket, e);
            break;
        }
    ListaBetoltes();
}

void TJRform::mozgatas(int irany) {
    const int sor = Lista->Kijelolt();
    const int masik = sor + irany;
    if (melyiket != 2 || sor < 0 || masik < 0 || masik >= Lista->count()) return;
    const JRlistaElem* ez = nullptr;
    const JRlistaElem* az = nullptr;
    for (const JRlistaElem& e : foLista_) {
        if (ListaAzonosito(e.sor) == ListaAzonosito(Lista->Sor(sor))) ez = &e;
        if (ListaAzonosito(e.sor) == ListaAzonosito(Lista->Sor(masik))) az = &e;
    }
    if (!ez || !az) return;
    if (irany < 0 ? JRcsere(*az, *ez) : JRcsere(*ez, *az)) Listapoz = masik;
    ListaBetoltes();
}

void TJRform::FelGombClick() { mozgatas(-1); }
void TJRform::LegombClick() { mozgatas(+1); }

void TJRform::RendezesGombClick() {
    if (ui().ask("Biztosan rendezhetem?")) JogcimRendezes();
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TJRform::SegitsegGombClick() {
    UrlapMegnyitas("THelpForm", {{"helpfilenev", "fennor_jrhlp.txt"}});
    Lista->setFocus(Qt::OtherFocusReason);
}

void TJRform::NyomtatGombClick() { JRnyomtatas(melyiket, windowTitle().toStdString()); }

void TJRform::TiltoListaraClick() {
    const int sor = Lista2->Kijelolt();
    if (sor < 0) return;
    JRtiltas(Lista2->Sor(sor).substr(0, 8));
    Lista3Betoltes();
    ListaBetoltes();
}

void TJRform::TiltoListarolClick() {
    const int sor = Lista3->Kijelolt();
    if (sor < 0) return;
    JRtiltasFeloldas(Lista3->Sor(sor).substr(0, 8));
    Lista2Betoltes();
    Lista3Betoltes();
    FileNevBeallBertablaMokolo(melyiket);
    ListaBetoltes();
}

bool TJRform::eventFilter(QObject* o, QEvent* e) {
    if (o == Lista && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (ListaKeyPress(k->key(), k->text())) return true;
    }
    return QDialog::eventFilter(o, e);
}

bool TJRform::ListaKeyPress(int key, const QString& szoveg) {
    const std::vector<std::string> sorok = Lista->Sorok();
    if (key == Qt::Key_Escape) {
        if (kereso.empty())
            reject();
        else
            kereso.clear();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (kereso.empty()) {
            ListaDblClick();
            return true;
        }
        const int i = JRkeresesKovetkezo(sorok, Lista->Kijelolt() + 1, kereso);
        if (i >= 0) Lista->setCurrentRow(i);
    } else if (!szoveg.isEmpty() && szoveg.at(0).unicode() > 31 && szoveg.at(0).unicode() != 127) {
        const std::string uj = kereso + szoveg.toStdString();
        const int tol = kereso.empty() ? 0 : std::max(Lista->Kijelolt(), 0);
        const int i = JRkeresesKovetkezo(sorok, tol, uj);
        if (i >= 0) {
            kereso = uj;
            Lista->setCurrentRow(i);
        }
    } else {
        return false;
    }
    if (Lista->Kijelolt() >= 0) Listapoz = Lista->Kijelolt();
    TetelBeallit();
    KeresoCimkek();
    return true;
}
