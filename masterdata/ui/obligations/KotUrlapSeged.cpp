#include "masterdata/ui/obligations/KotUrlapSeged.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/ui/SzamMezok.h"
#include "platform/UpperCase.h"

namespace lbx {

QLineEdit* szovegMezo(QWidget* szulo, int hossz) {
    auto* e = new QLineEdit(szulo);
    e->setMaxLength(hossz);
    return e;
}

QLineEdit* maszkosMezo(QWidget* szulo, const QString& maszk) {
    auto* e = new QLineEdit(szulo);
    e->setInputMask(maszk);
    return e;
}

void nagybetus(QLineEdit* e) {
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& s) {
        const QString nagy = QString::fromStdString(upperCase(s.toStdString()));
        if (nagy == s) return;
        const int poz = e->cursorPosition();
        e->setText(nagy);
        e->setCursorPosition(poz);
    });
}

QComboBox* lista(QWidget* szulo, const char* const* elemek, int db) {
    auto* c = new QComboBox(szulo);
    for (int i = 0; i < db; ++i) c->addItem(QString::fromUtf8(elemek[i]));
    return c;
}

QFont listaBetu() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setStyleHint(QFont::Courier);
    return f;
}

namespace {
void feliratAlatt(QGridLayout* g, int sor, int oszlop, const QString& felirat, QWidget* mezo,
                  int szelesseg) {
    auto* l = new QLabel(felirat, g->parentWidget());
    l->setBuddy(mezo);
    g->addWidget(l, sor, oszlop, 1, szelesseg);
    g->addWidget(mezo, sor + 1, oszlop, 1, szelesseg);
}
}  // namespace

void cimkevel(QGridLayout* g, int sor, int oszlop, const char* felirat, QWidget* mezo,
              int szelesseg) {
    feliratAlatt(g, sor, oszlop, QString::fromUtf8(felirat), mezo, szelesseg);
}

void cimkevel(QGridLayout* g, int sor, int oszlop, QLineEdit* szamMezo, int szelesseg) {
    feliratAlatt(g, sor, oszlop, szamFelirat(szamMezo), szamMezo, szelesseg);
}

}  // namespace lbx
