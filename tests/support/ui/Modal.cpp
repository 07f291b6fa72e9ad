#include "tests/support/ui/Modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace lbx::test {

namespace {

int kezeloHibakAtengedve_ = 0;

void bezarMindent() {
    for (int i = 0; i < 20; ++i) {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        w->close();
    }
}

}  // namespace

int modalFuttatas(const std::function<int()>& megnyitas, const std::function<void()>& lepesek,
                  int idokorlatMs) {
    bool lejart = false;
    QTimer orszem;
    orszem.setSingleShot(true);
    QObject::connect(&orszem, &QTimer::timeout, [&] {
        lejart = true;
        bezarMindent();
    });
    orszem.start(idokorlatMs);
    kovetkezoModal(lepesek);
    int eredmeny = megnyitas();
    orszem.stop();
    EXPECT_FALSE(lejart) << "a modal dialog was still open at the time limit";
    return eredmeny;
}

void kovetkezoModal(const std::function<void()>& lepesek) {
    auto probak = std::make_shared<int>(0);
    auto* idozito = new QTimer;
    idozito->setInterval(5);
    QWidget* most = QApplication::activeModalWidget();
    QObject::connect(idozito, &QTimer::timeout, [idozito, probak, most, lepesek] {
        QWidget* w = QApplication::activeModalWidget();
        // Wait until the dialog is also the active window (focus lives there).
        if (w && w != most && w->isVisible() && QApplication::activeWindow() != w &&
            *probak < 200) {
            w->activateWindow();
            ++*probak;
        } else if (w && w != most && w->isVisible()) {
            idozito->stop();
            idozito->deleteLater();
            lepesek();
        } else if (++*probak > 400) {
            idozito->stop();
            idozito->deleteLater();
            ADD_FAILURE() << "no modal dialog opened";
        }
    });
    idozito->start();
}

void ablakKattintas(QWidget* w) {
    QWidget* ablak = w->window();
    QWindow* kep = ablak->windowHandle();
    // The offscreen platform may not have taken over a resize of the form
    // made while it was being shown.
    if (kep->size() != ablak->size()) {
        kep->resize(ablak->size());
        QCoreApplication::processEvents();
    }
    QTest::mouseClick(kep, Qt::LeftButton, Qt::NoModifier, w->mapTo(ablak, w->rect().center()));
}

KezeloHibakAtengedese::KezeloHibakAtengedese() { ++kezeloHibakAtengedve_; }
KezeloHibakAtengedese::~KezeloHibakAtengedese() { --kezeloHibakAtengedve_; }
bool kezeloHibakAtengedve() { return kezeloHibakAtengedve_ > 0; }

void gepeles(QWidget* w, const char* utf8) {
    for (QChar c : QString::fromUtf8(utf8)) {
        QKeyEvent le(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent fel(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &le);
        QApplication::sendEvent(w, &fel);
    }
}

void billentyu(QWidget* w, int key, bool shift) {
    Qt::KeyboardModifiers m = shift ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent le(QEvent::KeyPress, key, m);
    QKeyEvent fel(QEvent::KeyRelease, key, m);
    QApplication::sendEvent(w, &le);
    QApplication::sendEvent(w, &fel);
}

void ablakBillentyu(QWidget* w, Qt::Key key, Qt::KeyboardModifiers m) {
    QTest::keyClick(w->window()->windowHandle(), key, m);
}

}  // namespace lbx::test
