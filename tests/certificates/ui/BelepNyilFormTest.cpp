// The entry papers form offscreen: the defaults of every showing with the
// copy rule, nothing ticked, and the ticked relationships printed with the
// list reloaded (ticks lost) at the next showing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "certificates/ui/entry/BelepNyilForm.h"
#include "certificates/ui/entry/BelepNyilUrlapok.h"
#include "platform/Codepage.h"
#include "platform/ScriptedUi.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/certificates/KilepoEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// The form is opened by its registered name and runs modally, so the checks sit in a callback that
// works on the active dialog and ends by clicking MegseGomb to close it. The records are written
// before any showing, because the form fills its list from the files.
class BelepNyilFormTeszt : public KilepoTeszt {
  protected:
    QWidget szulo;
    void SetUp() override {
        KilepoTeszt::SetUp();
        ev.jogviszonyok.pop_back();  // no relationship without an employee
        iras();
        belepNyilUrlapokRegisztralasa(&szulo);
    }
    // Gives null when no modal window is active or it is of another class, so callers assert on it
    // before touching any field.
    static TBelepNyilForm* dialogus() {
        return qobject_cast<TBelepNyilForm*>(QApplication::activeModalWidget());
    }
    static int megnyitas() { return UrlapMegnyitas("TBelepNyilForm").megnyilt ? 1 : 0; }
};

TEST_F(BelepNyilFormTeszt, ShowingSetsTheDefaultsAndNothingTickedAsksForARelationship) {
    ui->expectMessage("Először válasszon jogviszonyt!");
    modalFuttatas(megnyitas, [this] {
        auto* f = dialogus();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->ENev->text(), QStringLiteral("Jelölje ki a kívánt dolgozókat!"));
        EXPECT_EQ(f->Ekelt->text(), QStringLiteral("2025.06.10"));
        EXPECT_TRUE(f->CBgdprKonyv->isChecked());
        EXPECT_EQ(f->JVlista->count(), 5);
        EXPECT_EQ(f->JVlabel->text(), QStringLiteral("0/5 tétel"));
        EXPECT_EQ(f->jvpozi, -1);
        // Rows count from 0 and the label from 1, so row 2 reads "3/5".
        f->JVlista->setCurrentRow(2);
        EXPECT_EQ(f->jvpozi, 2);
        EXPECT_EQ(f->JVlabel->text(), QStringLiteral("3/5 tétel"));
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("2"));
        // While Edit1 is not zero these fields repeat its value and are locked. Setting Edit1 to 0
        // below releases Edit2 for a number of its own.
        for (QLineEdit* e : {f->Edit2, f->Edit7, f->Edit14}) {
            EXPECT_EQ(e->text(), QStringLiteral("2"));
            EXPECT_FALSE(e->isEnabled());
        }
        EXPECT_EQ(f->Edit13->text(), QStringLiteral("0"));
        f->Edit1->setText(QStringLiteral("0"));
        EXPECT_TRUE(f->Edit2->isEnabled());
        EXPECT_EQ(f->Edit9->text(), QStringLiteral("0"));
        // Row 2 is current but not ticked. The current row does not count as a choice here, so the
        // scripted message appears and nothing is printed.
        f->RendbenGomb->click();
        EXPECT_EQ(elonezetek(), 0);
        f->MegseGomb->click();
    });
    EXPECT_TRUE(ui->done()) << ui->report();
}

TEST_F(BelepNyilFormTeszt, TickedRelationshipsPrintAndTheNextShowingLosesTheTicks) {
    modalFuttatas(megnyitas, [this] {
        auto* f = dialogus();
        ASSERT_NE(f, nullptr);
        // Edit1 has to become 0 first, as Edit2 is locked until then. The 1 in Edit2 matches the
        // single occurrence of the cost statement's text expected below.
        f->Edit1->setText(QStringLiteral("0"));
        f->Edit2->setText(QStringLiteral("1"));
        f->JVlista->item(4)->setCheckState(Qt::Checked);
        f->RendbenGomb->click();
        EXPECT_EQ(elonezetek(), 1);
        EXPECT_EQ(f->ENev->text(), QStringLiteral("Jelölje ki a kívánt dolgozókat!"));
        const std::string u = toUtf8(nyomtatas());
        EXPECT_EQ(elofordulas(u, "figyelembe vehető költségekről"), 1u);
        EXPECT_NE(u.find("Fekete Ede"), std::string::npos);
        // Both buttons are checked through ertekek(), which gives the ticked rows as zero-based
        // indexes.
        f->MindenGomb->click();
        EXPECT_EQ(f->ertekek().jeloltek, (std::vector<int>{0, 1, 2, 3, 4}));
        f->SenkitGomb->click();
        EXPECT_TRUE(f->ertekek().jeloltek.empty());
        // Leaves a tick behind on closing, so the empty selection at the next showing proves that
        // the list was reloaded.
        f->JVlista->item(2)->setCheckState(Qt::Checked);
        f->MegseGomb->click();
    });
    // The second showing must also bring back the default 2 in Edit1, which was left at 0, and a
    // jvpozi of -1.
    modalFuttatas(megnyitas, [] {
        auto* f = dialogus();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->ertekek().jeloltek.empty());
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("2"));
        EXPECT_EQ(f->jvpozi, -1);
        f->MegseGomb->click();
    });
}

}  // namespace
}  // namespace lbx::test
