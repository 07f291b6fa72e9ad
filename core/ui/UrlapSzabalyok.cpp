#include "core/ui/UrlapSzabalyok.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QWheelEvent>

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
            case QEvent::Wheel:
                return gorgetes(w, static_cast<QWheelEvent*>(e));
            case QEvent::KeyPress:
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
    FokuszLepes(honnan, !(k->modifiers() & Qt::ShiftModifier));
    return true;
}

void dialogusMeretezes(QDialog* d) {
    QFont cimBetu = QApplication::font("QMdiSubWindowTitleBar");
    cimBetu.setBold(true);
    // Room for the window's icon and its buttons beside the title.
    const int cim = QFontMetrics(cimBetu).horizontalAdvance(d->windowTitle()) + DIALOGUS_CIM_KERET;
    const QSize kell = d->sizeHint().expandedTo(QSize(cim, 0));
    const QSize uj = d->size().expandedTo(kell).boundedTo(d->maximumSize());
    if (uj != d->size()) d->resize(uj);
}

void urlapSzabalyokTelepitese() {
    static Szabalyok* telepitett = nullptr;
    if (telepitett || !qApp) return;
    telepitett = new Szabalyok(qApp);
    qApp->installEventFilter(telepitett);
}

}  // namespace lbx
