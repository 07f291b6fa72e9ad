#include "core/ui/UrlapSzabalyok.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListView>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyleOption>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "core/ui/AblakAktivalas.h"
#include "core/ui/AblakHely.h"
#include "core/ui/EnterLepteto.h"
#include "core/ui/GyorsGomb.h"
#include "core/ui/ListaBillentyuk.h"
#include "platform/Ui.h"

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

// The widest text the drop-down `w` shows whole: as wide as its screen
// allows, less LISTAMEZO_KEPERNYO_KERET for the window around it.
int szovegHatar(const QWidget* w) {
    const QScreen* k = w->screen();
    if (!k) return QWIDGETSIZE_MAX;
    return std::max(k->availableGeometry().width() - LISTAMEZO_KEPERNYO_KERET, 0);
}

// The look of the controls: a drop-down's text is no wider than its screen
// allows and a longer item shows cut with "…"; a control that has the focus
// shows it, however the focus got there.
class Stilus : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s,
                           const QWidget* w) const override {
        QSize r = QProxyStyle::sizeFromContents(t, o, s, w);
        // The limit is the text's: the frame and the arrow come on top of it.
        if (t == CT_ComboBox && w)
            r.setWidth(std::min(r.width(), szovegHatar(w) + std::max(r.width() - s.width(), 0)));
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

// The focus came into a masked edit otherwise than by a click (a click has
// its own rule) or by Tab (the edit's own rule puts the cursor on its first
// position): back from a message box, a window coming to the front, the
// program's own move. The cursor goes where typing is taken: to the first
// blank position when it stands behind it, to the first position when the
// field is full and the cursor stands at its end; otherwise it keeps its
// place, so that typing goes on where it was.
void maszkosBelepes(QWidget* w, QFocusEvent* e) {
    auto* mezo = qobject_cast<QLineEdit*>(w);
    if (!mezo || mezo->inputMask().isEmpty() || mezo->hasSelectedText()) return;
    switch (e->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::PopupFocusReason:
            return;
        default:
            break;
    }
    const int ures = elsoUresHely(mezo);
    if (ures >= 0 && mezo->cursorPosition() > ures)
        mezo->setCursorPosition(ures);
    else if (ures < 0 && mezo->cursorPosition() >= mezo->displayText().size())
        mezo->home(false);
}

// The width an item of a drop-down's open list takes. A style that draws
// the list as a menu sizes its lines as menu items, from the text's width
// (the list's own size hint does not count the text there, and the text
// is then cut in the middle).
int elemSzelesseg(QComboBox* c, int i) {
    QStyleOptionMenuItem o;
    o.initFrom(c);
    o.menuItemType = QStyleOptionMenuItem::Normal;
    o.checkType = QStyleOptionMenuItem::NonExclusive;
    o.text = c->itemText(i).replace(QLatin1Char('&'), QStringLiteral("&&"));
    o.maxIconWidth = c->iconSize().width() + 4;
    o.font = c->font();
    o.fontMetrics = QFontMetrics(o.font);
    const bool ikon = !c->itemIcon(i).isNull();
    const QSize tartalom(
        o.fontMetrics.horizontalAdvance(c->itemText(i)) + (ikon ? c->iconSize().width() + 4 : 0),
        o.fontMetrics.height());
    return c->style()->sizeFromContents(QStyle::CT_MenuItem, &o, tartalom, c).width();
}

// Calls `valtozas` for `w` whenever the lines of its model `m` change; once
// per model (false when `w` already follows it, or has none).
template <class Fn>
bool modellKovetes(QWidget* w, QAbstractItemModel* m, Fn valtozas) {
    if (!m || w->property("lbxKovetettModell").value<QObject*>() == m) return false;
    w->setProperty("lbxKovetettModell", QVariant::fromValue<QObject*>(m));
    QObject::connect(m, &QAbstractItemModel::rowsInserted, w, valtozas);
    QObject::connect(m, &QAbstractItemModel::rowsRemoved, w, valtozas);
    QObject::connect(m, &QAbstractItemModel::modelReset, w, valtozas);
    QObject::connect(m, &QAbstractItemModel::dataChanged, w, valtozas);
    QObject::connect(m, &QAbstractItemModel::layoutChanged, w, valtozas);
    return true;
}

// A drop-down whose items changed reckons both of its sizes anew (it keeps
// the smallest it may take from before otherwise), so that the window around
// it grows with it; once for the changes of one turn.
void listaMezoMeretKerese(QComboBox* c) {
    if (c->property("lbxListaMezoMeret").toBool()) return;
    c->setProperty("lbxListaMezoMeret", true);
    QTimer::singleShot(0, c, [c] {
        c->setProperty("lbxListaMezoMeret", false);
        QEvent e(QEvent::StyleChange);
        QCoreApplication::sendEvent(c, &e);
        c->updateGeometry();
    });
}

// A drop-down is as wide as its longest item, also one added after it
// showed, so that every item shows whole when chosen.
void listaMezoSzelesseg(QComboBox* c) {
    if (c->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow)
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    modellKovetes(c, c->model(), [c] { listaMezoMeretKerese(c); });
}

// The open list of a drop-down is as wide as its longest item (within the screen).
void listaSzelesites(QComboBox* c) {
    QAbstractItemView* v = c->view();
    if (!v) return;
    const int keret = c->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    const int hely = c->screen() ? c->screen()->availableGeometry().width() : QWIDGETSIZE_MAX;
    QStyleOptionComboBox o;
    o.initFrom(c);
    const bool menu = c->style()->styleHint(QStyle::SH_ComboBox_Popup, &o, c);
    int elemek = v->sizeHintForColumn(0);
    for (int i = 0; menu && i < c->count(); ++i) {
        const int sz = elemSzelesseg(c, i);
        elemek = std::max(elemek, sz);
        // An item wider than the screen shows whole as the line's hint.
        if (sz + keret > hely && c->itemData(i, Qt::ToolTipRole).isNull())
            c->setItemData(i, c->itemText(i), Qt::ToolTipRole);
    }
    v->setMinimumWidth(std::max(std::min(elemek + keret, hely), 0));
}

// A masked edit is at least as wide as its mask filled in (digits and
// capitals), so a typed value shows whole.
void maszkSzelesseg(QLineEdit* e) {
    if (e->inputMask().isEmpty()) return;
    const QString tele = maszkTeleSzoveg(e->inputMask());
    QStyleOptionFrame o;
    o.initFrom(e);
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    const QMargins m = e->textMargins();
    const QSize szoveg(e->fontMetrics().horizontalAdvance(tele) + 2 * 2 + 1 + m.left() + m.right(),
                       e->fontMetrics().height());
    const int kell = e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, szoveg, e).width();
    if (kell > e->minimumWidth()) e->setMinimumWidth(kell);
}

