// The leaver of the certificate tests: RiportEv's employee 5 (Fekete Ede,
// kind 0, entered 2024.01.01, left 2025.03.31) with the personal data the
// papers print, the company Minta Kft. in the register record, and the
// relationship, employee and work data loaded into JVrek, DRrek and JVMrek as
// the chooser and the termination run leave them; the job-seeker dialog's
// fields as the certificates get them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "certificates/common/IgazolasKeret.h"
#include "certificates/termination/Allaskeresesi.h"
#include "certificates/termination/KilepoNyomtatas.h"
#include "core/records/Config.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "shell/ceg/ZorqY.h"
#include "tests/support/RiportEv.h"

namespace lbx::test {

inline constexpr Integer KILEPO_SSZ = 5;
inline constexpr const char* KILEPO_FKOD = "20-000-250101-001";

// The dialog's fields with the leaver's job (Bérszámfejtő, 4121) and one
// unpaid leave from 2024.06.01 to 2024.07.31.
inline MNL2010Adatok mnlAdatok(const std::string& EKezdonap, const std::string& EJarAlap,
                               const std::string& Ehonapszam, const std::string& Ealapber) {
    MNL2010Adatok a;
    a.E6honap = "Bérszámfejtő";
    a.E6FEOR = "4121";
    a.EKezdonap = EKezdonap;
    a.EJarAlap = EJarAlap;
    a.Ehonapszam = Ehonapszam;
    a.Ealapber = Ealapber;
    a.MaskEdit = {"2024.06.01", "2024.07.31", URES_DATUM, URES_DATUM, URES_DATUM, URES_DATUM};
    return a;
}

class KilepoTeszt : public RiportTeszt {
  protected:
    const Kiallitas kiallitas{"Budapest", "2025.06.10"};

    void SetUp() override;
    // The leaver's records in ev (index 4 of the standard year).
    DRtype& dolgozo() { return ev.dolgozok[4]; }
    JVtype& jogviszony() { return ev.jogviszonyok[4]; }
    JVMtype& munkaadat() { return ev.munkaadatok[4]; }
    // JVrek, DRrek and JVMrek from ev.
    void betoltes();
    // The termination form's entries with the place and date of issue and
    // every count 0.
    KilepoBeallitasok beallitasok() const {
        KilepoBeallitasok b;
        b.EHelyseg = kiallitas.helyseg;
        b.Ekelt = kiallitas.kelte;
        return b;
    }
    // The print file of the routine run inside a job, as CP1250 bytes.
    std::string nyomtatva(const std::function<void()>& dokumentum);
};

// The lines of a print text, split at CR LF.
inline std::vector<std::string> nyomtSorok(const std::string& u) {
    std::vector<std::string> r;
    for (std::size_t p = 0, q; p < u.size(); p = q + 2) {
        q = u.find("\r\n", p);
        if (q == std::string::npos) q = u.size();
        r.push_back(u.substr(p, q - p));
    }
    return r;
}

inline void KilepoTeszt::SetUp() {
    RiportTeszt::SetUp();
    ZorqYnullazas(ZorqYrek);
    ZorqYrek.nev.set("Minta Kft.");
    ZorqYrek.irsz.set("1111");
    ZorqYrek.varos.set("Budapest ");
    ZorqYrek.cim.set("Fő utca 1.");
    ZorqYrek.adosz.set("12345678-2-41");
    DRtype& d = dolgozo();
    d.tajszam.set("123456788");
    d.szulido.set("1980.05.06");
    d.szulhely.set("Győr");
    d.vez_nev3.set("Fekete ");
    d.ker_nev3.set("Ede");
    d.avez_nev.set("Kovács ");
    d.aker_nev.set("Mária");
    d.all_irsz.set("9021");
    d.all_varos.set("Győr");
    d.all_utca.set("Kossuth");
    d.all_hazsz.set("5");
    JVtype& j = jogviszony();
    j.fkod.set(KILEPO_FKOD);
    JVMtype& m = munkaadat();
    m.FEOR.set("4121");
    m.MKor.set("Bérszámfejtő");
    m.Hora = 40;
    betoltes();
}

inline void KilepoTeszt::betoltes() {
    DRrek = dolgozo();
    JVrek = jogviszony();
    JVMrek = munkaadat();
}

inline std::string KilepoTeszt::nyomtatva(const std::function<void()>& dokumentum) {
    NyomtatasKezdes();
    dokumentum();
    NyomtatasVege();
    return nyomtatas();
}

}  // namespace lbx::test
