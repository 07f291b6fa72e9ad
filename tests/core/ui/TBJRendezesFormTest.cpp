// The sort-order dialog: what each showing starts from, and that "Rendben"
// hands the chosen order and month to the sort.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/records/Berrekordok.h"
#include "core/ui/TBJRendezesForm.h"
#include "platform/Paths.h"
#include "tests/support/TestKornyezet.h"
#include "tests/support/ui/Modal.h"

using namespace lbx;

namespace {

class BJRendezesDialog : public test::AdatTeszt {
  protected:
    void SetUp() override {
        AdatTeszt::SetUp();
        cegEv();
        RecordFile f(sizeof(BJtype));
        f.assign(szintUtvonal(Szint::Y, "BERJ06.DTA"));
        f.replaceAll(nullptr, 0);
        for (Integer ssz : {3, 1, 2}) {
            BJtype b{};
            b.ssz = ssz;
            f.append(&b);
        }
        f.close();
        elotte = test::readFile(szintUtvonal(Szint::Y, "BERJ06.DTA"));
    }
    std::vector<Integer> sszek() {
        RecordFile f(sizeof(BJtype));
        f.assign(szintUtvonal(Szint::Y, "BERJ06.DTA"));
        EXPECT_EQ(f.tryOpen(), lbx::IOEredmeny::Rendben);
        std::vector<Integer> v;
        for (const BJtype& b : f.readAll<BJtype>()) v.push_back(b.ssz);
        return v;
    }
    std::string elotte;
};

}  // namespace

TEST_F(BJRendezesDialog, EveryShowingStartsFromNoSortAndRendbenSortsTheChosenMonth) {
    TBJRendezesForm form;
    form.honap = 6;
    form.show();
    EXPECT_TRUE(form.RBnemRendez->isChecked());
    EXPECT_EQ(form.AllapotLabel->text(), QStringLiteral("Válasszon!"));
    EXPECT_EQ(form.focusWidget(), form.RendbenGomb);

    form.RendbenGomb->click();  // "Ne rendezze az adatokat"
    EXPECT_EQ(test::readFile(szintUtvonal(Szint::Y, "BERJ06.DTA")), elotte);
    EXPECT_EQ(findPath(BERJfile.path()), findPath(szintUtvonal(Szint::Y, "BERJ06.DTA")));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());

    form.show();
    form.RBsorszam->setChecked(true);
    form.hide();
    form.show();
    EXPECT_TRUE(form.RBnemRendez->isChecked());
    form.RBsorszam->setChecked(true);
    form.RendbenGomb->click();
    EXPECT_EQ(sszek(), (std::vector<Integer>{1, 2, 3}));
}

// Enter goes from the choice to "Rendben", which then shows the focus, and
// the next Enter presses it.
TEST_F(BJRendezesDialog, EnterGoesFromTheChoiceToRendbenAndTheNextEnterPressesIt) {
    TBJRendezesForm form;
    form.honap = 6;
    const int r = test::modalFuttatas([&] { return form.exec(); },
                                      [&] {
                                          form.RBsorszam->setFocus();
                                          QTest::keyClick(form.RBsorszam, Qt::Key_Space);
                                          test::billentyu(form.RBsorszam, Qt::Key_Return);
                                          EXPECT_EQ(QApplication::focusWidget(), form.RendbenGomb);
                                          test::billentyu(form.RendbenGomb, Qt::Key_Return);
                                      });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(sszek(), (std::vector<Integer>{1, 2, 3}));
}
