#include "core/ui/FutasKijelzo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>

#include "platform/Alaphelyzet.h"

namespace lbx {

namespace {

QElapsedTimer utolsoFestes;  // since a run's changes were last painted; none yet

const AlaphelyzetResz futasKijelzoAlaphelyzet(Reteg::core, "futas kijelzo",
                                              [] { utolsoFestes.invalidate(); });

bool festesEsedekes() {
    return !utolsoFestes.isValid() || utolsoFestes.elapsed() >= FUTAS_FRISSITES_MS;
}

void festes() {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    utolsoFestes.start();
}

}  // namespace

void futasKijelzes() {
    if (festesEsedekes()) festes();
}

FutasGombTartas::FutasGombTartas(QWidget* ablak) {
    if (!ablak) return;
    ablak = ablak->window();
    fokusz_ = QApplication::focusWidget();
    for (QPushButton* g : ablak->findChildren<QPushButton*>()) {
        if (g->window() != ablak || !g->isEnabled()) continue;
        if (g == fokusz_) ablak->setFocus(Qt::OtherFocusReason);  // no other control takes its keys
        g->setEnabled(false);
        gombok_.emplace_back(g);
    }
}

FutasGombTartas::~FutasGombTartas() {
    if (gombok_.empty()) return;
    // The presses held back while the run painted meet the buttons off.
    QApplication::processEvents();
    for (const QPointer<QPushButton>& g : gombok_)
        if (g) g->setEnabled(true);
    if (fokusz_ && fokusz_->isEnabled() && fokusz_->isVisible())
        fokusz_->setFocus(Qt::OtherFocusReason);
}

FutasLista::FutasLista(QListWidget* lista)
    : lista_(lista), egyforma_(lista->uniformItemSizes()), gombok_(lista) {
    lista->setUniformItemSizes(true);
    idozito_.setSingleShot(true);
    idozito_.setInterval(0);
    QObject::connect(&idozito_, &QTimer::timeout, [this] { atvitel(); });
}

FutasLista::~FutasLista() {
    idozito_.stop();
    atvitel();
    if (!lista_ || egyforma_) return;
    lista_->setUniformItemSizes(false);
    lista_->doItemsLayout();
}

void FutasLista::sor(int sor, const QString& szoveg) {
    if (varo_.empty()) idozito_.start();
    varo_.emplace_back(sor, szoveg);
    if (!festesEsedekes()) return;
    atvitel();
    festes();
}

void FutasLista::atvitel() {
    int utolso = -1;
    for (const auto& [sor, szoveg] : varo_) {
        if (QListWidgetItem* i = lista_ ? lista_->item(sor) : nullptr) {
            i->setText(szoveg);
            utolso = sor;
        }
    }
    varo_.clear();
    if (utolso >= 0) lista_->setCurrentRow(utolso);
}

}  // namespace lbx
