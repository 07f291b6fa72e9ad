// The data refresh after a program update: the central tables of the program
// folder into the data folder, the company's pay-item list against the
// central one, the wage tables from the company list, new posting settings,
// and the data folder's version stamp. Every file that changes is built
// whole and replaced in one step.
#pragma once

#include <string>

namespace lbx {

// What the refresh form shows and the choices it hands in.
struct AutoFrisAllapot {
    std::string VerzioKiiras;
    std::string EfileNev;
    bool befejezve = false;  // EfileNev shows the final text on green
    bool RBmindet = false;   // "Minden fájl másolása" (else "Csak frissítés")
    bool CBjogcimFriss = false;
    bool CBujlista = false;
    bool RendbenEngedve = true;
    std::string MegseFelirat = "Mégse";
};

// The file's modification time as "yyyy.mm.dd hh:mm:ss" (local time); empty
// when the file does not exist.
std::string FajlDatumSzoveg(const std::string& fajl);

// Copies forras to cel when forced or when the source is newer (by the date
// texts) or the destination is missing. The copy goes beside the destination
// and takes its place only when complete; a failed copy leaves the old file
// with "Nem tudom másolni …". ok: false when the source is missing or the
// copy failed.
void FileFrissites(const std::string& forras, const std::string& cel, bool kotelezo, bool& ok);

// Stamps the data folder (D\DVER<yyyy>.DTA) with the program's version;
// true when the stored stamp differed.
bool KozpontiVerzioJeloles();

// True in the weeks of 2021 when the company list was rebuilt by default.
bool UjListaIdoszak();

void CegesAlaplistaEllenorzes(AutoFrisAllapot& a);
void AdatFileFrissites(AutoFrisAllapot& a);
void UjKONTtetelek(AutoFrisAllapot& a);

// The whole refresh of the "Rendben" button.
void RendbenGombClick(AutoFrisAllapot& a);

// The form's activation and the confirmations of its two boxes (a box that
// becomes ticked stays ticked only after Yes).
void AutoFrisAktivalas(AutoFrisAllapot& a);
bool JogcimFrissJovahagyas();
bool UjlistaJovahagyas();

}  // namespace lbx
