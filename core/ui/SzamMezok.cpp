// The number fields of the forms and their check when a window stores.
#include "core/ui/SzamMezok.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "core/ui/MezoVezerlok.h"
#include "platform/Ui.h"
#include "platform/ui/QtUi.h"

namespace lbx {

namespace {

// Key of the dynamic property that mentoGomb sets and mentoGombE reads back.
constexpr const char* MENTO_GOMB = "lbxMentoGomb";

// The rule rides on its edit as a child object, so it lives and dies with it.
class SzamSzabalyTarto : public QObject {
  public:
    SzamSzabalyTarto(QLineEdit* e, SzamSzabaly sz) : QObject(e), szabaly(std::move(sz)) {}
    SzamSzabaly szabaly;
};

// Searches the direct children only. dynamic_cast does the test because the holder class has no
// Q_OBJECT for qobject_cast to go by.
SzamSzabalyTarto* tarto(const QLineEdit* e) {
    for (QObject* o : e->children())
        if (auto* t = dynamic_cast<SzamSzabalyTarto*>(o)) return t;
    return nullptr;
}

}  // namespace

QLineEdit* szamMezo(QLineEdit* e, SzamSzabaly sz) {
    // A second call swaps the rule inside the existing holder, so an edit has one holder and
    // pointers given out by szamSzabaly stay valid.
    if (SzamSzabalyTarto* t = tarto(e))
        t->szabaly = std::move(sz);
    else
        new SzamSzabalyTarto(e, std::move(sz));
    return e;
}

QLineEdit* szamMezo(QWidget* szulo, SzamSzabaly sz) {
    return szamMezo(new QLineEdit(szulo), std::move(sz));
}

const SzamSzabaly* szamSzabaly(const QLineEdit* e) {
    const SzamSzabalyTarto* t = tarto(e);
    return t ? &t->szabaly : nullptr;
}

// An edit without a rule is left as it is; no rule is created here.
void szamMezoNev(QLineEdit* e, const std::string& nev) {
    if (SzamSzabalyTarto* t = tarto(e)) t->szabaly.nev = nev;
}

void szamMezoFajta(QLineEdit* e, SzamFajta fajta) {
    if (SzamSzabalyTarto* t = tarto(e)) t->szabaly.fajta = fajta;
}

QString szamFelirat(const QLineEdit* e) {
    const SzamSzabaly* sz = szamSzabaly(e);
    return sz ? qs(sz->nev) : QString();
}

std::string szamMezoHiba(const SzamSzabaly& sz, const std::string& szoveg) {
    return szamHiba(sz.fajta, sz.nev, szoveg, sz.min, sz.max);
}

std::vector<QLineEdit*> szamMezok(const QWidget* ablak) {
    std::vector<QLineEdit*> v;
    // findChildren also reaches into windows nested under `ablak`, and the window() test drops
    // their edits. `ablak` must itself be a window, or nothing matches.
    auto sajat = [ablak](QWidget* w) {
        auto* e = qobject_cast<QLineEdit*>(w);
        return e && e->window() == ablak && szamSzabaly(e) ? e : nullptr;
    };
    // The focus chain is a ring, so the walk ends on coming back to `ablak`.
    for (QWidget* w = ablak->nextInFocusChain(); w && w != ablak; w = w->nextInFocusChain())
        if (QLineEdit* e = sajat(w)) v.push_back(e);
    // Number fields the chain did not reach go to the end, without duplicates.
    for (QLineEdit* e : ablak->findChildren<QLineEdit*>())
        if (sajat(e) && std::find(v.begin(), v.end(), e) == v.end()) v.push_back(e);
    return v;
}

bool szamMezokRendben(const QWidget* ablak) {
    for (QLineEdit* e : szamMezok(ablak)) {
        // isVisibleTo judges the field as if `ablak` were showing, so a field on a hidden panel is
        // skipped.
        if (!e->isEnabled() || e->isReadOnly() || !e->isVisibleTo(ablak)) continue;
        const std::string uzenet = szamMezoHiba(*szamSzabaly(e), ss(e->text()));
        if (uzenet.empty()) continue;
        ui().message(uzenet);
        vezerloFokusz(e);
        return false;
    }
    return true;
}

void mentoGomb(QAbstractButton* gomb, std::function<void()> mentes) {
    gomb->setProperty(MENTO_GOMB, true);
    // The window is looked up at the click, so the button may be placed in it later. Each call
    // adds a connection, so a button given twice runs both actions.
    QObject::connect(gomb, &QAbstractButton::clicked, gomb, [gomb, mentes = std::move(mentes)] {
        if (szamMezokRendben(gomb->window())) mentes();
    });
}

bool mentoGombE(const QAbstractButton* gomb) { return gomb->property(MENTO_GOMB).toBool(); }

}  // namespace lbx
