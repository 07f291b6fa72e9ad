/*
 * Prints an employer's certificate for one employee and remembers the representative's name
 * between uses in a one-line text file. RendbenGombClick loads the employee into DRrek, asks about
 * a missing representative, and then calls MunkaltatoiIgazolas1 for the text. JVrek, JVMrek and
 * ZorqYrek are not loaded here, so the caller must have filled them for the right relationship and
 * company.
 */
#include "certificates/schoolstart/Munkig.h"

#include <vector>

#include "certificates/common/IgazolasKeret.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/people/Nevek.h"
#include "core/print/NyomtFejlec.h"
#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Munkaadat.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "reports/host/RiportFutas.h"
#include "shell/ceg/ZorqY.h"

namespace lbx::munkig {

std::string kepviseloFajl() { return szintUtvonal(Szint::C, "cegkepviselo.txt"); }

std::string KapviseloBetoltes() {
    // Tested first because opening through nyitasProtokoll would create the missing file; reading
    // alone should leave nothing behind.
    if (!fileExists(kepviseloFajl())) return {};
    RecordFile f(1);
    f.assign(kepviseloFajl());
    nyitasProtokoll(f, IOHiba);
    const std::vector<char> b = f.readAllBytes();
    f.close();
    std::string s(b.begin(), b.end());
    // Only the first line counts: "ABC\r\nxyz" gives "ABC". The cut is made on the stored bytes,
    // before the conversion to UTF-8.
    const std::size_t vege = s.find_first_of("\r\n");
    if (vege != std::string::npos) s.resize(vege);
    return toUtf8(s);
}

// Replaces the whole content, so a shorter name leaves no remains of a longer one. An empty text
// stores just the line end, which loads back as empty. The record size of 1 makes sor.size() a
// count of bytes.
void EKepviseloExit(const std::string& szoveg) {
    const std::string sor = fromUtf8(Levag(szoveg) + "\r\n");
    RecordFile f(1);
    f.assign(kepviseloFajl());
    nyitasProtokoll(f, IOHiba);
    f.replaceAll(sor.data(), sor.size());
    f.close();
}

// Returns true only after printing. It returns false when the employee is not found, when the user
// declines to print without a representative, or when CBfajta is not 0.
bool RendbenGombClick(const MunkigBeallitas& b) {
    bool van = false;
    for (const DRtype& d :
         protokollRekordok<DRtype>(szintUtvonal(Szint::Y, "DOLGADAT.DTA"), IOHiba))
        if (d.ssz == JVrek.ssz) {
            DRrek = d;
            van = true;
            break;
        }
    if (!van) {
        ui().message("Súlyos hiba! Nem tatlálom a dolgozó adatait!");
        return false;
    }
    if (Levag(b.EKepviselo).empty() &&
        !ui().ask("Biztosan képviselő nyomtatása nélkül kíván nyomtatni?"))
        return false;
    if (b.CBfajta != 0) return false;
    MunkaltatoiIgazolas1(b);
    return true;
}

void MunkaltatoiIgazolas1(const MunkigBeallitas& b) {
    const std::string h = "        ";
    RiportFutas futas;
    NyomtFejlec();
    nyomtSor(Kozepre("Munkáltatói igazolás", 80));
    nyomtSor(h);
    nyomtSor(h + "Munkáltató adatai");
    nyomtSor(h + "- neve :                 " + ZorqYrek.nev.get());
    nyomtSor(h + "- címe :                 " + CegCim());
    nyomtSor(h + "- adószáma :             " + ZorqYrek.adosz.get());
    if (!Levag(b.EKepviselo).empty()) nyomtSor(h + "- képviselője :          " + b.EKepviselo);
    nyomtSor(h);
    nyomtSor(h + "Munkavállaló adatai");
    nyomtSor(h + "- neve :                 " + DolgozoNeve());
    nyomtSor(h + "- anyja neve :           " + AnyjaNeve());
    nyomtSor(h + "- születési hely, idő :  " + Levag(DRrek.szulhely.get()) + ", " +
             DRrek.szulido.get());
    nyomtSor(h);
    nyomtSor(h + "Munkaviszony adatai");
    nyomtSor(h + "- munkakör :             " + JVMrek.MKor.get());
    nyomtSor(h + "- munkaviszony kezdete : " + JVrek.belep.get());
    // The range test guards the list index; a JVtipus outside 0 to 2 prints an empty kind.
    std::string jelleg =
        JVrek.JVtipus >= 0 && JVrek.JVtipus < 3 ? JVTIPUS_LISTA[JVrek.JVtipus] : "";
    // Type 1 also gets its end date, taken from the exit date of the relationship.
    if (JVrek.JVtipus == 1) jelleg += ", " + JVrek.kilep.get() + " napjáig";
    nyomtSor(h + "- munkaviszony jellege : " + jelleg);
    nyomtSor(h + "- napi munkaóra :        " + OsszegFormaz(4, 2, JVMrek.NapiOra));
    nyomtSor(h);
    nyomtSor(h + "Igazoljuk, hogy a dolgozó felmondás hatálya alatt nem áll.");
    // The sentence on the purpose is left out when none is given, since it would read as
    // unfinished.
    const std::string cel = Levag(b.CBkiadasCelja);
    if (!cel.empty())
        nyomtSor(h + "Jelen munkáltatói igazolást " + cel + " céljából állítottam ki.");
    nyomtSor(h);
    nyomtSor(h + Levag(ZorqYrek.varos.get()) + ", " + b.EDatum);
    nyomtSor(h);
    nyomtSor(h + "                                     ..................................");
    nyomtSor(h + "                                               Cégszerű aláírás");
    futas.vege();
}

}  // namespace lbx::munkig