// A list of a dialog is at least as wide as its widest line (within the
// screen, less LISTA_KEPERNYO_KERET), so its lines show whole without
// scrolling sideways; measured once the lines have changed.
void listaIgazitas(QListView* v) {
    v->setProperty("lbxListaIgazitas", false);
    if (v->viewMode() != QListView::ListMode || v->isWrapping() || !v->model()) return;
    if (!qobject_cast<QDialog*>(v->window())) return;
    int kell = v->sizeHintForColumn(0) + 2 * v->frameWidth() +
               v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v) + 4;
    if (QScreen* k = v->screen())
        kell = std::min(kell, k->availableGeometry().width() - LISTA_KEPERNYO_KERET);
    if (kell > v->minimumWidth()) v->setMinimumWidth(kell);
}

void listaIgazitasKerese(QListView* v) {
    if (v->property("lbxListaIgazitas").toBool()) return;
    v->setProperty("lbxListaIgazitas", true);
    QTimer::singleShot(0, v, [v] { listaIgazitas(v); });
}

// Follows the lines of the list's model (once per model).
void listaFigyeles(QListView* v) {
    if (modellKovetes(v, v->model(), [v] { listaIgazitasKerese(v); })) listaIgazitasKerese(v);
}

// The width a dialog's title takes with the window's icon and buttons.
int cimSzelesseg(const QWidget* d) {
    QFont cimBetu = QApplication::font("QMdiSubWindowTitleBar");
    cimBetu.setBold(true);
    return QFontMetrics(cimBetu).horizontalAdvance(d->windowTitle()) + DIALOGUS_CIM_KERET;
}

// A standard message box fixes its own size as it shows, from its text and
// buttons, with too little room for its title beside the window's buttons:
// widened once it has (within the screen).
void uzenetSzelesites(QMessageBox* m) {
    QTimer::singleShot(0, m, [m] {
        int kell = cimSzelesseg(m);
        if (QScreen* k = m->screen()) kell = std::min(kell, k->availableGeometry().width());
        if (m->isVisible() && m->width() < kell) m->setFixedWidth(kell);
    });
}

