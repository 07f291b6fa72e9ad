// The employee list dialog's values and its lists: the simple and detailed
// list (DRlistaPRN, one line or six per relationship) and the custom list
// (DElistaPRN, one bold line per work-data record and the ticked field
// blocks). The dialog fills DLertekek; the lists read the period, the
// filters and the blocks from it.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace lbx {

// Every control of the employee list dialog, as the form design leaves it
// (the opener and the activation set the rest).
struct DLertekek {
    bool RBreszletes = false;  // "&Részletes"
    bool RBegyszeru = false;   // "&Egyszerű"
    bool RBegyedi = false;     // "Egyedi"
    bool CBcsakAktiv = false;  // "Csak aktív jogviszony"
    bool CBkilepett = false;   // "Kilépetteket is"
    bool CBegysz = false;      // "Egyszerűsített fogl. is"
    int CBjelleg = 0;          // 0 "Mindenki", i the kind i - 1
    int CBmido = 0;            // 0 "Mindegy", i the working-time kind i
    bool CBcsokkent = false;   // "Csak csökkent munkaképességűek"
    int CBjvFajt = 0;          // 0 "Mindenki", i the EKHO kind i - 1
    std::string EIrsz = "EIrsz";
    std::string EKezd = "    .  .  ";
    std::string EVege = "    .  .  ";
    bool CButolsoErv = false;  // "Csak utolsó érvényes jogviszony"
    // The 14 field blocks of the custom list, in print order.
    bool CBnev = false, CBnyugd = false, CBallLak = false, CBbank = false, CBmnyp = false,
         CBbrutto = false, CBszul = false, CBstatusz = false, CBepenzt = false, CBmunkahely = false,
         CBgyermek = false, CBiskvegz = false, CBcskmkp = false, CBemail = false;
    // The blocks, MindetGomb, SemmitGomb and CButolsoErv (only for "Egyedi").
    bool blokkokEngedve = false;

    std::array<bool*, 14> blokkok();
    std::array<bool, 14> blokkok() const;
};

inline constexpr int DL_BLOKKOK_SZAMA = 14;
// Captions of the 14 block check boxes, in print order.
extern const char* const DL_BLOKK_FELIRATOK[DL_BLOKKOK_SZAMA];
// The item lists of CBjelleg, CBjvFajt ("Mindenki" and the relationship
// sheet's lists) and CBmido.
std::array<std::string, 65> DLjellegElemek();
std::array<std::string, 3> DLjvFajtElemek();
extern const char* const DL_MIDO_ELEMEK[4];

// The handlers of the dialog on its values.
void DLFormActivate(DLertekek& e);      // the filters back to their defaults
void DLEKezdChange(DLertekek& e);       // the start copied to the end
void DLRBreszletesClick(DLertekek& e);  // blocks enabled only for "Egyedi"
void DLMindetGombClick(DLertekek& e);
void DLSemmitGombClick(DLertekek& e);
// The values the employee master list opens the dialog with ("&Részletes",
// "Kilépetteket is", "Egyszerűsített fogl. is" ticked, no postal code).
void DLmegnyitas(DLertekek& e);

// The bar of the dialog (0-100), moved by the custom list.
using DLcsik = std::function<void(int)>;

// NyomtatGombClick: JOGVMUNK.DTA sorted in the data folder, its read copy
// refreshed and JOGVMUNKfile on it, the print job, the chosen list (the
// simple one asks "Állandó lakcímet nyomtassak?"), the end of the job,
// JOGVMUNKfile back on the data folder. The dialog then shows the preview
// titled "Dolgozólista".
void DLnyomtatas(const DLertekek& e, const DLcsik& csik = {});

// The simple and detailed list into the started print file.
void DRlistaPRN(const DLertekek& e, int mido, bool reszletes, bool allando, bool csokkent,
                bool csakAktiv, bool kilepettNelkul);
void DRlistaFej(const DLertekek& e, bool reszletes, bool allando, int& oldal, int& sorok);
// The custom list, and its older form walking the relationships (which no
// command calls).
void DElistaPRN(const DLertekek& e, const DLcsik& csik = {});
void DElistaPRNregi(const DLertekek& e);

// Title of the preview the employee lists show.
inline constexpr const char* DOLGOZOLISTA_CIM = "Dolgozólista";

}  // namespace lbx
