#include "masterdata/ui/relations/SzabAranyForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "core/text/Szovegek.h"
#include "core/ui/Gomb.h"
#include "masterdata/relations/Szabadsag.h"
#include "platform/ui/QtUi.h"

using namespace lbx;

TSzabAranyForm::TSzabAranyForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Arányosítás"));
    EEvesNap = new QLineEdit(this);
    auto szurke = [this] {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("background: #d4d0c8"));
        e->installEventFilter(this);
        return e;
    };
    EBelep = szurke();
    EKilep = szurke();
    EHanyNap = szurke();
    EArany = szurke();
    EIdoaranyos = szurke();
    RendbenGomb = Gomb("&Rendben", this);
    BezarasGomb = Gomb("&Bezárás", this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Éves szabadság napjai (teljes évre járó)"), EEvesNap);
    auto* munka = new QHBoxLayout;
    munka->addWidget(EBelep);
    munka->addWidget(EKilep);
    f->addRow(QStringLiteral("Munkában töltött"), munka);
    f->addRow(QStringLiteral("Munkában töltött napok száma"), EHanyNap);
    f->addRow(QStringLiteral("Arányszám"), EArany);
    f->addRow(QStringLiteral("Időarányos rész"), EIdoaranyos);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(BezarasGomb);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(f);
    fo->addLayout(gombok);
    connect(EEvesNap, &QLineEdit::textChanged, this, [this] { Szamitas(); });
    connect(RendbenGomb, &QPushButton::clicked, this, [this] {
        ok = true;
        accept();
    });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { reject(); });
}

void TSzabAranyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    ok = false;
    EEvesNap->setText(QStringLiteral("0"));
    Szamitas();
}

bool TSzabAranyForm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && o != EEvesNap) RendbenGomb->setFocus();
    return QDialog::eventFilter(o, e);
}

void TSzabAranyForm::Szamitas() {
    double nap = 0;
    try {
        nap = SzamErtek(ss(EEvesNap->text()));
    } catch (...) {
        nap = 0;
    }
    const SzabArany a = SzabAranySzamitas(nap);
    EBelep->setText(qs(a.belep));
    EKilep->setText(qs(a.kilep));
    EHanyNap->setText(QString::number(a.napok));
    EArany->setText(qs(OsszegFormaz(9, 5, a.arany)));
    EIdoaranyos->setText(qs(OsszegFormaz(6, 2, a.idoaranyos)));
}
