// The print preview on the smallest screen a clerk may have: its buttons,
// the page-size field and the labels of its lower rows each show whole at
// their own size, none covers another and all lie inside the window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/print/Nyconf.h"
#include "core/print/NyomtatFajl.h"
#include "core/ui/NyomtForm.h"
#include "platform/ui/QtUi.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// The preview runs modally while the second function measures its widgets. Faults are gathered as
// text in hibak and judged by one expectation after the form closes, so a single run names them
// all.
TEST_F(AdatTeszt, ThePreviewsButtonsShowWholeSideBySide) {
    cegEv();
    NYCONFnullazas();
    writeFile(NyomtatFile.path(), "Lista\r\n\x0c");
    TNyomt f;
    std::vector<std::string> hibak;
    modalFuttatas(
        [&] { return f.exec(); },
        [&] {
            std::vector<QWidget*> elemek;
            // Direct children only: their geometry is in the form's own coordinates, so it can be
            // compared with f.rect() and with each other.
            for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible() && (qobject_cast<QPushButton*>(w) ||
                                       qobject_cast<QCheckBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                                       qobject_cast<QLabel*>(w) || qobject_cast<QProgressBar*>(w)))
                    elemek.push_back(w);
            auto nev = [](QWidget* w) {
                const QVariant t = w->property("text");
                return std::string(w->metaObject()->className()) + " \"" + ss(t.toString()) + "\"";
            };
            for (QWidget* w : elemek) {
                if (!f.rect().contains(w->geometry()))
                    hibak.push_back(nev(w) + " outside the window");
                // The size hint of a button or check box grows with its caption, so a smaller
                // width would cut the text.
                if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w))
                    if (w->width() < w->sizeHint().width())
                        hibak.push_back(nev(w) + " narrower than its text");
            }
            // Starting j at i + 1 takes each pair once and no widget against itself. Touching
            // edges pass: a widget at x 0 and 80 wide ends at pixel 79, clear of a neighbour at
            // 80.
            for (std::size_t i = 0; i < elemek.size(); ++i)
                for (std::size_t j = i + 1; j < elemek.size(); ++j)
                    if (elemek[i]->geometry().intersects(elemek[j]->geometry()))
                        hibak.push_back(nev(elemek[i]) + " covers " + nev(elemek[j]));
            // f outlives its closing, so its size can still be read for the failure message.
            f.BezarasGomb->click();
        });
    std::string l;
    for (const std::string& h : hibak) l += "\n  " + h;
    EXPECT_TRUE(hibak.empty()) << "at " << f.width() << "x" << f.height() << ":" << l;
}

}  // namespace
}  // namespace lbx::test
