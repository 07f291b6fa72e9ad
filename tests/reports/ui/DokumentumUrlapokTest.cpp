// The dialogs of the yearly documents offscreen: the one-pay-item dialog's
// upper-case fields and their limits, the report it hands them to in the
// host, and the training dialog that empties and focuses its postal code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <map>
#include <string>
#include <vector>

#include "core/files/Globalis.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/print/NyomtatFajl.h"
#include "platform/Codepage.h"
#include "reports/documents/JogcimDolgozokra.h"
#include "reports/ui/documents/DokumentumUrlapok.h"
#include "reports/ui/documents/EgyJogcDolgForm.h"
#include "reports/ui/documents/SzakkForm.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "shell/registry/UrlapNyitok.h"
#include "tests/support/RiportEv.h"
#include "tests/support/ui/Modal.h"

namespace lbx::test {
namespace {

// Registers the document dialogs together with the host window that runs their reports. The host
// is a child of szulo, which deletes it, so the raw pointer needs no clean-up. The tests look at a
// dialog's answer and at the host's report separately, passing the values to the report by hand.
class DokumentumUrlapokTeszt : public RiportTeszt {
  protected:
    QWidget szulo;
    TNyomtatasok* host = nullptr;
    void SetUp() override {
        RiportTeszt::SetUp();
        host = new TNyomtatasok(&szulo);
        dokumentumUrlapokRegisztralasa(&szulo, host);
    }
    template <class T>
    static T* dialogus() {
        return qobject_cast<T*>(QApplication::activeModalWidget());
    }
};

// Goes through the whole chain: limits of the fields, answer after Rendben, report in the host,
// answer after Megse.
TEST_F(DokumentumUrlapokTeszt, OnePayItemDialogHandsItsUpperCaseTextsToTheReport) {
    UrlapValasz v;
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas("TEgyJogcDolgForm");
            return 0;
        },
        [&] {
            auto* d = dialogus<TEgyJogcDolgForm>();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Egy jogcím dolgozókra"));
            // Nine typed characters end as the eight of "AB1101XY", and five as the four of
            // "H123": the text is turned to upper case and what exceeds the limit is dropped.
            gepeles(d->Ejkod, "ab1101xyz");
            gepeles(d->Eirsz, "h1234");
            EXPECT_EQ(d->Ejkod->text(), QStringLiteral("AB1101XY"));
            EXPECT_EQ(d->Eirsz->text(), QStringLiteral("H123"));
            d->Ejkod->setText(QStringLiteral("1101"));
            d->Eirsz->clear();
            d->RendbenGomb->click();
        });
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.mezok.at("Ejkod"), "1101");
    // An emptied field is still handed over as an empty text; at() would throw if the key were
    // left out.
    EXPECT_EQ(v.mezok.at("Eirsz"), "");

    // The data are written only now, since the dialog steps above do not print; the report below
    // needs them.
    iras();
    ev.masolatIras();
    bool lathato = false;
    // Visibility is noted during the preview because the host is hidden again by the time the
    // opening call returns.
    setNyomtMegmutato([&] { lathato = host->isVisible(); });
    // Needs no modalFuttatas: the report runs through and returns without waiting for a button.
    const UrlapValasz r =
        UrlapMegnyitas("TNyomtatasok.JogcimDolgozokra", {{"Ejkod", "1101"}, {"Eirsz", "2000"}});
    EXPECT_TRUE(r.megnyilt);
    EXPECT_TRUE(lathato);
    EXPECT_FALSE(host->isVisible());
    const std::string k = readFile(NyomtatFile.path());
    // Here the expected text is converted to the coding of the print file, instead of converting
    // the file to UTF-8.
    EXPECT_NE(k.find(fromUtf8("  Jogcím: 1101     Alapbér")), std::string::npos);
    EXPECT_NE(k.find(fromUtf8("\"2000\" irányítószámra.")), std::string::npos);
    EXPECT_TRUE(ui->done()) << ui->report();

    // v still holds the earlier confirmed answer, so the false below can only come from this
    // cancelled showing.
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas("TEgyJogcDolgForm");
            return 0;
        },
        [&] { dialogus<TEgyJogcDolgForm>()->MegseGomb->click(); });
    EXPECT_FALSE(v.ok);
}

