#include "core/ui/ListaKeresoBillentyu.h"

#include <QKeyEvent>
#include <QListWidget>
#include <string>
#include <vector>

#include "core/ui/EnterLepteto.h"
#include "core/ui/ListaBillentyuk.h"
#include "platform/ui/QtUi.h"

namespace lbx {

KeresoBillentyu ListaKeresoBillentyu(QListWidget* lista, TipusKereses& kereso, QKeyEvent* k,
                                     int& ugras) {
    ugras = -1;
    std::vector<std::string> sorok;
    for (int i = 0; i < lista->count(); ++i) sorok.push_back(ss(lista->item(i)->text()));
    const int kijelolt =
        lista->currentItem() && lista->currentItem()->isSelected() ? lista->currentRow() : -1;
    if (k->key() == Qt::Key_Escape) {
        if (!kereso.aktiv()) return KeresoBillentyu::Esc;
        kereso.torles();
        return KeresoBillentyu::Kereses;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if (!kereso.aktiv()) return KeresoBillentyu::Enter;
        const int uj = ListaEnter(kereso, sorok, kijelolt);
        if (uj >= 0) lista->setCurrentRow(uj);
        return KeresoBillentyu::Kereses;
    }
    // A key with Alt or Ctrl is a shortcut (an enabled button's Alt+letter
    // has pressed it before the list sees the key), never a character of the
    // search.
    if (gyorsBillentyu(k)) return KeresoBillentyu::Egyeb;
    // Space ticks the line of a check list (the list's own key).
    if (k->key() == Qt::Key_Space && jeloloListaSor(lista)) return KeresoBillentyu::Egyeb;
    const std::string szoveg = ss(k->text());
    if (!Nyomtathato(szoveg)) return KeresoBillentyu::Egyeb;
    ugras = ListaKarakter(kereso, sorok, kijelolt, szoveg);
    if (ugras >= 0) lista->setCurrentRow(ugras);
    return KeresoBillentyu::Karakter;
}

}  // namespace lbx
