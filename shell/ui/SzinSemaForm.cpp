/*
 * Lets the user pick one of three looks, previews a pick at once on the whole application and
 * stores it when confirmed. Beallitas does the switching: it sets the Qt style, then the palette,
 * then the logo's visibility. What it has to remember between calls lies in function statics, not
 * in the dialog, so it can run without a dialog. Opening the dialog applies the stored choice, a
 * radio button applies its own, and cancelling applies the stored one again.
 */
#include "shell/ui/SzinSemaForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

#include "platform/ui/QtUi.h"
#include "shell/info/Informacio.h"

namespace {

// A QPointer turns null when the widget is destroyed, so Beallitas can test it and never touches a
// deleted logo.
QPointer<QWidget>& logo() {
    static QPointer<QWidget> p;
    return p;
}

// Stays empty until Beallitas has applied a valid scheme for the first time.
QString& alkalmazott() {
    static QString s;
    return s;
}

// The look the program started with stands for the system look.
QString& rendszerStilus() {
    static QString s;
    return s;
}

// The palettes below fill this by position, so a change in the order of the fields must be
// repeated in carbon and zafir.
struct Szinek {
    QColor ablak, alap, szoveg, gomb, kiemeles, tiltott;
    QColor cim, kezelo;  // the main window's title and operator name
};

// The title and the operator's name of the main window take the palette's
// link colours, so each scheme gives them a colour readable on its own
// background.
void cimSzinek(QPalette& p, const QColor& cim, const QColor& kezelo) {
    p.setColor(QPalette::Link, cim);
    p.setColor(QPalette::LinkVisited, kezelo);
}

QPalette paletta(const Szinek& sz) {
    QPalette p;
    p.setColor(QPalette::Window, sz.ablak);
    p.setColor(QPalette::WindowText, sz.szoveg);
    p.setColor(QPalette::Base, sz.alap);
    p.setColor(QPalette::AlternateBase, sz.ablak);
    p.setColor(QPalette::ToolTipBase, sz.ablak);
    p.setColor(QPalette::ToolTipText, sz.szoveg);
    p.setColor(QPalette::Text, sz.szoveg);
    p.setColor(QPalette::Button, sz.gomb);
    p.setColor(QPalette::ButtonText, sz.szoveg);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, sz.kiemeles);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, sz.tiltott);
    // The calls above set a role for all colour groups, so the grey for disabled controls has to
    // come after them or it would be overwritten.
    for (QPalette::ColorRole r : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, sz.tiltott);
    cimSzinek(p, sz.cim, sz.kezelo);
    return p;
}

// The dark look and the calm blue look.
QPalette carbon() {
    return paletta({QColor(45, 45, 48), QColor(30, 30, 30), QColor(220, 220, 220),
                    QColor(45, 45, 48), QColor(0, 122, 204), QColor(120, 120, 120),
                    QColor(130, 180, 255), QColor(255, 150, 130)});
}

QPalette zafir() {
    return paletta({QColor(214, 228, 240), QColor(240, 246, 252), QColor(20, 40, 70),
                    QColor(190, 210, 232), QColor(60, 110, 170), QColor(130, 140, 155),
                    QColor(0, 0, 128), QColor(128, 0, 0)});
}

}  // namespace

TSzinSemaForm::TSzinSemaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Színséma választás"));
    Label1 = new QLabel(QStringLiteral("Állítson be egy színsémát!"), this);
    RadioButton1 = new QRadioButton(QStringLiteral("Windows (alapértelmezett)"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("Carbon (sötét)"), this);
    RadioButton3 = new QRadioButton(QStringLiteral("Zafír (szemnyugtató)"), this);
    RadioButton1->setChecked(true);
    RendbenGomb = new QPushButton(QStringLiteral("&Rendben"), this);
    MegseGomb = new QPushButton(QStringLiteral("&Mégse"), this);

    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(RadioButton1);
    l->addWidget(RadioButton2);
    l->addWidget(RadioButton3);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(RendbenGomb);
    gombok->addWidget(MegseGomb);
    l->addLayout(gombok);

    // The clicked signal comes from the user and not from setChecked, so FormActivate can set the
    // buttons without starting a preview.
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { radioClick(0); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { radioClick(1); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { radioClick(2); });
    connect(RendbenGomb, &QPushButton::clicked, this, &TSzinSemaForm::RendbenGombClick);
    connect(MegseGomb, &QPushButton::clicked, this, &TSzinSemaForm::MegseGombClick);
}

void TSzinSemaForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TSzinSemaForm::FormActivate() {
    int tarolt = lbx::SzinSemaOlvasas();
    // A dialog can get another show event while it is open, for example after being minimised. The
    // flag keeps that from replacing a running preview with the stored scheme. A stored value
    // outside 0 to 2 leaves the buttons as they are.
    if (!aktivalva_) {
        if (tarolt == 0)
            RadioButton1->setChecked(true);
        else if (tarolt == 1)
            RadioButton2->setChecked(true);
        else if (tarolt == 2)
            RadioButton3->setChecked(true);
        Beallitas(tarolt);
    }
    aktivalva_ = true;
}

void TSzinSemaForm::radioClick(int v) {
    if (!aktivalva_) return;
    Beallitas(v);
    RendbenGomb->setFocus();
}

int TSzinSemaForm::valasztas() const {
    if (RadioButton2->isChecked()) return 1;
    if (RadioButton3->isChecked()) return 2;
    return 0;
}

void TSzinSemaForm::RendbenGombClick() {
    // The chosen look is already on screen from the preview, so storing the number is enough.
    lbx::SzinSemaMentes(valasztas());
    // Clearing the flag makes the next showing read the stored choice again.
    aktivalva_ = false;
    accept();
}

void TSzinSemaForm::MegseGombClick() { reject(); }

void TSzinSemaForm::reject() {
    // Mégse, Esc and closing the window all undo the preview.
    Beallitas(lbx::SzinSemaOlvasas());
    aktivalva_ = false;
    QDialog::reject();
}

void TSzinSemaForm::Beallitas(int v) {
    const QString nev = lbx::qs(lbx::SzinSemaStilusNev(v));
    if (nev.isEmpty()) return;
    // The name has to be taken before the first setStyle below; later the current style could
    // already be Fusion and the way back to the system look would be lost.
    if (rendszerStilus().isEmpty()) rendszerStilus() = QApplication::style()->name();
    QStyle* stilus = QStyleFactory::create(v == 0 ? rendszerStilus() : QStringLiteral("Fusion"));
    // The factory returns null for a style it does not know; the current style then stays and the
    // palette alone changes. QApplication takes ownership of the new style.
    if (stilus) QApplication::setStyle(stilus);
    // This comes after setStyle because for choice 0 the palette is asked from the style just set.
    // Choice 1 gives Fusion with the dark palette, choice 2 Fusion with the blue one.
    QPalette p = v == 0 ? QApplication::style()->standardPalette() : v == 1 ? carbon() : zafir();
    if (v == 0) cimSzinek(p, QColor(0, 0, 128), QColor(128, 0, 0));
    QApplication::setPalette(p);
    alkalmazott() = nev;
    if (logo()) logo()->setVisible(v != 1);
}

void TSzinSemaForm::setSajatLogo(QWidget* w) { logo() = w; }

QString TSzinSemaForm::alkalmazottStilus() { return alkalmazott(); }
