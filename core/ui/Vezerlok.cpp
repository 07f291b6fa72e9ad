/*
 * Makes, fills and reads the edits and drop-downs of the forms, and attaches small behaviours to
 * them. The two focus behaviours are event filters whose parent is the watched control, so they
 * are deleted with it; they return false in every case, which lets the control handle the event
 * itself. Numbers and indexes that make no sense fall back to 0 instead of raising an error.
 */
#include "core/ui/Vezerlok.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/text/Szovegek.h"
#include "platform/ui/QtUi.h"

namespace lbx {

QLineEdit* szovegMezo(QWidget* szulo, int hossz, bool nagybetus) {
    auto* e = new QLineEdit(szulo);
    e->setMaxLength(hossz);
    // textEdited comes from the user's edits, not from setText: the handler does not call itself,
    // and text set by the program keeps its case.
    if (nagybetus)
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const QString nagy = t.toUpper();
            if (nagy == t) return;
            // setText moves the cursor to the end. Typing x after "AB" in "ABC" gives "ABXC" with
            // the cursor put back to 3, not left at 4.
            const int kurzor = e->cursorPosition();
            e->setText(nagy);
            e->setCursorPosition(kurzor);
        });
    return e;
}

QLineEdit* maszkosMezo(QWidget* szulo, const char* maszk) {
    auto* e = new QLineEdit(szulo);
    const QString m = QString::fromUtf8(maszk);
    e->setInputMask(m.contains(QLatin1Char(';')) ? m : m + QStringLiteral("; "));
    return e;
}

std::string mezoSzoveg(const QLineEdit* e) {
    // text() drops the blanks of unfilled positions and would shift what follows. With mask
    // "9999.99.99" and only 2024 typed, displayText gives "2024.  .  ".
    return ss(e->inputMask().isEmpty() ? e->text() : e->displayText());
}

void mezoBeallitas(QLineEdit* e, const std::string& szoveg) { e->setText(qs(szoveg)); }

QComboBox* listaMezo(QWidget* szulo, const char* const* elemek, int darab, bool szabad) {
    auto* c = new QComboBox(szulo);
    c->setEditable(szabad);
    for (int i = 0; i < darab; ++i) c->addItem(QString::fromUtf8(elemek[i]));
    return c;
}

}  // namespace lbx

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>

namespace lbx {
namespace {

class KilepesFigyelo : public QObject {
  public:
    KilepesFigyelo(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason ok = static_cast<QFocusEvent*>(e)->reason();
        // Another window or a popup taking the focus is no leaving: the user comes back to this
        // field.
        if (ok == Qt::ActiveWindowFocusReason || ok == Qt::PopupFocusReason) return false;
        // Where the focus went decides, whatever the reason says: a drop-down
        // opening its list moves the focus into the list's own window.
        auto* w = static_cast<QWidget*>(o);
        QWidget* uj = QApplication::focusWidget();
        // Nor is it a leaving when the focus goes to nothing, to a child of the control (the edit
        // inside a drop-down) or to another window.
        if (!uj || uj == w || w->isAncestorOf(uj) || uj->window() != w->window()) return false;
        f_();
        return false;
    }

  private:
    std::function<void()> f_;
};

}  // namespace

void kilepeskor(QWidget* w, std::function<void()> f) {
    w->installEventFilter(new KilepesFigyelo(w, std::move(f)));
}

}  // namespace lbx

#include <QTimer>

namespace lbx {
namespace {

class BelepesKijelolo : public QObject {
  public:
    explicit BelepesKijelolo(QLineEdit* e) : QObject(e), e_(e) {}

  protected:
    bool eventFilter(QObject*, QEvent* ev) override {
        // Selecting waits for the event loop, since the mouse press that gave the focus would
        // clear the selection when it places the cursor. With e_ as context, the call is dropped
        // if the edit is deleted first.
        if (ev->type() == QEvent::FocusIn) QTimer::singleShot(0, e_, [e = e_] { e->selectAll(); });
        return false;
    }

  private:
    QLineEdit* e_;
};

}  // namespace

void belepeskorKijeloles(QLineEdit* e) { e->installEventFilter(new BelepesKijelolo(e)); }

}  // namespace lbx

namespace lbx {

QString tizedesSzoveg(double x) { return QString::fromStdString(TizedesSzoveg(x)); }

double mezoErtek(const QLineEdit* e) {
    try {
        return SzamErtek(SzamBeolvas(ss(e->text())));
    } catch (const ConversionError&) {
        // The caller cannot tell this 0 from a typed one.
        return 0;
    }
}

void indexBeallitas(QComboBox* c, int i) { c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0); }

}  // namespace lbx