// The windows of the program that are placed on the screen: not a pop-up,
// nor one of Qt's own dialogs, which size and place themselves as they show.
bool helyezettAblak(const QWidget* w) {
    if (!w->isWindow() || szabvanyosParbeszed(w)) return false;
    return w->windowType() == Qt::Window || w->windowType() == Qt::Dialog;
}

// A window opens with its frame on the screen; one that its own showing
// made larger is placed again.
void ablakMegjelenes(QWidget* w, QEvent* e) {
    if (e->spontaneous() || !helyezettAblak(w)) return;
    ablakElhelyezes(w);
    QTimer::singleShot(0, w, [w] {
        if (w->isVisible() && !ablakBelul(w)) ablakElhelyezes(w);
    });
}

// A showing window that grew (its contents asked for more) stays on the screen.
void ablakNovekedes(QWidget* w, QResizeEvent* e) {
    if (!w->isVisible() || !helyezettAblak(w)) return;
    if (e->size().width() <= e->oldSize().width() && e->size().height() <= e->oldSize().height())
        return;
    ablakBehuzas(w);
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
                if (auto* le = qobject_cast<QLineEdit*>(w)) maszkSzelesseg(le);
                if (auto* c = qobject_cast<QComboBox*>(w)) listaMezoSzelesseg(c);
                return false;
            case QEvent::Show:
                if (auto* d = qobject_cast<QDialog*>(w)) dialogusMeretezes(d);
                if (auto* m = qobject_cast<QMessageBox*>(w)) uzenetSzelesites(m);
                if (auto* v = qobject_cast<QListView*>(w)) listaFigyeles(v);
                ablakMegjelenes(w, e);
                return false;
            case QEvent::Resize:
                ablakNovekedes(w, static_cast<QResizeEvent*>(e));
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
            case QEvent::FocusIn:
                maszkosBelepes(w, static_cast<QFocusEvent*>(e));
                return false;
            case QEvent::MouseButtonRelease:
                // after the edit has placed its cursor by the press
                maszkosKattintas(w, static_cast<QMouseEvent*>(e));
                return false;
            case QEvent::KeyPress:
                if (auto* c = qobject_cast<QComboBox*>(w)) listaSzelesites(c);
                if (listaNyilValasztas(w, static_cast<QKeyEvent*>(e))) return true;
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
    const bool elore = !(k->modifiers() & Qt::ShiftModifier);
    // From the last field, or from a dialog's single-line field, Enter
    // presses the form's default button as a click would: the focus goes to
    // the button first, so the field's own check on leaving runs, and the
    // button is pressed only when that check let the focus go.
    if (QPushButton* alap = alapGomb(ablak);
        elore && alap && alap->isEnabled() && alapGombraEnter(honnan, ablak)) {
        alap->setFocus(Qt::OtherFocusReason);
        if (ablak->focusWidget() == alap && alap->isEnabled()) alap->click();
        return true;
    }
    if (elore && alapGombraVar(honnan, ablak)) {
        ui().beep();
        return true;
    }
    FokuszLepes(honnan, elore);
    return true;
}

void dialogusMeretezes(QDialog* d) {
    // Room for the window's icon and its buttons beside the title.
    const int cim = cimSzelesseg(d);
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
    QFont betu(QString::fromUtf8(PROGRAM_BETU_CSALAD), PROGRAM_BETU_PONT);
    betu.setStyleHint(QFont::SansSerif);
    QApplication::setFont(betu);
    QApplication::setStyle(new Stilus(QApplication::style()->name()));
    qApp->installEventFilter(telepitett);
    ablakAktivalasTelepitese();
    gyorsGombSzabalyTelepitese();
}

int listaMezoSzovegHatar(const QComboBox* c) { return szovegHatar(c); }

QString maszkTeleSzoveg(QString maszk) {
    if (const int v = maszk.indexOf(QLatin1Char(';')); v >= 0) maszk.truncate(v);
    QString tele;
    for (int i = 0; i < maszk.size(); ++i) {
        const QChar c = maszk[i];
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!')) continue;
        if (c == QLatin1Char('\\') && i + 1 < maszk.size())
            tele += maszk[++i];
        else if (QStringLiteral("90#DdHhBb").contains(c))
            tele += QLatin1Char('0');
        else if (QStringLiteral("AaNnXx").contains(c))
            tele += QLatin1Char('W');
        else
            tele += c;
    }
    return tele;
}

}  // namespace lbx
