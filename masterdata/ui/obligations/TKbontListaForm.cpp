#include "masterdata/ui/obligations/TKbontListaForm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/records/Kotelezettseg.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/ExtListBox.h"
#include "core/ui/Gomb.h"
#include "core/text/Szovegek.h"
#include "masterdata/obligations/TKBAlista.h"
#include "masterdata/ui/obligations/KotUrlapSeged.h"
#include "platform/ui/QtUi.h"

using lbx::qs;
using lbx::ss;

TTKBontLapForm::TTKBontLapForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Tárolt bontás adatlapja"));
    auto* f = new QFormLayout;
    auto mezo = [&](const char* felirat) {
        auto* e = new QLineEdit(this);
        f->addRow(QString::fromUtf8(felirat), e);
        return e;
    };
    EDssz = mezo("Dolgozó ssz");
    EAzon = mezo("Bontás ssz.");
    EJVssz = mezo("Jogviszony ssz.");
    EHBssz = mezo("Hányadik számfejtés");
    EHatsz = mezo("Határozat sz.");
    EEv = mezo("Év");
    EHonap = mezo("Hónap");
    ENemcs = mezo("Tartozást");
    EMegj = mezo("Megjegyzés");
    ESzaz = mezo("Százalék");
    ESzert = mezo("Számított érték Ft");
    EFixFt = mezo("Levonandó fix Ft");
    EKedvn = mezo("Kedvezm.");
    EKirsz = mezo("Ir.szám");
    EKcim = mezo("Cím");
    EBanksz = mezo("Bankszámla");
    EIBAN = mezo("IBAN");
    BezarasGomb = lbx::Gomb("&Bezárás", this);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(f);
    fo->addWidget(BezarasGomb, 0, Qt::AlignRight);
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
    new lbx::EnterLepteto(this, [this] { reject(); });
}

void TTKBontLapForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    Betoltes();
    EDssz->setFocus(Qt::OtherFocusReason);
}

void TTKBontLapForm::Betoltes() {
    lbx::TKBontLapMezok m = lbx::TKBontLapBetoltes(lbx::TKBrek);
    EDssz->setText(qs(m.EDssz));
    EAzon->setText(qs(m.EAzon));
    EJVssz->setText(qs(m.EJVssz));
    EHBssz->setText(qs(m.EHBssz));
    EHatsz->setText(qs(m.EHatsz));
    EEv->setText(qs(m.EEv));
    EHonap->setText(qs(m.EHonap));
    ENemcs->setText(qs(m.ENemcs));
    EMegj->setText(qs(m.EMegj));
    ESzaz->setText(qs(m.ESzaz));
    ESzert->setText(qs(m.ESzert));
    EFixFt->setText(qs(m.EFixFt));
    EKedvn->setText(qs(m.EKedvn));
    EKirsz->setText(qs(m.EKirsz));
    EKcim->setText(qs(m.EKcim));
    EBanksz->setText(qs(m.EBanksz));
    EIBAN->setText(qs(m.EIBAN));
}

TTKbontListaForm::TTKbontListaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(lbx::TKBA_CAPTION));
    TKBontLapForm = new TTKBontLapForm(this);
    Fejsor = new QLabel(QString::fromUtf8(lbx::TKBA_FEJSOR), this);
    Fejsor->setFont(lbx::listaBetu());
    Lista = new TExtListBox(this);
    Lista->setFont(lbx::listaBetu());
    Lista->setFontItem(lbx::listaBetu());
    Label2 = new QLabel(this);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EEv = new QLineEdit(this);
    EHonap = new QLineEdit(this);
    BezarasGomb = lbx::Gomb("&Bezárás", this);

    auto* szures = new QGroupBox(QStringLiteral("Szűrés"), this);
    auto* sz = new QFormLayout(szures);
    sz->addRow(QStringLiteral("Év"), EEv);
    sz->addRow(QStringLiteral("Hónap"), EHonap);
    auto* also = new QHBoxLayout;
    also->addWidget(szures);
    also->addStretch();
    also->addWidget(BezarasGomb, 0, Qt::AlignBottom);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(Fejsor);
    fo->addWidget(Lista, 1);
    fo->addWidget(Label2);  // right edge on the list's right edge
    fo->addLayout(also);

    for (QLineEdit* e : {EEv, EHonap}) {
        e->installEventFilter(this);
        lbx::SajatEnterJelzes(e);  // Enter goes to the list
    }
    connect(Lista, &QListWidget::itemSelectionChanged, this, [this] { ListaClick(); });
    connect(Lista, &QListWidget::itemDoubleClicked, this, [this] { ListaDblClick(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
    resize(1000, 520);
}

void TTKbontListaForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TTKbontListaForm::FormActivate() {
    EEv->clear();
    EHonap->clear();
    ListaPoz = -1;
    ListaBetoltes();
    Lista->setFocus(Qt::OtherFocusReason);
}

void TTKbontListaForm::ListaBetoltes() {
    Label2->clear();
    Lista->clear();
    for (const std::string& s : lbx::TKBAlistaBetoltes(ss(EEv->text()), ss(EHonap->text())))
        Lista->addItem(qs(s));
    cimke();
}

void TTKbontListaForm::cimke() {
    Label2->setText(qs(lbx::TKBAcimke(Lista->Kijelolt(), Lista->count())));
}

void TTKbontListaForm::ListaClick() {
    ListaPoz = Lista->Kijelolt();
    cimke();
}

void TTKbontListaForm::ListaDblClick() {
    const int sor = Lista->Kijelolt();
    if (sor < 0) return;
    if (lbx::TKBArekordOlvasas(lbx::ListaAzonosito(Lista->Sor(sor)))) TKBontLapForm->exec();
}

bool TTKbontListaForm::eventFilter(QObject* obj, QEvent* event) {
    if (obj == EEv || obj == EHonap) {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Lista->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                EEv->clear();
                EHonap->clear();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            auto ok = static_cast<QFocusEvent*>(event)->reason();
            if (ok != Qt::ActiveWindowFocusReason && ok != Qt::PopupFocusReason) ListaBetoltes();
        }
    }
    return QDialog::eventFilter(obj, event);
}
