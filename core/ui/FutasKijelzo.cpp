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

}  // namespace

void futasKijelzes() {
    if (utolsoFestes.isValid() && utolsoFestes.elapsed() < FUTAS_FRISSITES_MS) return;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    utolsoFestes.start();
}

FutasLista::FutasLista(QListWidget* lista) : lista_(lista), egyforma_(lista->uniformItemSizes()) {
    lista->setUniformItemSizes(true);
}

FutasLista::~FutasLista() {
    if (!lista_ || egyforma_) return;
    lista_->setUniformItemSizes(false);
    lista_->doItemsLayout();
}

void FutasLista::sor(int sor, const QString& szoveg) {
    if (QListWidgetItem* i = lista_ ? lista_->item(sor) : nullptr) {
        i->setText(szoveg);
        lista_->setCurrentRow(sor);
    }
    futasKijelzes();
}

}  // namespace lbx
