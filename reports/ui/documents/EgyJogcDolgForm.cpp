#include "reports/ui/documents/EgyJogcDolgForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ui/Gomb.h"
#include "core/ui/Vezerlok.h"
#include "reports/ui/documents/Elrendezes.h"

TEgyJogcDolgForm::TEgyJogcDolgForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Egy jogcím dolgozókra"));
    StaticText1 = new QLabel(QStringLiteral("Jogcím kód"), this);
    Ejkod = lbx::szovegMezo(this, 8, true);
    StaticText2 = new QLabel(QStringLiteral("Irányítószám"), this);
    Eirsz = lbx::szovegMezo(this, 4, true);
    RendbenGomb = lbx::Gomb("Rendben", this);
    MegseGomb = lbx::Gomb("Mégse", this);

    lbx::parameterElrendezes(this, {{StaticText1, Ejkod}, {StaticText2, Eirsz}}, RendbenGomb,
                             MegseGomb);
    setMinimumWidth(280);
}
