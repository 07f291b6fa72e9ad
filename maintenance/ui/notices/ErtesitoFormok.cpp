/*
 * Four small dialogs and the registration that makes them callable by name. Each one refreshes
 * itself in FormActivate at every showing, leaves loading, saving and sending to functions of
 * namespace lbx, and ends through accept or reject. The openers turn that ending into an
 * UrlapValasz, either from the result of exec or from the form's own `ok` flag. The forms are
 * created once and reused, so flags and texts must be reset at activation, while titles and the
 * file name stay until a request changes them. Two further forms are registered here without being
 * implemented here.
 */
#include "maintenance/ui/notices/ErtesitoFormok.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/EnterLepteto.h"
#include "core/ui/Gomb.h"
#include "maintenance/notices/Ertesitesek.h"
#include "maintenance/ui/codes/JCSform.h"
#include "platform/ui/QtUi.h"
#include "shell/registry/UrlapNyitok.h"

namespace {

// The answer box: Enter is its own.
class EKHOvalaszMezo : public QLineEdit {
  public:
    // The form is both the Qt parent, which deletes the field, and the object that gets the Enter
    // key.
    EKHOvalaszMezo(TEKHOfigyForm* urlap) : QLineEdit(urlap), urlap_(urlap) {
        lbx::SajatEnterJelzes(this);
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Qt reports the main Enter key and the one on the number pad as different keys, so both
        // are tested. Returning without calling QLineEdit leaves the event accepted: it does not
        // travel on to the dialog, and returnPressed is not emitted.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            urlap_->Edit1KeyPress();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

  private:
    // Not owned. The form is the parent of this field, so the pointer stays valid while the field
    // exists.
    TEKHOfigyForm* urlap_;
};

// Splits the text into its lines and keeps empty ones: "a", an empty line and "b" give three
// entries, and a newline at the end gives a last empty entry. An empty editor gives no entry at
// all; without the early return, split would deliver one empty string.
std::vector<std::string> ertesitoSorok(const QPlainTextEdit* memo) {
    std::vector<std::string> sorok;
    if (memo->document()->isEmpty()) return sorok;
    for (const QString& s : memo->toPlainText().split(QLatin1Char('\n')))
        sorok.push_back(s.toStdString());
    return sorok;
}

QLabel* ertesitoPiros(const char* szoveg, QWidget* szulo) {
    auto* l = new QLabel(QString::fromUtf8(szoveg), szulo);
    l->setStyleSheet(QStringLiteral("color: red"));
    return l;
}

}  // namespace

TAkciosForm::TAkciosForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("FONTOS INFORMÁCIÓ"));
    Cim = new QLabel(QStringLiteral("Fontos közlemény !"), this);
    Cim->setStyleSheet(QStringLiteral("color: teal; font-weight: bold"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Cim, 0, Qt::AlignHCenter);
    // The loop variable is a reference to the array element, so each new label is stored in Sorok
    // for FormActivate to fill later.
    for (QLabel*& s : Sorok) {
        s = new QLabel(this);
        l->addWidget(s, 0, Qt::AlignHCenter);
    }
    BezarasGomb = lbx::Gomb("&Bezárás", this);
    BitBtn1 = lbx::Gomb("Ne jelenjen meg többet ez az üzenet.", this);
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(BitBtn1);
    gombok->addStretch();
    gombok->addWidget(BezarasGomb);
    l->addLayout(gombok);
    setMinimumWidth(560);
    connect(BezarasGomb, &QPushButton::clicked, this, &TAkciosForm::BezarasGombClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TAkciosForm::BitBtn1Click);
}

void TAkciosForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TAkciosForm::FormActivate() {
    const std::vector<std::string> sorok = lbx::AkcioSorok();
    // AkcioSorok has to return at least five lines, as the index is not checked; lines after the
    // fifth are not shown.
    for (int i = 0; i < 5; ++i) Sorok[i]->setText(lbx::qs(sorok[static_cast<std::size_t>(i)]));
    BezarasGomb->setFocus();
}

void TAkciosForm::BezarasGombClick() { reject(); }

// Writes the marker before closing; the other button closes without it. As this is the only accept
// of the form, `ok` in the opener's answer tells that the user chose this button.
void TAkciosForm::BitBtn1Click() {
    lbx::AkcioJelzoIras();
    accept();
}

