/*
 * Edits the mail settings in a dialog whose fields mirror an SMTPbeallMezok record. Each showing
 * loads the stored record into the controls, and saving collects them into a new record and closes
 * the form only if it was accepted. The flag mentve links saving with closing: until it is set,
 * leaving the form asks a question first.
 */
#include "payslips/ui/SMTPbeallForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/Gomb.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

namespace {

QComboBox* lista(QWidget* szulo, std::initializer_list<const char*> elemek) {
    auto* c = new QComboBox(szulo);
    for (const char* e : elemek) c->addItem(QString::fromUtf8(e));
    return c;
}

// Text fields made here take at most 50 characters; the port field is created without this limit.
QLineEdit* mezo(QWidget* szulo) {
    auto* e = new QLineEdit(szulo);
    e->setMaxLength(50);
    return e;
}

// A stored choice that names no entry shows an empty box.
void valasztas(QComboBox* c, int i) { c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1); }

}  // namespace

TSMTPbeallForm::TSMTPbeallForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("E-mail küldés beállításai"));
    ESMTPhostNev = mezo(this);
    ESMTPhostport = new QLineEdit(this);
    ESMTPuserNev = mezo(this);
    ESMTPpwd = mezo(this);
    ESMTPpwd->setEchoMode(QLineEdit::Password);
    EMailKuldoNev = mezo(this);
    EMailKuldoCim = mezo(this);
    // Choices are loaded and saved by index, so changing the order of entries in these lists would
    // change the meaning of settings already stored.
    CBtitkosit = lista(this, {lbx::TITKOSITAS_NELKUL, lbx::TITKOSITAS_ZIP});
    CBkapcsolat = lista(this, {"STARTTLS", "SSL/TLS"});
    CBhitelesites = lista(this, {"Normál jelszó"});
    RogzitesGomb = lbx::Gomb("&Rögzítés", this);
    MegseGomb = lbx::Gomb("&Mégse", this);
    MasolasGomb = lbx::Gomb("Beállítások másolása másik cég(ek)be", this);

    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("SMTP szerver neve"), ESMTPhostNev);
    f->addRow(QStringLiteral("SMTP port"), ESMTPhostport);
    f->addRow(QStringLiteral("SMTP felhasználói név"), ESMTPuserNev);
    f->addRow(QStringLiteral("SMTP jelszó"), ESMTPpwd);
    f->addRow(QStringLiteral("Mail küldő neve"), EMailKuldoNev);
    f->addRow(QStringLiteral("Mail küldő e-mail címe"), EMailKuldoCim);
    f->addRow(QStringLiteral("Titkosítás"), CBtitkosit);
    f->addRow(QStringLiteral("Kapcsolat"), CBkapcsolat);
    f->addRow(QStringLiteral("Hitelesítés"), CBhitelesites);
    auto* g = new QHBoxLayout;
    g->addWidget(MasolasGomb);
    g->addStretch();
    g->addWidget(RogzitesGomb);
    g->addWidget(MegseGomb);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(g);
    resize(620, sizeHint().height());

    connect(RogzitesGomb, &QPushButton::clicked, this, &TSMTPbeallForm::RogzitesGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &TSMTPbeallForm::reject);
    connect(MasolasGomb, &QPushButton::clicked, this, &TSMTPbeallForm::MasolasGombClick);
    // activated fires only when the operator chooses, not when Betoltes sets the index. With
    // currentIndexChanged, loading could replace the stored port with the one belonging to the
    // connection type.
    connect(CBkapcsolat, QOverload<int>::of(&QComboBox::activated), this,
            &TSMTPbeallForm::CBkapcsolatChange);
    // Here changes made by code matter too, since the tooltip must follow the shown entry.
    connect(CBtitkosit, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TSMTPbeallForm::CBtitkositChange);
}

void TSMTPbeallForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TSMTPbeallForm::FormActivate() {
    // The dialog object is reused, so the flag of an earlier save must be cleared, or closing
    // would no longer ask.
    mentve = false;
    Betoltes(lbx::SMTPbeallBetoltes());
    // Loading an index that is already current sends no signal, so the tooltip is set explicitly.
    CBtitkositChange();
    ESMTPhostNev->setFocus();
}

// Fills the fields only and does not touch mentve. The connection type may be set after the port,
// because setting it from code does not change the port.
void TSMTPbeallForm::Betoltes(const lbx::SMTPbeallMezok& m) {
    using lbx::qs;
    ESMTPhostNev->setText(qs(m.ESMTPhostNev));
    ESMTPhostport->setText(qs(m.ESMTPhostport));
    ESMTPuserNev->setText(qs(m.ESMTPuserNev));
    ESMTPpwd->setText(qs(m.ESMTPpwd));
    EMailKuldoNev->setText(qs(m.EMailKuldoNev));
    EMailKuldoCim->setText(qs(m.EMailKuldoCim));
    valasztas(CBtitkosit, m.CBtitkosit);
    valasztas(CBkapcsolat, m.CBkapcsolat);
    valasztas(CBhitelesites, m.CBhitelesites);
}

// Takes the fields as they stand, without checking them. A box left empty gives index -1.
lbx::SMTPbeallMezok TSMTPbeallForm::Mentes() const {
    lbx::SMTPbeallMezok m;
    m.ESMTPhostNev = ESMTPhostNev->text().toStdString();
    m.ESMTPhostport = ESMTPhostport->text().toStdString();
    m.ESMTPuserNev = ESMTPuserNev->text().toStdString();
    m.ESMTPpwd = ESMTPpwd->text().toStdString();
    m.EMailKuldoNev = EMailKuldoNev->text().toStdString();
    m.EMailKuldoCim = EMailKuldoCim->text().toStdString();
    m.CBtitkosit = CBtitkosit->currentIndex();
    m.CBkapcsolat = CBkapcsolat->currentIndex();
    m.CBhitelesites = CBhitelesites->currentIndex();
    return m;
}

void TSMTPbeallForm::RogzitesGombClick() {
    // When saving is refused the form stays open with its contents, and mentve stays false.
    if (!lbx::SMTPbeallMentes(Mentes())) return;
    mentve = true;
    // accept does not go through reject, so a successful save closes without the question.
    accept();
}

// Replaces whatever is in the port field, including a port typed by hand; the operator can edit it
// again afterwards.
void TSMTPbeallForm::CBkapcsolatChange() {
    ESMTPhostport->setText(lbx::qs(lbx::SMTPkapcsolatPort(CBkapcsolat->currentIndex())));
}

void TSMTPbeallForm::CBtitkositChange() { CBtitkosit->setToolTip(CBtitkosit->currentText()); }

// Passes only the parameter mit, so changes typed here but not yet saved are not handed to the
// copying form.
void TSMTPbeallForm::MasolasGombClick() { lbx::UrlapMegnyitas("TMasolasForm", {{"mit", "3"}}); }

// After a save the question is skipped; otherwise the operator's answer decides.
bool TSMTPbeallForm::FormCloseQuery() { return mentve || lbx::ui().ask(lbx::SMTP_KILEPES_KERDES); }

void TSMTPbeallForm::reject() {
    // On a refusal the base reject is not called, so the dialog stays open with its fields
    // unchanged.
    if (FormCloseQuery()) QDialog::reject();
}
