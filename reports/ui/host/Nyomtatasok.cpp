/*
 * Runs reports behind a small progress window. A registered opener calls futtatas, which shows the
 * window, connects the bar and the label to the running report, and undoes all this when the
 * report ends.
 */
#include "reports/ui/host/Nyomtatasok.h"

#include <QLabel>
#include <QProgressBar>

#include "core/ui/CsikUi.h"
#include "reports/host/RiportFutas.h"

TNyomtatasok::TNyomtatasok(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Nyomtatások"));
    setFixedSize(476, 51);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    setFont(f);
    Label1 = new QLabel(QStringLiteral("Feldolgozás"), this);
    Label1->setGeometry(8, 16, 86, 17);
    Csik = new QProgressBar(this);
    Csik->setGeometry(96, 16, 361, 17);
    Csik->setRange(0, 100);
    Csik->setValue(0);
}

void TNyomtatasok::FormActivate() {
    Csik->setRange(0, 100);
    Csik->setValue(0);
    // Draws at once, since the report runs in this same call and the event loop gets no turn
    // before it.
    repaint();
}

void TNyomtatasok::futtatas(const std::function<void()>& jelentes) {
    show();
    FormActivate();
    // Hides the window from a destructor, so it also disappears when the report throws. Declared
    // first, it is destroyed last, after the bar and label connections.
    struct Elrejto {
        TNyomtatasok* h;
        ~Elrejto() { h->hide(); }
    } elrejto{this};
    lbx::CsikUi csik(Csik);
    struct CimkeKijelzes {
        // The display that was set before; putting it back keeps later label texts from reaching
        // this window.
        lbx::RiportCimkeKijelzo elozo;
        ~CimkeKijelzes() { lbx::riportCimkeKijelzes(std::move(elozo)); }
    } cimke{lbx::riportCimkeKijelzes([this](const std::string& szoveg) {
        Label1->setText(QString::fromStdString(szoveg));
        Label1->repaint();
    })};
    jelentes();
}

namespace lbx {

TNyomtatasok* nyomtatasokPeldany(QWidget* szulo) {
    // Without a parent there is nothing to search, so each call makes a new host that the caller
    // owns.
    if (szulo)
        if (auto* h = szulo->findChild<TNyomtatasok*>(QString(), Qt::FindDirectChildrenOnly))
            return h;
    return new TNyomtatasok(szulo);
}

void nyomtatasokJelentes(TNyomtatasok* host, const std::string& nev,
                         std::function<void(const UrlapKeres&)> jelentes) {
    // "JogcimDolgozokra" is registered as "TNyomtatasok.JogcimDolgozokra". The opener keeps the
    // bare host pointer, so the host must outlive it.
    urlapNyitoRegisztralas("TNyomtatasok." + nev,
                           [host, jelentes = std::move(jelentes)](const UrlapKeres& k) {
                               UrlapValasz v;
                               v.megnyilt = true;
                               if (!k.mutat) return v;
                               // Capturing k by reference works because futtatas returns only
                               // after the report has finished.
                               host->futtatas([&] { jelentes(k); });
                               v.ok = true;
                               return v;
                           });
}

}  // namespace lbx
