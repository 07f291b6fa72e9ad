// The deletion's confirmation form offscreen: it opens with the box ticked;
// "Rendben" hands back the box, "Mégse" and Esc hand back False.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "payroll/ui/storing/HMIDtorlesForm.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

using HMIDtorlesFormTeszt = AdatTeszt;

TEST_F(HMIDtorlesFormTeszt, OkIsTheBoxAfterRendbenAndFalseOtherwise) {
    THMIDtorlesForm f;
    struct Eset {
        bool kipipalva;
        int mod;  // 0 Rendben, 1 Mégse, 2 Esc
        bool ok;
    };
    for (const Eset e :
         {Eset{true, 0, true}, Eset{false, 0, false}, Eset{true, 1, false}, Eset{true, 2, false}}) {
        f.ok = true;
        f.CBmunkaidotIs->setChecked(false);
        modalFuttatas([&] { return f.exec(); },
                      [&] {
                          EXPECT_TRUE(f.CBmunkaidotIs->isChecked());
                          EXPECT_TRUE(f.CBmunkaidotIs->hasFocus());
                          f.CBmunkaidotIs->setChecked(e.kipipalva);
                          if (e.mod == 0) f.RendbenGomb->click();
                          if (e.mod == 1) f.MegseGomb->click();
                          if (e.mod == 2) billentyu(f.CBmunkaidotIs, Qt::Key_Escape);
                      });
        EXPECT_EQ(f.ok, e.ok) << e.mod;
    }
}

}  // namespace
}  // namespace lbx::test
