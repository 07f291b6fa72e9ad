#include "payroll/ui/weekly/HetiUrlapok.h"

#include <QLineEdit>

#include "core/ui/Vezerlok.h"
#include "payroll/ui/weekly/HBSZform.h"
#include "payroll/ui/weekly/HBform.h"
#include "payroll/ui/weekly/HBlForm.h"
#include "payroll/ui/weekly/HetiElszForm.h"
#include "payroll/ui/weekly/TolIgDatumForm.h"
#include "payroll/weekly/HetiNyilvantarto.h"
#include "shell/registry/Szerzodes.h"
#include "shell/registry/UrlapNyitok.h"
#include "shell/registry/szerzodes/HBSZform.h"

namespace lbx {

void hetiBerUrlapokRegisztralasa(QWidget* szulo) {
    auto* hb = new THBform(szulo);
    urlapNyitoRegisztralas("THBform", [hb](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        hb->exec();
        return v;
    });
    // The register: the period as the period dialog left it.
    urlapNyitoRegisztralas("THBform.ElszamoloTabla", [](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        heti::ElszamoloTabla(keresMezo(k, "EKezd"), keresMezo(k, "EVege"));
        return v;
    });

    auto* hbsz = new THBSZform(szulo);
    urlapNyitoRegisztralas<szerzodes::HBSZform>(
        [hbsz](const szerzodes::HBSZform::Be& be, bool mutat) {
            SzerzodesValasz<szerzodes::HBSZform> v;
            mezoBeallitas(hbsz->EDatum, be.EDatum);
            hbsz->EMHirsz->setText(QString::fromStdString(be.EMHirsz));
            if (!mutat) return v;
            v.megnyilt = true;
            v.ok = hbsz->exec() == QDialog::Accepted;
            v.ki.EDatum = mezoSzoveg(hbsz->EDatum);
            v.ki.EMHirsz = hbsz->EMHirsz->text().toStdString();
            return v;
        });

    auto* tolIg = new TTolIgDatumForm(szulo);
    urlapNyitoRegisztralas("TTolIgDatumForm", [tolIg](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        v.ok = tolIg->exec() == QDialog::Accepted;
        v.mezok["EKezd"] = mezoSzoveg(tolIg->EKezd);
        v.mezok["EVege"] = mezoSzoveg(tolIg->EVege);
        return v;
    });

    auto* hbl = new THBlForm(szulo);
    urlapNyitoRegisztralas("THBlForm", [hbl](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        hbl->exec();
        return v;
    });

    auto* elsz = new THetiElszForm(szulo);
    urlapNyitoRegisztralas("THetiElszForm", [elsz](const UrlapKeres& k) {
        UrlapValasz v;
        if (!k.mutat) return v;
        v.megnyilt = true;
        elsz->exec();
        return v;
    });
}

}  // namespace lbx
