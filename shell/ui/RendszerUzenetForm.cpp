/*
 * Shows one numbered system message as read-only text and lets the user hide it or open its help
 * page. The number is fixed at construction and decides the text, the look of the heading and the
 * target of both actions. The text is fetched again on each showing.
 */
#include "shell/ui/RendszerUzenetForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"

TRendszerUzenetForm::TRendszerUzenetForm(int uzenetSzam, QWidget* parent)
    : QDialog(parent), szam_(uzenetSzam) {
    setWindowTitle(QStringLiteral("Rendszer üzenet"));
    resize(640, 420);
    Label1 = new QLabel(QStringLiteral("FONTOS Rendszer üzenet - Kérjük, olvassa el figyelmesen!"),
                        this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    BitBtn1 = new QPushButton(QStringLiteral("Ne jelenjen meg többet ez az üzenet."), this);
    OnlineTartalomGomb =
        new QPushButton(QStringLiteral("Online segítség oldalunk megnyitása"), this);
    BezarasGomb = new QPushButton(QStringLiteral("&Bezárás"), this);

    auto* lent = new QHBoxLayout;
    lent->addWidget(BitBtn1);
    lent->addWidget(OnlineTartalomGomb);
    lent->addStretch();
    lent->addWidget(BezarasGomb);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(Memo1, 1);
    l->addLayout(lent);

    connect(BitBtn1, &QPushButton::clicked, this, &TRendszerUzenetForm::BitBtn1Click);
    connect(OnlineTartalomGomb, &QPushButton::clicked, this,
            &TRendszerUzenetForm::OnlineTartalomGombClick);
    connect(BezarasGomb, &QPushButton::clicked, this, &QDialog::accept);
}

void TRendszerUzenetForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TRendszerUzenetForm::FormActivate() {
    // An even number gives a red heading on the left, an odd one a blue heading on the right; 2111
    // is odd, so it is blue.
    const bool paros = szam_ % 2 == 0;
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, paros ? Qt::red : Qt::blue);
    Label1->setPalette(p);
    Label1->setAlignment(paros ? Qt::AlignLeft : Qt::AlignRight);
    OnlineTartalomGomb->setEnabled(true);
    // For this one number the button is hidden, not just disabled, and the layout closes the gap.
    OnlineTartalomGomb->setVisible(szam_ != 2111);

    QStringList sorok;
    for (const std::string& s : lbx::RendszerUzenetSorai(szam_)) sorok << lbx::qs(s);
    Memo1->setPlainText(sorok.join(QLatin1Char('\n')));
    // The cursor and the scroll bar both return to the top, so a long message opens at its first
    // line.
    QTextCursor c = Memo1->textCursor();
    c.movePosition(QTextCursor::Start);
    Memo1->setTextCursor(c);
    Memo1->verticalScrollBar()->setValue(0);
    // With the focus here, Enter closes the window and does not hide the message.
    BezarasGomb->setFocus();
}

void TRendszerUzenetForm::BitBtn1Click() {
    lbx::RendszerUzenetElrejtes(szam_);
    // Hiding the message also closes the window, with the same result as Bezárás.
    accept();
}

void TRendszerUzenetForm::OnlineTartalomGombClick() { lbx::OnlineSegitsegMegnyitas(szam_); }
