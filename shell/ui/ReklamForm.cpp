/*
 * Builds a window with a version line and three centred contact labels and fills them on each
 * showing, not at construction. The version text is derived from the program file's date. The
 * button closes the window through reject, so leaving it that way gives the result Rejected.
 */
#include "shell/ui/ReklamForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"
#include "shell/info/Informacio.h"

TReklamForm::TReklamForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Elérhetőségeink, céginformáció"));
    auto* l = new QVBoxLayout(this);
    auto* verzio = new QHBoxLayout;
    verzio->addStretch();
    verzio->addWidget(new QLabel(QStringLiteral("Program verzió:"), this));
    ProgVerLabel = new QLabel(this);
    verzio->addWidget(ProgVerLabel);
    verzio->addStretch();
    l->addLayout(verzio);
    for (int i = 0; i < 3; ++i) {
        auto* lb = new QLabel(this);
        lb->setAlignment(Qt::AlignHCenter);
        elerhetosegek_ << lb;
        l->addWidget(lb);
    }
    KilepesGomb = new QPushButton(QStringLiteral("Kilépés az ablakból"), this);
    l->addWidget(KilepesGomb, 0, Qt::AlignHCenter);
    connect(KilepesGomb, &QPushButton::clicked, this, &QDialog::reject);
}

void TReklamForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TReklamForm::FormActivate() {
    ProgVerLabel->setText(lbx::qs(lbx::ProgramVerzioSzoveg(lbx::ProgramFajlDatuma())));
    std::vector<std::string> sorok = lbx::ForgalmazoElerhetosegek();
    // The number of labels is fixed: with two contact lines the third label is emptied, and a
    // fourth line would not be shown.
    for (int i = 0; i < elerhetosegek_.size(); ++i)
        elerhetosegek_[i]->setText(i < static_cast<int>(sorok.size()) ? lbx::qs(sorok[i])
                                                                      : QString());
}