TEST_F(DokumentumUrlapokTeszt, OnePayItemDialogStartsEmptyAndTakesACodeFromTheListOnlyOnOk) {
    bool valasztott = false;
    std::vector<std::map<std::string, std::string>> kerdesek;
    // Answers for the pay-item list under its registered name. It keeps the fields of each request
    // and reads valasztott by reference, so the steps below can switch between a cancelled and a
    // confirmed choice.
    urlapNyitoRegisztralas("TJRform", [&](const UrlapKeres& k) {
        kerdesek.push_back(k.mezok);
        EXPECT_EQ(JVrek.ssz, 0);
        UrlapValasz v;
        v.megnyilt = true;
        v.ok = valasztott;
        // The code is padded with blanks to eight characters; the field must show just "1181".
        if (valasztott) JRrek.kod.set("1181    ");
        return v;
    });
    // A non-zero value beforehand, so that the check for 0 inside the opener proves the dialog
    // clears it before asking.
    JVrek.ssz = 7;
    UrlapValasz v;
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas("TEgyJogcDolgForm");
            return 0;
        },
        [&] {
            auto* d = dialogus<TEgyJogcDolgForm>();
            EXPECT_TRUE(d->Ejkod->hasFocus());
            d->Ejkod->setText(QStringLiteral("1101"));
            d->Eirsz->setText(QStringLiteral("2000"));
            // The first F1 gets a cancelled answer and must leave "1101" alone. The second, after
            // the flag is turned, replaces it with "1181".
            billentyu(d->Ejkod, Qt::Key_F1);
            EXPECT_EQ(d->Ejkod->text(), QStringLiteral("1101"));
            valasztott = true;
            billentyu(d->Ejkod, Qt::Key_F1);
            EXPECT_EQ(d->Ejkod->text(), QStringLiteral("1181"));
            d->RendbenGomb->click();
        });
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(v.mezok.at("Ejkod"), "1181");
    // An ASSERT, because the next line indexes the first request.
    ASSERT_EQ(kerdesek.size(), 2u);
    EXPECT_EQ(kerdesek[0], (std::map<std::string, std::string>{{"ok", "0"}, {"melyiket", "1"}}));

    // The previous showing was confirmed with both fields filled, so empty fields here mean that
    // they are cleared on opening.
    modalFuttatas(
        [&] {
            v = UrlapMegnyitas("TEgyJogcDolgForm");
            return 0;
        },
        [&] {
            auto* d = dialogus<TEgyJogcDolgForm>();
            EXPECT_TRUE(d->Ejkod->text().isEmpty());
            EXPECT_TRUE(d->Eirsz->text().isEmpty());
            EXPECT_TRUE(d->Ejkod->hasFocus());
            d->MegseGomb->click();
        });
    EXPECT_FALSE(v.ok);
}

TEST_F(DokumentumUrlapokTeszt, TrainingDialogEmptiesAndFocusesThePostalCode) {
    // What the first round types, "1111" and "A1", must be gone in the second. The answer is
    // declared inside the loop so that ok cannot be carried over from the round before.
    for (int kor = 0; kor < 2; ++kor) {
        UrlapValasz v;
        modalFuttatas(
            [&] {
                v = UrlapMegnyitas("TSzakkForm");
                return 0;
            },
            [&] {
                auto* d = dialogus<TSzakkForm>();
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Szakképzési hj."));
                EXPECT_TRUE(d->EIrsz->text().isEmpty());
                EXPECT_TRUE(d->EMSZ->text().isEmpty());
                EXPECT_TRUE(d->EIrsz->hasFocus());
                EXPECT_EQ(d->EIrsz->maxLength(), 4);
                EXPECT_EQ(d->EMSZ->maxLength(), 4);
                d->EIrsz->setText(QStringLiteral("1111"));
                d->EMSZ->setText(QStringLiteral("A1"));
                d->RendbenGomb->click();
            });
        EXPECT_TRUE(v.ok);
    }
}

}  // namespace
}  // namespace lbx::test
