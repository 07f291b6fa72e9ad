/*
 * Keeps a checkable list together with its search state, its labels and a remembered row, so
 * several dialogs can share the behaviour. The owner fills it with feltoltes, places keresoSor
 * under the list and reads the marks back by row or as texts. Key presses on the list pass through
 * eventFilter, which updates the search, closes the form or runs the Enter callback. pozi_
 * survives a reload and is dropped only by alaphelyzet.
 */
#include "certificates/ui/common/JeloloLista.h"

#include <QDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "core/lists/ListaSor.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/ListaKeresoBillentyu.h"
#include "platform/ui/QtUi.h"

using lbx::qs;
using lbx::ss;

TJeloloLista::TJeloloLista(QDialog* form) : QObject(form), form_(form) {
    JVlista = new QListWidget(form);
    JVlista->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    JVlabel = new QLabel(form);
    JVlabel->setAlignment(Qt::AlignRight);
    KeresoLabel = new QLabel(form);
    TajekLabel = new QLabel(QStringLiteral(" A keresésből az ESC lenyomásával tud kilépni "), form);
    lbx::SajatEnterJelzes(JVlista);
    JVlista->installEventFilter(this);
    connect(JVlista, &QListWidget::currentRowChanged, this, [this](int r) {
        // Row -1 means no current line; skipping it keeps the last real row for the next reload.
        if (r >= 0) pozi_ = r;
        pozicio();
    });
    cimkek();
}

void TJeloloLista::feltoltes(const std::vector<std::string>& sorok) {
    // Without the blocker, clearing and refilling could emit currentRowChanged and disturb pozi_.
    // As the signal is silent, pozicio is called by hand at the end.
    const QSignalBlocker b(JVlista);
    JVlista->clear();
    for (const std::string& s : sorok) {
        auto* i = new QListWidgetItem(qs(s), JVlista);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    // If fewer lines arrive than before, the old row may not exist: with pozi_ 7 and five lines no
    // row is selected here.
    if (pozi_ >= 0 && pozi_ < JVlista->count()) JVlista->setCurrentRow(pozi_);
    pozicio();
}

std::vector<std::string> TJeloloLista::sorok() const {
    std::vector<std::string> s;
    for (int i = 0; i < JVlista->count(); ++i) s.push_back(ss(JVlista->item(i)->text()));
    return s;
}

// Index i belongs to the same row as index i of sorok(), so take both before any reload.
std::vector<bool> TJeloloLista::jelek() const {
    std::vector<bool> j;
    for (int i = 0; i < JVlista->count(); ++i)
        j.push_back(JVlista->item(i)->checkState() == Qt::Checked);
    return j;
}

void TJeloloLista::jelekBeallitas(const std::vector<bool>& jelek) {
    // Stops at the shorter of the list and the vector; rows beyond it keep their marks.
    for (int i = 0; i < JVlista->count() && i < static_cast<int>(jelek.size()); ++i)
        JVlista->item(i)->setCheckState(jelek[i] ? Qt::Checked : Qt::Unchecked);
}

std::vector<std::string> TJeloloLista::jeloltSorok() const {
    std::vector<std::string> s;
    for (int i = 0; i < JVlista->count(); ++i)
        if (JVlista->item(i)->checkState() == Qt::Checked)
            s.push_back(ss(JVlista->item(i)->text()));
    return s;
}

void TJeloloLista::mindet(bool jelolt) {
    for (int i = 0; i < JVlista->count(); ++i)
        JVlista->item(i)->setCheckState(jelolt ? Qt::Checked : Qt::Unchecked);
}

int TJeloloLista::aktualis() const { return JVlista->currentItem() ? JVlista->currentRow() : -1; }

void TJeloloLista::alaphelyzet() {
    // The search must be cleared before cimkek, which hides the labels only when no search is
    // active.
    kereso_.torles();
    pozi_ = -1;
    cimkek();
}

void TJeloloLista::cimkek() {
    KeresoLabel->setText(kereso_.aktiv() ? qs("Keressük: " + kereso_.szoveg) : QString());
    KeresoLabel->setVisible(kereso_.aktiv());
    TajekLabel->setVisible(kereso_.aktiv());
}

// Makes a new layout on each call, which the caller must add to its own; the labels already belong
// to the form.
QHBoxLayout* TJeloloLista::keresoSor() const {
    auto* sor = new QHBoxLayout;
    sor->addWidget(KeresoLabel);
    sor->addSpacing(32);
    sor->addWidget(TajekLabel);
    sor->addStretch();
    sor->addWidget(JVlabel);
    return sor;
}

void TJeloloLista::pozicio() {
    JVlabel->setText(qs(lbx::PozicioSzoveg(aktualis(), JVlista->count())));
}

bool TJeloloLista::eventFilter(QObject* o, QEvent* e) {
    if (o != JVlista || e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Stays -1 unless the search call sets a row, and then pozi_ is left as it was.
    int uj = -1;
    switch (lbx::ListaKeresoBillentyu(JVlista, kereso_, k, uj)) {
        case lbx::KeresoBillentyu::Egyeb:
            return false;
        case lbx::KeresoBillentyu::Esc:
            form_->reject();
            return true;
        case lbx::KeresoBillentyu::Enter:
            // The key is consumed even when no callback is set, so it does not reach the dialog's
            // default button.
            if (enterUres) enterUres();
            return true;
        case lbx::KeresoBillentyu::Karakter:
            if (uj >= 0) pozi_ = uj;
            break;
        case lbx::KeresoBillentyu::Kereses:
            if (aktualis() >= 0) pozi_ = aktualis();
            break;
    }
    cimkek();
    return true;
}
