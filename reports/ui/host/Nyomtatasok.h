// TNyomtatasok ("Nyomtatások"): the report host. A small window without a
// close button that stands beside the main window while a report is
// written; its bar is the Ui port's progress for the run. A report of the
// host is registered as "TNyomtatasok.<name>" with nyomtatasokJelentes.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "shell/registry/UrlapNyitok.h"

class QLabel;
class QProgressBar;

class TNyomtatasok : public QDialog {
    Q_OBJECT
  public:
    explicit TNyomtatasok(QWidget* parent = nullptr);

    QLabel* Label1;
    QProgressBar* Csik;

    // Every run starts with an empty bar.
    void FormActivate();
    // Shows the host (not modal), runs the report with the bar as the Ui
    // port's progress and Label1 as the run's label, and hides the host
    // again, also when the report stops on an error (which goes on to the
    // caller).
    void futtatas(const std::function<void()>& jelentes);
};

namespace lbx {

// The report host of the main window szulo: the one made by the reports'
// registration, or a new one when there is none yet.
TNyomtatasok* nyomtatasokPeldany(QWidget* szulo);

// Registers "TNyomtatasok." + nev: when shown, the report runs in the host
// and the answer is OK; set without showing, nothing happens.
void nyomtatasokJelentes(TNyomtatasok* host, const std::string& nev,
                         std::function<void(const UrlapKeres&)> jelentes);

}  // namespace lbx
