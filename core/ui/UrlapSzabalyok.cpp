#include "core/ui/UrlapSzabalyok.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>
#include <QWheelEvent>
#include <algorithm>

#include "core/ui/EnterLepteto.h"

namespace lbx {
namespace {

// Qt's own dialogs answer Enter themselves.
bool szabvanyosParbeszed(const QWidget* ablak) {
    for (const char* osztaly :
         {"QMessageBox", "QInputDialog", "QFileDialog", "QAbstractPrintDialog", "QPageSetupDialog",
          "QProgressDialog", "QColorDialog", "QFontDialog", "QErrorMessage", "QWizard"})
        if (ablak->inherits(osztaly)) return true;
    return false;
}

// The drop-down or number field that `w` is or belongs to.
QWidget* valtoMezo(QWidget* w) {
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p)) return p;
    return nullptr;
}

bool gorgetes(QWidget* w, QWheelEvent* e) {
    QWidget* mezo = valtoMezo(w);
    if (!mezo || mezo->hasFocus()) return false;
    for (QWidget* p = mezo->parentWidget(); p; p = p->parentWidget()) {
        if (auto* terulet = qobject_cast<QAbstractScrollArea*>(p)) {
            QWidget* v = terulet->viewport();
            QWheelEvent tovabb(v->mapFromGlobal(e->globalPosition()), e->globalPosition(),
                               e->pixelDelta(), e->angleDelta(), e->buttons(), e->modifiers(),
                               e->phase(), e->inverted());
            QCoreApplication::sendEvent(v, &tovabb);
            break;
        }
        if (p->isWindow()) break;
    }
    return true;
}

// Draws with the option of type O marked as focused by the keyboard, so the
// focus shows however it came (with `csakFokuszban` only for a control that
// has it); false when the option is of another type.
template <class O, class Rajz>
bool fokusszal(const QStyleOption* o, bool csakFokuszban, Rajz&& rajz) {
    const auto* eredeti = qstyleoption_cast<const O*>(o);
    if (!eredeti || (csakFokuszban && !(eredeti->state & QStyle::State_HasFocus))) return false;
    O f(*eredeti);
    f.state |= QStyle::State_KeyboardFocusChange;
    rajz(&f);
    return true;
}

// The look of the controls: a drop-down is at most LISTAMEZO_KARAKTER
// characters wide and shows its item cut with "…"; a control that has the
// focus shows it, however the focus got there.
class Stilus : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s,
                           const QWidget* w) const override {
        QSize r = QProxyStyle::sizeFromContents(t, o, s, w);
        if (t == CT_ComboBox && w)
            r.setWidth(
                std::min(r.width(), w->fontMetrics().averageCharWidth() * LISTAMEZO_KARAKTER));
        return r;
    }

    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p,
                     const QWidget* w) const override {
        if (e == CE_ComboBoxLabel)
            if (const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(o);
                cb && !cb->editable) {
                QStyleOptionComboBox c(*cb);
                int hely = subControlRect(CC_ComboBox, cb, SC_ComboBoxEditField, w).width() - 4;
                if (!c.currentIcon.isNull()) hely -= c.iconSize.width() + 4;
                c.currentText = c.fontMetrics.elidedText(c.currentText, Qt::ElideRight, hely);
                QProxyStyle::drawControl(e, &c, p, w);
                return;
            }
        auto rajz = [&](const QStyleOption* f) { QProxyStyle::drawControl(e, f, p, w); };
        if (fokusszal<QStyleOptionButton>(o, true, rajz)) return;
        QProxyStyle::drawControl(e, o, p, w);
    }

    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p,
                       const QWidget* w) const override {
        auto rajz = [&](const QStyleOption* f) { QProxyStyle::drawPrimitive(e, f, p, w); };
        if (fokusszal<QStyleOptionButton>(o, true, rajz)) return;
        if (fokusszal<QStyleOptionFocusRect>(o, false, rajz)) return;
        QProxyStyle::drawPrimitive(e, o, p, w);
    }
};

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