TEKHOfigyForm::TEKHOfigyForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("EKHO figyelmeztetés"));
    auto* l = new QVBoxLayout(this);
    for (const char* s :
         {"Tisztelt Felhasználónk!", "Azt érzékeltük, hogy ebben a cégben van EKHO-s dolgozó.",
          "Amennyiben hivatásos sportolót foglalkoztat, ne felejtse el ezt",
          "beállítani a jogviszony lapon még számfejtés előtt!"})
        l->addWidget(ertesitoPiros(s, this));
    // The dialog has no button: Enter in this field gives the answer, and Escape or closing the
    // window rejects.
    Edit1 = new EKHOvalaszMezo(this);
    auto* valasz = new QHBoxLayout;
    valasz->addWidget(new QLabel(QStringLiteral("Elolvasta a fentieket? "), this));
    valasz->addWidget(Edit1);
    valasz->addWidget(
        new QLabel(QStringLiteral("Miután válaszolt , nyomja meg az ENTER gombot!"), this));
    l->addLayout(valasz);
}

void TEKHOfigyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TEKHOfigyForm::FormActivate() {
    // Reset at each showing, since the form is reused. Escape does not touch the flag, so it must
    // not carry a yes over from the previous opening.
    ok = false;
    // The default answer is selected, so typing replaces it, while Enter alone submits "Nem".
    Edit1->setText(QStringLiteral("Nem"));
    Edit1->selectAll();
    Edit1->setFocus();
}

// EKHOvalasz decides whether the typed text counts as a yes. The verdict is kept in `ok` for the
// opener and also chooses between accept and reject.
void TEKHOfigyForm::Edit1KeyPress() {
    ok = lbx::EKHOvalasz(Edit1->text().toStdString());
    if (ok)
        accept();
    else
        reject();
}

TEgyebForm::TEgyebForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Állandó egyéb adatok beállítása"));
    // Ruler and editor share one fixed-width font, otherwise the column numbers could not be
    // related to the characters below them.
    const QFont courier = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    StaticText1 = new QLabel(
        QStringLiteral("1   5   10   15    20   25   30   35   40   45   50   55   60   65   70   "
                       "75   80   85   90   95"),
        this);
    StaticText1->setFont(courier);
    ListBox1 = new QPlainTextEdit(this);
    ListBox1->setFont(courier);
    // A wrapped line would continue at the left edge and no longer match the ruler. Without
    // wrapping, one row on the screen is one line of the saved text.
    ListBox1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Label1 =
        new QLabel(QStringLiteral("Figyelem! A rendszer a szöveget nem formázza meg, ezért úgy "
                                  "fogja viszontlátni, ahogy beírja a fenti szerkesztőbe!"),
                   this);
    RogzitesGomb = lbx::Gomb("&Rögzítés", this);
    BezarGomb = lbx::Gomb("&Bezárás", this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(StaticText1);
    l->addWidget(ListBox1, 1);
    l->addWidget(Label1, 0, Qt::AlignHCenter);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RogzitesGomb);
    gombok->addWidget(BezarGomb);
    l->addLayout(gombok);
    resize(860, 480);
    connect(RogzitesGomb, &QPushButton::clicked, this, &TEgyebForm::RogzitesGombClick);
    connect(BezarGomb, &QPushButton::clicked, this, &TEgyebForm::BezarGombClick);
}

void TEgyebForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// Loads the lines of `filenev`, which the opener must have set before exec. Joining with newlines
// is the reverse of ertesitoSorok, and an empty list gives an empty editor that reads back as no
// lines. As this runs at each showing, text left unsaved last time is replaced.
void TEgyebForm::FormActivate() {
    QStringList sorok;
    for (const std::string& s : lbx::egyeb::Betoltes(filenev)) sorok << lbx::qs(s);
    ListBox1->setPlainText(sorok.join(QLatin1Char('\n')));
    BezarGomb->setFocus();
}

void TEgyebForm::RogzitesGombClick() {
    // A text that could not be saved stays in the editor.
    if (lbx::egyeb::Mentes(filenev, ertesitoSorok(ListBox1))) accept();
}

void TEgyebForm::BezarGombClick() { reject(); }

