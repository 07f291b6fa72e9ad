/*
 * One name and password dialog serving four tasks, chosen by mit, which the caller sets before
 * showing it: 1 logs in, 2 adds an operator, 3 takes passwords in steps for a fixed name, 4
 * modifies an operator. FormActivate prepares the fields at each showing, RendbenGombClick runs
 * the task, and the event filter handles Enter, selection and the check for empty fields. valtas_
 * holds the progress of task 3 between presses of the button.
 */
#include "shell/ui/KezeloValForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/files/Globalis.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "core/text/Szovegek.h"
#include "shell/ShellSzoveg.h"
#include "shell/kezelo/Kezelok.h"

using lbx::qs;
using lbx::ss;

TKezeloValForm::TKezeloValForm(QWidget* parent) : QDialog(parent) {
    StaticText1 = new QLabel(QString::fromUtf8("Kezelő neve"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setMaxLength(30);
    StaticText2 = new QLabel(QString::fromUtf8("Jelszó"), this);
    Edit2 = new QLineEdit(this);
    Edit2->setMaxLength(20);
    CBkiir = new QCheckBox(QString::fromUtf8("Jelszó karaktereinek megjelenítése"), this);
    RendbenGomb = lbx::AlapGomb("&Rendben", this);
    MegseGomb = lbx::Gomb("&Mégse", this);

    auto* l = new QGridLayout(this);
    l->addWidget(StaticText1, 0, 0);
    l->addWidget(Edit1, 1, 0);
    l->addWidget(StaticText2, 2, 0);
    l->addWidget(Edit2, 3, 0);
    l->addWidget(CBkiir, 4, 0);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    l->addLayout(gombok, 5, 0);

    connect(RendbenGomb, &QPushButton::clicked, this, [this] { RendbenGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
    connect(CBkiir, &QCheckBox::toggled, this, [this] { CBkiirClick(); });
    for (QLineEdit* e : {Edit1, Edit2}) e->installEventFilter(this);
    // Enter in the name goes on to the password (a name alone never logs in
    // or stores an operator); from the password it presses "Rendben".
    lbx::SajatEnterJelzes(Edit1);
}

void TKezeloValForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// The same dialog object is used again and again, so the typed name, the password and the step
// counter of the previous use are cleared first.
void TKezeloValForm::FormActivate() {
    Edit1->clear();
    Edit2->clear();
    Edit2->setPlaceholderText(QString());
    valtas_ = {};
    CBkiirClick();
    setWindowTitle(qs(lbx::kezeloValFelirat(mit)));
    // In task 3 the name is only shown, so the focus goes straight to the password.
    bool nevSzerkesztheto = mit != 3;
    Edit1->setReadOnly(!nevSzerkesztheto);
    StaticText1->setEnabled(nevSzerkesztheto);
    if (mit == 3) Edit1->setText(qs(lbx::KezeloNev));
    if (mit == 4) {
        Edit1->setText(qs(lbx::kezeloNeve(lbx::ULSTrek)));
        Edit2->setPlaceholderText(QString::fromUtf8("új jelszó (üresen a régi marad)"));
    }
    if (nevSzerkesztheto)
        Edit1->setFocus();
    else
        Edit2->setFocus();
}

void TKezeloValForm::CBkiirClick() {
    Edit2->setEchoMode(CBkiir->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
}

// Tasks 1 and 2 close the dialog without looking at the outcome of their call, so Accepted only
// says that the button was pressed. Task 4 stays open when nothing was stored.
void TKezeloValForm::RendbenGombClick() {
    std::string nev = ss(Edit1->text()), jelszo = ss(Edit2->text());
    switch (mit) {
        case 1:
            lbx::KezeloBelepes(nev, jelszo);
            break;
        case 2:
            lbx::UjKezelo(nev, jelszo);
            break;
        case 3:
            // False means another entry is due: the title shows the next prompt, the field is
            // emptied and the dialog stays open. True falls through to accept().
            if (!valtas_.lepes(jelszo)) {
                setWindowTitle(qs(valtas_.felirat()));
                Edit2->clear();
                Edit2->setFocus();
                return;
            }
            break;
        case 4:
            if (!lbx::KezeloModositas(nev, jelszo)) return;  // not stored: stays as typed
            break;
    }
    accept();
}

bool TKezeloValForm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress && o == Edit1) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Shift+Enter steps backwards. Returning true keeps Enter from the dialog, where it
            // would press the default button.
            lbx::FokuszLepes(Edit1, !(k->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    if (e->type() == QEvent::FocusIn) {
        auto* m = static_cast<QLineEdit*>(o);
        // Postponed because a mouse click gives focus first and then places the cursor, which
        // would undo a selection made right here. With m as context the call is dropped if the
        // field is gone.
        QTimer::singleShot(0, m, [m] { m->selectAll(); });
    } else if (e->type() == QEvent::FocusOut && isVisible()) {
        // Switching to another window or opening a popup menu is not leaving the field, so the
        // text stays untouched and no message appears.
        Qt::FocusReason ok = static_cast<QFocusEvent*>(e)->reason();
        if (ok == Qt::ActiveWindowFocusReason || ok == Qt::PopupFocusReason)
            return QDialog::eventFilter(o, e);
        auto* m = static_cast<QLineEdit*>(o);
        // Done before the emptiness test, so text that Levag reduces to nothing counts as empty.
        m->setText(qs(lbx::Levag(ss(m->text()))));
        // Leaving towards the buttons runs their own check; no second message.
        QWidget* cel = QApplication::focusWidget();
        bool gombra = cel == RendbenGomb || cel == MegseGomb;
        if (!gombra && m->text().isEmpty()) {
            // An empty name is reported only when adding or modifying, not at login. An empty
            // password is reported only in task 3, from the second step on.
            if (o == Edit1 && (mit == 2 || mit == 4)) lbx::ui().message(lbx::URES_NEV_UZENET);
            if (o == Edit2 && mit == 3 && valtas_.hanyadik > 1)
                lbx::ui().message(lbx::URES_JELSZO_UZENET);
        }
    }
    return QDialog::eventFilter(o, e);
}
