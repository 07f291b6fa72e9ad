/*
 * Shows the lines of a help text in a read-only box, with a close button and an optional check box
 * and notice below it. The text is read again at every showing, so the caller sets helpfilenev and
 * the visibility of CBtorolheto beforehand.
 */
#include "shell/ui/HelpForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "platform/ui/QtUi.h"
#include "shell/info/Informacio.h"

THelpForm::THelpForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Segítség"));
    resize(640, 480);
    Lista = new QPlainTextEdit(this);
    Lista->setReadOnly(true);
    Lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CBtorolheto =
        new QCheckBox(QStringLiteral("&Ne jelenjen meg többé ez az üzenet, törölhető."), this);
    CBtorolheto->hide();
    Label1 = new QLabel(QStringLiteral("Kérjük, olvassa el, fontos információk!"), this);
    Label1->hide();
    BezarasGomb = new QPushButton(QStringLiteral("&Bezárás"), this);
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::accept);
}

void THelpForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void THelpForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    elrendezes();
}

void THelpForm::FormActivate() {
    // isHidden() tells whether the box itself was hidden, whatever the state of its parent window.
    Label1->setVisible(!CBtorolheto->isHidden());
    elrendezes();
    Lista->clear();
    QStringList sorok;
    for (const std::string& s : lbx::HelpSzovegSorai(helpfilenev)) sorok << lbx::qs(s);
    Lista->setPlainText(sorok.join(QLatin1Char('\n')));
    Lista->verticalScrollBar()->setValue(0);
    BezarasGomb->setFocus();
}

// Places the controls by hand, since the window has no layout. With a height of 480 and a button
// 25 high the list gets 480-12-8-25-12 = 423, the button starts at 443 and ends 12 above the lower
// edge.
void THelpForm::elrendezes() {
    const int margo = 12;
    QSize gomb = BezarasGomb->sizeHint();
    int listaMagassag = height() - margo - 8 - gomb.height() - margo;
    Lista->setGeometry(margo, margo, width() - 24, std::max(0, listaMagassag));
    int y = Lista->geometry().bottom() + 1 + 8;
    BezarasGomb->setGeometry(width() - margo - gomb.width(), y, gomb.width(), gomb.height());
    QSize cb = CBtorolheto->sizeHint();
    CBtorolheto->setGeometry(margo, y, cb.width(), gomb.height());
    QSize lb = Label1->sizeHint();
    Label1->setGeometry(BezarasGomb->x() - 16 - lb.width(), y, lb.width(), gomb.height());
}
