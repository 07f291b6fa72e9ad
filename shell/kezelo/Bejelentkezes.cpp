#include "shell/kezelo/Bejelentkezes.h"

#include <functional>
#include <optional>
#include <vector>

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/gates/Kapuk.h"
#include "platform/Codepage.h"
#include "platform/Ui.h"
#include "shell/HasznalatiNaplo.h"
#include "core/text/Szovegek.h"
#include "shell/ShellSzoveg.h"
#include "shell/kezelo/Kezelok.h"
#include "shell/kezelo/Menupontok.h"

namespace lbx {

using namespace shell;

std::string kezeloValFelirat(int mit) {
    switch (mit) {
        case 1:
            return "Bejelentkezés a rendszerbe";
        case 2:
            return "Felvétel a kezelő listába";
        case 3:
            return "Kérem az aktuális jelszót!";
        case 4:
            return "Kezelő módosítása";
    }
    return {};
}

namespace {

std::vector<ULSTtype> kezelokOlvasasa() {
    ULSTnyitas();
    auto recs = ULSTfile.readAll<ULSTtype>();
    ULSTfile.close();
    return recs;
}

// The change `valtoztat` applied to the record whose number is `kod` as it
// stands under the file's exclusive lock, and written in place there when
// it says so (true): the fields it leaves keep what the file holds, so what a
// colleague changed in them since the action read the record stays. The
// record as it stands afterwards (written or not); nullopt when there is none.
std::optional<ULSTtype> visszairas(Integer kod, const std::function<bool(ULSTtype&)>& valtoztat) {
    ULSTnyitas();
    ZarasVegen zaras(ULSTfile);
    RecordFile::Lock zar(ULSTfile);
    const std::vector<ULSTtype> recs = ULSTfile.readAll<ULSTtype>();
    for (std::size_t i = 0; i < recs.size(); ++i) {
        if (recs[i].kod != kod) continue;
        ULSTtype r = recs[i];
        if (valtoztat(r)) {
            ULSTfile.seek(static_cast<std::int64_t>(i));
            ULSTfile.write(&r);
        }
        return r;
    }
    return std::nullopt;
}

}  // namespace

void KezeloBelepes(const std::string& nev, const std::string& jelszo) {
    KezeloKod = 0;
    KezeloNev.clear();
    // One hash is checked whether the name exists or not, so that the time
    // of the answer does not tell which operators there are.
    bool hashEllenorizve = false;
    for (ULSTtype r : kezelokOlvasasa()) {
        if (!r.aktiv || !equalsNoCase(kezeloNeve(r), nev)) continue;
        const bool regi = kezeloJelszoRegiAlak(r);
        hashEllenorizve = hashEllenorizve || !regi;
        if (!kezeloJelszoHelyes(r, jelszo)) continue;
        if (regi) {
            // a password of an earlier installation: from now on kept as a
            // hash, hashed before the lock; only the password is written, and
            // only while the file still holds the one just checked (a password
            // a colleague set meanwhile stays)
            ULSTtype hash = r;
            kezeloJelszoBeallitas(hash, jelszo);
            const std::string ellenorzott = r.jelszo.raw();
            if (std::optional<ULSTtype> most = visszairas(r.kod, [&](ULSTtype& t) {
                    if (t.jelszo.raw() != ellenorzott) return false;
                    t.jelszo = hash.jelszo;
                    return true;
                }))
                r = *most;
            hashEllenorizve = true;
        }
        ULSTrek = r;
        KezeloKod = r.kod;
        KezeloNev = kezeloNeve(r);
        break;
    }
    if (!hashEllenorizve) kezeloJelszoUresEllenorzes(jelszo);
    MesterTalalat talalat = mesterJelszoTalalat(jelszoLevag(jelszo));
    if (KezeloKod == 0) {
        if (talalat == MesterTalalat::ElfelejtettJelszo) {
            KezeloKod = ELFELEJTETT_JELSZO_KEZELO;
            KezeloNev = "Elfelejtett jelszó";
        } else {
            KezeloNev = utf8Substr(Levag(nev), 0, 30);
        }
    }
    if (talalat == MesterTalalat::MesterJelszo) KezeloKod = RENDSZER_KEZELO;
    MenupontokBeallitasa();
}

bool ElsoKezeloJelszo(const std::function<bool()>& jelszoUtan) {
    for (;;) {
        const std::optional<std::string> elso = ui().secret(ELSO_JELSZO_CIM, ELSO_JELSZO_KERES);
        if (!elso) return false;
        const std::string jelszo = jelszoLevag(*elso);
        if (jelszo.empty()) {
            ui().message(URES_JELSZO_UZENET);
            continue;
        }
        if (utf8Length(jelszo) > JELSZO_MAX_HOSSZ) {
            ui().message(JELSZO_HOSSZU_UZENET);
            continue;
        }
        const std::optional<std::string> masodik = ui().secret(ELSO_JELSZO_CIM, ELSO_JELSZO_ISMET);
        if (!masodik) return false;
        if (jelszoLevag(*masodik) != jelszo) {
            ui().message(JELSZO_ELTER_UZENET);
            continue;
        }
        if (jelszoUtan && !jelszoUtan()) return false;
        if (!UjKezelo(ELSO_KEZELO_NEV, jelszo)) return false;
        KezeloBelepes(ELSO_KEZELO_NEV, jelszo);
        return KezeloKod != 0;
    }
}

bool UjKezelo(const std::string& nev, const std::string& jelszo) {
    if (Levag(nev).empty()) return false;
    ULSTtype r{};
    kezeloNevBeallitas(r, nev);
    kezeloJelszoBeallitas(r, jelszo);
    r.aktiv = 1;
    ULSTnyitas();
    // The code is the count + 1: counted and appended under one lock.
    bool felveve = ULSTfile.exclusively([&] {
        std::int64_t db = ULSTfile.count();
        if (db >= MAX_KEZELO) return false;
        r.kod = static_cast<Integer>(db + 1);
        ULSTfile.append(&r);
        return true;
    });
    ULSTfile.close();
    if (!felveve)
        ui().message("Nem lehet több kezelőt felvinni. Lépjen kapcsolatba a forgalmazóval!");
    return felveve;
}

bool KezeloModositas(const std::string& nev, const std::string& ujJelszo) {
    if (Levag(nev).empty()) {
        ui().message(URES_NEV_UZENET);
        return false;
    }
    // The operator as the form opened it (KezeloKivalasztas). Under the lock
    // the typed name and the new password go into the record as it stands:
    // what the clerk left as shown keeps what the file holds, and a field the
    // clerk changed that a colleague changed too since the opening refuses
    // the whole change.
    const ULSTtype megnyitott = ULSTrek;
    const bool nevAtirva = Levag(nev) != kezeloNeve(megnyitott);
    const bool ujJelszoVan = !Levag(ujJelszo).empty();
    ULSTtype beirt = megnyitott;
    kezeloNevBeallitas(beirt, nev);
    if (ujJelszoVan) kezeloJelszoBeallitas(beirt, ujJelszo);  // hashed before the lock
    bool utkozes = false;
    const std::optional<ULSTtype> most = visszairas(megnyitott.kod, [&](ULSTtype& r) {
        const bool nevMaradt = r.nev.raw() == megnyitott.nev.raw();
        utkozes = (nevAtirva && !nevMaradt && r.nev.raw() != beirt.nev.raw()) ||
                  (ujJelszoVan && r.jelszo.raw() != megnyitott.jelszo.raw());
        if (utkozes) return false;
        if (nevMaradt) r.nev = beirt.nev;
        if (ujJelszoVan) r.jelszo = beirt.jelszo;
        return true;
    });
    if (!most) {
        ui().message("Nem sikerült a visszaírás!");
        return false;
    }
    if (utkozes) {
        ui().message(KEZELO_MODOSITVA);
        return false;
    }
    ULSTrek = *most;
    ui().message("Módosítás tárolva.");
    return true;
}

std::string SajatJelszoValtas::felirat() const {
    return hanyadik == 1 ? "Kérem az aktuális jelszót!" : "Kérem az új jelszót!";
}

bool SajatJelszoValtas::lepes(const std::string& jelszo) {
    std::string j = jelszoLevag(jelszo);
    // The logged-in operator's own record, whatever record the forms showed last.
    ULSTtype sajat{};
    bool van = false;
    for (const ULSTtype& r : kezelokOlvasasa())
        if (!van && r.kod == KezeloKod && KezeloKod >= 1 && KezeloKod <= MAX_KEZELO)
            sajat = r, van = true;
    switch (hanyadik) {
        case 1:
            if (!van || !sajat.aktiv || !kezeloJelszoHelyes(sajat, j)) {
                ui().message("Hibás saját jelszó!");
                return true;
            }
            ui().message("Aktuális jelszó helyes!");
            mod_pwd.clear();
            ellenorzott = sajat.jelszo.raw();
            hanyadik = 2;
            return false;
        case 2:
            if (j.empty()) {
                ui().message(URES_JELSZO_UZENET);
                return false;
            }
            mod_pwd = j;
            ui().message("Kérem, ismételje meg az új jelszót!");
            hanyadik = 3;
            return false;
        default:
            if (j.empty()) {
                ui().message(URES_JELSZO_UZENET);
                return false;
            }
            if (j != mod_pwd || !van) {
                ui().message("Hibás a jelszó megismétlése. Nem mentettem a változást!");
                return true;
            }
            // Only the password goes into the record as it stands under the
            // lock, and only over the one checked at the first step.
            kezeloJelszoBeallitas(sajat, j);  // hashed before the lock
            bool irva = false;
            const std::optional<ULSTtype> most = visszairas(KezeloKod, [&](ULSTtype& r) {
                if (r.jelszo.raw() != ellenorzott) return false;
                r.jelszo = sajat.jelszo;
                irva = true;
                return true;
            });
            if (!irva) {
                ui().message(most ? SAJAT_JELSZO_MODOSITVA
                                  : "Hibás a jelszó megismétlése. Nem mentettem a változást!");
                return true;
            }
            ULSTrek = *most;
            ui().message("Az új jelszót mentettem!");
            naploBejegyzes("Saját jelszó módosítása");
            return true;
    }
}

}  // namespace lbx
