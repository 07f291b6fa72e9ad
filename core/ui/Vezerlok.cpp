#include "core/ui/Vezerlok.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>

#include "core/text/Szovegek.h"
#include "platform/ui/QtUi.h"

namespace lbx {

QLineEdit* szovegMezo(QWidget* szulo, int hossz, bool nagybetus) {
    auto* e = new QLineEdit(szulo);
    e->setMaxLength(hossz);
    if (nagybetus)
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const QString nagy = t.toUpper();
            if (nagy == t) return;
            const int kurzor = e->cursorPosition();
            e->setText(nagy);
            e->setCursorPosition(kurzor);
        });
    return e;
}

namespace {

// The first position of a masked edit that is still blank; -1 when every
// position is filled.
int elsoUresHely(const QLineEdit* e) {
    const QString maszk = e->inputMask();
    const int vege = maszk.indexOf(QLatin1Char(';'));
    const QChar ures = vege >= 0 && vege + 1 < maszk.size() ? maszk[vege + 1] : QLatin1Char(' ');
    const QString latszo = e->displayText();
    int hely = 0;
    for (int i = 0; i < (vege >= 0 ? vege : maszk.size()); ++i) {
        const QChar c = maszk[i];
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!')) continue;
        if (c == QLatin1Char('\\')) {
            ++i;
            ++hely;
            continue;
        }
        if (QStringLiteral("AaNnXx90Dd#HhBb").contains(c) && hely < latszo.size() &&
            latszo[hely] == ures)
            return hely;
        ++hely;
    }
    return -1;
}

// An edit with an input mask: a click behind the typed characters puts the
// cursor on the first blank position, so what is typed next is taken.
class MaszkosMezo : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void mousePressEvent(QMouseEvent* ev) override {
        QLineEdit::mousePressEvent(ev);
        if (ev->button() != Qt::LeftButton || hasSelectedText()) return;
        const int ures = elsoUresHely(this);
        if (ures >= 0 && cursorPosition() > ures) setCursorPosition(ures);
    }
};

}  // namespace

QLineEdit* maszkosMezo(QWidget* szulo, const char* maszk) {
    auto* e = new MaszkosMezo(szulo);
    const QString m = QString::fromUtf8(maszk);
    e->setInputMask(m.contains(QLatin1Char(';')) ? m : m + QStringLiteral("; "));
    return e;
}

std::string mezoSzoveg(const QLineEdit* e) {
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

#include <QEvent>
#include <QFocusEvent>

namespace lbx {
namespace {

class KilepesFigyelo : public QObject {
  public:
    KilepesFigyelo(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason ok = static_cast<QFocusEvent*>(e)->reason();
            if (ok != Qt::ActiveWindowFocusReason && ok != Qt::PopupFocusReason) f_();
        }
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
        return 0;
    }
}

void indexBeallitas(QComboBox* c, int i) { c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0); }

}  // namespace lbx