TFTPkomm::TFTPkomm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("FTP kommunikáció"));
    EKinek = new QLineEdit(this);
    EKitol = new QLineEdit(this);
    Uzenet = new QPlainTextEdit(this);
    KuldesGomb = lbx::Gomb("&Küldés", this);
    BitBtn1 = lbx::Gomb("Mégse", this);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Címzett"), this), 0, 0);
    g->addWidget(EKinek, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("(Ide írja az üzenet címzettjének nevét!)"), this), 0,
                 2);
    g->addWidget(new QLabel(QStringLiteral("Kitől"), this), 1, 0);
    g->addWidget(EKitol, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("(Ide írja az Ön saját nevét!)"), this), 1, 2);
    l->addLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Kérem, ide írja üzenetét:"), this));
    l->addWidget(Uzenet, 1);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(KuldesGomb);
    gombok->addWidget(BitBtn1);
    l->addLayout(gombok);
    resize(640, 420);
    // editingFinished comes when Enter is pressed in the field or it loses the focus, so a name is
    // stored as soon as the user leaves its field. Cancelling the message does not take that back.
    connect(EKinek, &QLineEdit::editingFinished, this, &TFTPkomm::EKinekExit);
    connect(EKitol, &QLineEdit::editingFinished, this, &TFTPkomm::EKitolExit);
    connect(KuldesGomb, &QPushButton::clicked, this, &TFTPkomm::KuldesGombClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFTPkomm::BitBtn1Click);
}

void TFTPkomm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// The message starts empty at each showing, while both names come from storage. Filling the fields
// with setText does not emit editingFinished, so loading does not cause a save.
void TFTPkomm::FormActivate() {
    ok = false;
    Uzenet->clear();
    const lbx::ftpkomm::Cimzettek c = lbx::ftpkomm::Betoltes();
    EKinek->setText(lbx::qs(c.kinek));
    EKitol->setText(lbx::qs(c.kitol));
    EKinek->setFocus();
}

void TFTPkomm::EKinekExit() { lbx::ftpkomm::KinekMentes(EKinek->text().toStdString()); }

void TFTPkomm::EKitolExit() { lbx::ftpkomm::KitolMentes(EKitol->text().toStdString()); }

// When Kuldes returns false the dialog stays open with names and message intact, and the user can
// try again. The value in `ok` is what the opener reports.
void TFTPkomm::KuldesGombClick() {
    ok = lbx::ftpkomm::Kuldes(EKinek->text().toStdString(), EKitol->text().toStdString(),
                              ertesitoSorok(Uzenet));
    if (ok) accept();
}

void TFTPkomm::BitBtn1Click() { reject(); }

namespace lbx {
namespace {

// Works for any QDialog whose outcome is fully told by accept or reject, and captures the form as
// a plain pointer.
template <class Form>
void kiegeszitoNyito(const char* nev, Form* urlap) {
    urlapNyitoRegisztralas(nev, [urlap](const UrlapKeres& k) {
        UrlapValasz v;
        // The title is applied even if the form is not to be shown. It stays on the reused form,
        // so a later request without "Caption" opens with the title set last.
        if (auto c = k.mezok.find("Caption"); c != k.mezok.end())
            urlap->setWindowTitle(qs(c->second));
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = urlap->exec() == QDialog::Accepted;
        return v;
    });
}

}  // namespace

void kiegeszitoUrlapokRegisztralasa(QWidget* szulo) {
    kiegeszitoNyito("TJCSform", new TJCSform(szulo));
    kiegeszitoNyito("TJVMoraBeallForm", new TJVMoraBeallForm(szulo));
    kiegeszitoNyito("TAkciosForm", new TAkciosForm(szulo));
    // Needs an opener of its own, because the answer is also returned as the text field "ok" with
    // "1" or "0".
    auto* ekho = new TEKHOfigyForm(szulo);
    urlapNyitoRegisztralas("TEKHOfigyForm", [ekho](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        ekho->exec();
        v.ok = ekho->ok;
        v.mezok["ok"] = ekho->ok ? "1" : "0";
        return v;
    });
    // "Caption" and "filenev" in.
    auto* egyeb = new TEgyebForm(szulo);
    urlapNyitoRegisztralas("TEgyebForm", [egyeb](const UrlapKeres& k) {
        UrlapValasz v;
        if (auto c = k.mezok.find("Caption"); c != k.mezok.end())
            egyeb->setWindowTitle(qs(c->second));
        // Must come before exec, as FormActivate loads from this name. A request with `mutat`
        // false and "filenev" a.txt therefore prepares the form: the next one shown without
        // "filenev" opens a.txt.
        if (auto f = k.mezok.find("filenev"); f != k.mezok.end()) egyeb->filenev = f->second;
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = egyeb->exec() == QDialog::Accepted;
        return v;
    });
    // Created like every form; no command shows it.
    auto* ftp = new TFTPkomm(szulo);
    urlapNyitoRegisztralas("TFTPkomm", [ftp](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        ftp->exec();
        v.ok = ftp->ok;
        v.mezok["ok"] = ftp->ok ? "1" : "0";
        return v;
    });
}

}  // namespace lbx
