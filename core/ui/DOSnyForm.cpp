/*
 * Gathers the raw printing choices and starts the job. A click on the print button packs the
 * controls and the preview's page choice into one settings value, runs NyersNyomtatas with it and,
 * when that returns true, hands the job to the preview's own printing. The preview is both the Qt
 * parent and a source of settings, so it must not be null.
 */
#include "core/ui/DOSnyForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/ui/NyomtForm.h"

TDOSnyForm* DOSnyForm = nullptr;

TDOSnyForm::TDOSnyForm(TNyomt* elonezet) : QDialog(elonezet), elonezet_(elonezet) {
    setWindowTitle(QStringLiteral("DOS nyomtatás"));
    RBhp = new QRadioButton(QStringLiteral("HP kompatibilis"), this);
    RBepson = new QRadioButton(QStringLiteral("EPSON kompatibilis"), this);
    RBhp->setChecked(true);
    CBport = new QComboBox(this);
    CBport->addItems({QStringLiteral("Nyomtatás közvetlenül LPT1-re"),
                      QStringLiteral("Nyomtatás közvetlenül LPT2-re"),
                      QStringLiteral("Nyomtatás Windows driver-rel")});
    CBdosKar = new QCheckBox(QStringLiteral("Ékezetes betűk átalakítása 437 kódlapra"), this);
    NyomtatGomb = new QPushButton(QStringLiteral("&Nyomtat"), this);
    MegseGomb = new QPushButton(QStringLiteral("&Mégse"), this);
    // QDialog makes its push buttons auto-default; left so, Enter in the dialog could start
    // printing by itself.
    NyomtatGomb->setAutoDefault(false);
    MegseGomb->setAutoDefault(false);
    StaticText1 = new QLabel(QStringLiteral("Feldolgozás"), this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);

    auto* racs = new QGridLayout(this);
    racs->addWidget(RBhp, 0, 0);
    racs->addWidget(RBepson, 0, 1);
    racs->addWidget(CBport, 1, 0, 1, 2);
    racs->addWidget(CBdosKar, 2, 0, 1, 2);
    racs->addWidget(StaticText1, 3, 0);
    racs->addWidget(ProgressBar1, 3, 1);
    racs->addWidget(NyomtatGomb, 4, 0);
    racs->addWidget(MegseGomb, 4, 1);

    connect(NyomtatGomb, &QPushButton::clicked, this, [this] { NyomtatGombClick(); });
    connect(MegseGomb, &QPushButton::clicked, this, &QDialog::reject);
    // The global names the first dialog alive; a later one leaves it alone, and the destructor
    // clears it only for the dialog it names.
    if (!DOSnyForm) DOSnyForm = this;
}

TDOSnyForm::~TDOSnyForm() {
    if (DOSnyForm == this) DOSnyForm = nullptr;
}

void TDOSnyForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// Each show puts the port back to LPT1, while the printer family and the code page box keep their
// last state.
void TDOSnyForm::FormActivate() { CBport->setCurrentIndex(0); }

lbx::NyersBeallitas TDOSnyForm::beallitas() const {
    lbx::NyersBeallitas b;
    b.hp = RBhp->isChecked();
    // The port is the bare row number: 0 for LPT1, 1 for LPT2, 2 for the Windows driver.
    // Reordering the list changes what is printed to.
    b.port = CBport->currentIndex();
    b.cp437 = CBdosKar->isChecked();
    b.egyOldal = elonezet_->EgyOldal->isChecked();
    b.oldal = elonezet_->oldal();
    return b;
}

void TDOSnyForm::NyomtatGombClick() {
    const bool windows = lbx::NyersNyomtatas(beallitas(), [this](std::size_t pos, std::size_t db) {
        // The range goes first, because QProgressBar ignores a value outside its range.
        ProgressBar1->setRange(0, static_cast<int>(db));
        ProgressBar1->setValue(static_cast<int>(pos));
    });
    if (windows) elonezet_->NyomtatasBeallitassal();
    accept();
}
