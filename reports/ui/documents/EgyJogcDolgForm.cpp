/*
 * Asks for a pay-item code and a postal code, with a chooser for the code on F1. The key reaches
 * eventFilter first, which calls EjkodKeyDown; that opens the chooser through the form registry
 * and copies the chosen code into the field. The caller reads both fields after the dialog closes,
 * so they are emptied at the next showing and not at closing.
 */
#include "reports/ui/documents/EgyJogcDolgForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>

#include "core/files/Globalis.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "platform/ui/QtUi.h"
#include "reports/ui/documents/Elrendezes.h"
#include "shell/registry/UrlapNyitok.h"

TEgyJogcDolgForm::TEgyJogcDolgForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Egy jogcím dolgozókra"));
    StaticText1 = new QLabel(QStringLiteral("Jogcím kód"), this);
    Ejkod = lbx::szovegMezo(this, 8, true);
    StaticText2 = new QLabel(QStringLiteral("Irányítószám"), this);
    Eirsz = lbx::szovegMezo(this, 4, true);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    lbx::parameterElrendezes(this, {{StaticText1, Ejkod}, {StaticText2, Eirsz}}, RendbenGomb,
                             MegseGomb);
    setMinimumWidth(280);
    Ejkod->installEventFilter(this);
}

void TEgyJogcDolgForm::FormActivate() {
    Ejkod->clear();
    Eirsz->clear();
    Ejkod->setFocus(Qt::OtherFocusReason);
}

void TEgyJogcDolgForm::EjkodKeyDown(int key) {
    if (key != Qt::Key_F1) return;
    lbx::JVnullazas();
    const lbx::UrlapValasz v = lbx::UrlapMegnyitas("TJRform", {{"ok", "0"}, {"melyiket", "1"}});
    // The answer tells only whether a choice was made; the code itself is read from the shared
    // record JRrek, so nothing may change that record in between. Trimming removes the blanks
    // around the code. After a cancel the typed text stays.
    if (v.ok) Ejkod->setText(lbx::qs(lbx::JRrek.kod.get()).trimmed());
}

void TEgyJogcDolgForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Restoring a minimised window sends a spontaneous event, which must not wipe what was typed.
    if (!e->spontaneous()) FormActivate();
}

bool TEgyJogcDolgForm::eventFilter(QObject* o, QEvent* e) {
    if (o == Ejkod && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        EjkodKeyDown(Qt::Key_F1);
        return true;
    }
    return QDialog::eventFilter(o, e);
}