// A click into a masked edit behind its typed characters puts the cursor on
// the first blank position, so what is typed next is taken; a click on typed
// characters, or one that selected text, keeps its place.
void maszkosKattintas(QWidget* w, QMouseEvent* e) {
    auto* mezo = qobject_cast<QLineEdit*>(w);
    if (!mezo || mezo->inputMask().isEmpty() || e->button() != Qt::LeftButton ||
        mezo->hasSelectedText())
        return;
    const int ures = elsoUresHely(mezo);
    if (ures >= 0 && mezo->cursorPosition() > ures) mezo->setCursorPosition(ures);
}

// The open list of a drop-down is as wide as its longest item (within the screen).
void listaSzelesites(QComboBox* c) {
    QAbstractItemView* v = c->view();
    if (!v) return;
    int kell = v->sizeHintForColumn(0) + c->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    if (QScreen* k = c->screen()) kell = std::min(kell, k->availableGeometry().width());
    v->setMinimumWidth(std::max(kell, 0));
}

class Szabalyok : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (!obj->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(obj);
        switch (e->type()) {
            case QEvent::Polish:
                // A field must not take the focus (and a value) from a passing wheel.
                if ((qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) &&
                    w->focusPolicy() == Qt::WheelFocus)
                    w->setFocusPolicy(Qt::StrongFocus);
                return false;
            case QEvent::Show:
                if (auto* d = qobject_cast<QDialog*>(w)) dialogusMeretezes(d);
                return false;
            case QEvent::WindowTitleChange:
                // A title set while showing (the dialog's use) must show whole too.
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) dialogusMeretezes(d);
                return false;
            case QEvent::Wheel:
                return gorgetes(w, static_cast<QWheelEvent*>(e));
            case QEvent::MouseButtonPress:
                if (auto* c = qobject_cast<QComboBox*>(w)) listaSzelesites(c);
                return false;
            case QEvent::MouseButtonRelease:
                // after the edit has placed its cursor by the press
                maszkosKattintas(w, static_cast<QMouseEvent*>(e));
                return false;
            case QEvent::KeyPress:
                if (auto* c = qobject_cast<QComboBox*>(w)) listaSzelesites(c);
                return enterBillentyu(w, static_cast<QKeyEvent*>(e));
            default:
                return false;
        }
    }
};

}  // namespace

bool enterBillentyu(QWidget* w, QKeyEvent* k) {
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    QWidget* ablak = w->window();
    if (!qobject_cast<QDialog*>(ablak) || szabvanyosParbeszed(ablak)) return false;
    if (sajatEnter(w, ablak)) return false;
    QWidget* fokusz = QApplication::focusWidget();
    QWidget* honnan = fokusz && fokusz->window() == ablak ? fokusz : w;
    // A button that has the focus (and so gets the key) is pressed by Enter.
    if (auto* gomb = qobject_cast<QPushButton*>(w); gomb && !(k->modifiers() & Qt::ShiftModifier)) {
        if (gomb->isEnabled()) gomb->click();
        return true;
    }
    FokuszLepes(honnan, !(k->modifiers() & Qt::ShiftModifier));
    return true;
}

void dialogusMeretezes(QDialog* d) {
    QFont cimBetu = QApplication::font("QMdiSubWindowTitleBar");
    cimBetu.setBold(true);
    // Room for the window's icon and its buttons beside the title.
    const int cim = QFontMetrics(cimBetu).horizontalAdvance(d->windowTitle()) + DIALOGUS_CIM_KERET;
    const QSize kell = d->sizeHint().expandedTo(QSize(cim, 0));
    QSize uj = d->size().expandedTo(kell).boundedTo(d->maximumSize());
    // No larger than the screen (less the title bar); what is more scrolls inside.
    if (QScreen* k = d->screen()) {
        const QSize hely = k->availableGeometry().size() - QSize(0, DIALOGUS_CIMSOR);
        uj = uj.boundedTo(hely).expandedTo(d->minimumSize());
    }
    if (uj != d->size()) d->resize(uj);
}

void urlapSzabalyokTelepitese() {
    static Szabalyok* telepitett = nullptr;
    if (telepitett || !qApp) return;
    telepitett = new Szabalyok(qApp);
    QApplication::setStyle(new Stilus(QApplication::style()->name()));
    qApp->installEventFilter(telepitett);
}

}  // namespace lbx
