#include "masterdata/ui/accounts/SzamlaMezok.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include "platform/ui/QtUi.h"

namespace lbx {
namespace {

class KilepesFigyelo : public QObject {
  public:
    KilepesFigyelo(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) {
        w->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) {
            auto r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) f_();
        }
        return QObject::eventFilter(o, e);
    }

  private:
    std::function<void()> f_;
};

}  // namespace

QLineEdit* maszkosMezo(QWidget* szulo, const char* maszk) {
    auto* e = new QLineEdit(szulo);
    e->setInputMask(QString::fromUtf8(maszk));
    return e;
}

std::string mezoSzoveg(const QLineEdit* e) {
    return ss(e->inputMask().isEmpty() ? e->text() : e->displayText());
}

void mezoBe(QLineEdit* e, const std::string& szoveg) { e->setText(qs(szoveg)); }

void kilepeskor(QWidget* w, std::function<void()> kilepes) {
    new KilepesFigyelo(w, std::move(kilepes));
}

}  // namespace lbx
