/*
 * Connects the pay register dialog and its report to the registry. A request first applies its
 * string settings to the single TBJform; if it is to be shown, it then resets the values, runs the
 * dialog and returns the result twice, as string fields and as a BJertekek. The report accepts
 * either form. The dialog is reused, so a caption stays until another request changes it.
 */
#include "reports/ui/register/RegiszterUrlapok.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <any>
#include <map>
#include <string>

#include "reports/register/Berjegyzek.h"
#include "reports/ui/host/Nyomtatasok.h"
#include "reports/ui/register/BJform.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/BJform.h"

namespace lbx {

namespace {

// The settings the menu commands apply: caption, the detail box's caption,
// enabled states and the work-number fields.
void bjBeallitas(TBJform* f, const std::map<std::string, std::string>& m) {
    const std::map<std::string, QWidget*> vezerlok{{"CBosszMSZ", f->CBosszMSZ},
                                                   {"Emunkaszam", f->Emunkaszam},
                                                   {"CBreszletes", f->CBreszletes},
                                                   {"CBkilepettis", f->CBkilepettis},
                                                   {"CBnemCsakKPsokat", f->CBnemCsakKPsokat},
                                                   {"CBkiirasOsszeggel", f->CBkiirasOsszeggel}};
    for (const auto& [nev, ertek] : m) {
        if (nev == "Caption") {
            f->setWindowTitle(QString::fromStdString(ertek));
        } else if (nev == "CBreszletes.Caption") {
            f->CBreszletes->setText(QString::fromStdString(ertek));
        } else if (nev == "CBosszMSZ") {
            f->CBosszMSZ->setChecked(ertek == "1");
        } else if (nev == "Emunkaszam") {
            f->Emunkaszam->setText(QString::fromStdString(ertek));
        } else if (const auto p = nev.find(".Enabled"); p != std::string::npos) {
            // For CBkilepettis.Enabled the suffix starts at 12, which leaves CBkilepettis to look
            // up. Unknown names are ignored, and a value other than 1 disables the control.
            if (auto it = vezerlok.find(nev.substr(0, p)); it != vezerlok.end())
                it->second->setEnabled(ertek == "1");
            if (nev.substr(0, p) == "Emunkaszam") f->StaticText3->setEnabled(ertek == "1");
        }
    }
}

}  // namespace

void regiszterUrlapokRegisztralasa(QWidget* szulo, TNyomtatasok* host) {
    auto* bj = new TBJform(szulo);
    urlapNyitoRegisztralas("TBJform", [bj](const UrlapKeres& k) {
        bjBeallitas(bj, k.mezok);
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        // Runs after the settings, so it clears a CBosszMSZ tick or work number they brought,
        // while captions and the boxes' enabled states survive.
        bj->FormActivate();
        v.ok = bj->exec() == QDialog::Accepted;
        const szerzodes::BJertekek e = bj->ertekek();
        v.mezok = szerzodes::bjMezok(e);
        // ertekek leaves these two out, so they are added from the controls.
        v.mezok["CBosszMSZ"] = std::string(1, bj->CBosszMSZ->isChecked() ? '1' : '0');
        v.mezok["Emunkaszam"] = bj->Emunkaszam->text().toStdString();
        v.ki = e;
        return v;
    });
    // The register takes the dialog's values as handed over (the struct, or
    // its string fields from a caller without it).
    if (!host) return;
    nyomtatasokJelentes(host, "Berjegyzek2025", [](const UrlapKeres& k) {
        // The pointer form of any_cast gives nullptr for an empty or differently typed k.be
        // instead of throwing, which leads to the string fields.
        if (const auto* be = std::any_cast<szerzodes::BJertekek>(&k.be))
            Berjegyzek2025(*be);
        else
            Berjegyzek2025(szerzodes::bjErtekek(k.mezok));
    });
}

}  // namespace lbx
