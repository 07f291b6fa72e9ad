// The basic settings of the open company year, as the settings form edits
// them: CONFIG.DTA, three fields of the company's print settings
// (NYCONF.DTA), the update server (SERVCONF.DTA) and the automatic update
// search switch (intbeall.dta). The form fills AlapBeallAdatok with
// Betoltes, lets the operator edit it (field checks on leaving a field), and
// stores it with Rogzites, which keeps a dated copy of the record as it was
// when the form opened in the year's AUTOMENT folder before it writes.
#pragma once

#include <string>
#include <vector>

namespace lbx {

// What the controls of the form hold (list fields: the item index).
struct AlapBeallAdatok {
    int CBadomod = 0;
    std::string EKIVAkezd, EKIVAvege;
    bool CBkombi = false;
    int CBfizunmod = 0;
    bool CBkifizetohely = false;
    int CBkifmod = 0;
    std::string ETEAOR;
    int CBkif_nev = 0;
    std::string ECegnev;
    bool CBlap0901 = false, CBcsalkedvftra = false, CBbesor = false, CBunnepKiiras = false;
    bool CBeves = false, CBnetto = false, CBcafszja = false, CBhelyNyomt = false;
    bool CBtenylegesSzocho = false;
    int CBmidomod = 0, CBMKkieso = 0, CBnettohoz8505 = 0, CBszabkorrkiir = 0, CBspecbeall = 0;
    bool CBKeretFizUnTiltas = false, CBtanmido = false, CBkulszolgegyben = false;
    bool CBbontasTiltasa = false, CBalairtilt = false, CBmkTaj = false, CBmegb_ido = false;
    bool CBMKautomataElsz = false, CBJ12206auto = false;
    int CBtanKIVA = 0, CBbsz44 = 0;
    bool CBSzocKedv122re = false, CBnemalap126 = false;
    std::string EBSZemeltNap, EBSZemeltSzaz;
    std::string EPDFnyomt, EPDFvarakozik;
    std::string EBalMargo, EFentMargo, EMaxsor;
    int CBbetutipus = 0, CBserver = 0;
    bool CBintFriss = false;
};

// Item lists of the form's drop-down lists (the stored value is the index).
namespace alapbeall {
enum class Lista {
    adomod,
    fizunmod,
    kifmod,
    kif_nev,
    midomod,
    mkkieso,
    nettohoz8505,
    szabkorrkiir,
    specbeall,
    tankiva,
    bsz44,
    betutipus,
    szerver
};
const std::vector<std::string>& elemek(Lista l);
}  // namespace alapbeall

// Opening: the record as stored goes into CONFIGrek and into the work copy
// P\<company>\crekmunka.dta.
void CrekMunkafileba();
// Fills the controls from the files; shows the message of a missing PDF
// printer name, and puts the raised sick-leave values in range in CONFIGrek.
void Betoltes(AlapBeallAdatok& a);
// Closing (also after Mégse and Esc): the work copy goes.
void CrekMunkaTorles();
std::string CrekMunkaUtvonal();

// Dependencies between controls that change values.
void KifizetohelyValtozas(AlapBeallAdatok& a);  // unchecked: clears CBlap0901, CBkifmod 0
void KifNevValtozas(AlapBeallAdatok& a);        // puts the stored name (trimmed) in ECegnev
bool KIVAidoszakEngedelyezett(const AlapBeallAdatok& a);  // CBadomod 1
bool CegnevEngedelyezett(const AlapBeallAdatok& a);       // CBkif_nev 1

// Checks on leaving a field: each corrects the field and shows its message
// when the value is wrong; true when the value was accepted.
bool BSZemeltNapKilepes(AlapBeallAdatok& a);
bool BSZemeltSzazKilepes(AlapBeallAdatok& a);
bool KIVAkezdKilepes(AlapBeallAdatok& a);
bool KIVAvegeKilepes(AlapBeallAdatok& a);

// The path of the safety copy that storing now would write.
std::string CrekKorabbiMentesUtvonal();

inline constexpr const char* CONFIG_MODOSITVA =
    "A beállításokat időközben módosították, ezért nem mentettem. Nyissa meg újra a "
    "beállításokat!";
// Storing: the question for paid holidays, the safety copy, intbeall.dta,
// then CONFIG.DTA, the print settings and the update server. False when
// nothing was stored and the form stays open. CONFIG.DTA must still hold the
// record the form opened (its work copy crekmunka.dta), looked at before
// anything is written and again under the lock of the write: settings
// another workstation stored meanwhile are refused after CONFIG_MODOSITVA.
// The print margins go into NYCONF.DTA as it stands, under its lock held
// across that write: a margin the form left as Betoltes opened it keeps what
// the file holds, and one the form changed that another workstation changed
// too (to another value) refuses the store the same way.
bool Rogzites(const AlapBeallAdatok& a);

}  // namespace lbx
