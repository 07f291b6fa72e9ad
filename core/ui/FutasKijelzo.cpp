#include "core/ui/FutasKijelzo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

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

FutasLista::FutasLista(QListWidget* lista) : lista_(lista), egyforma_(lista->uniformItemSizes()) {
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
