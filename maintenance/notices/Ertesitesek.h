// The logic of the small notice and text forms: the one-time announcement
// and its marker akc2501.dta, the EKHO warning and its marker
// ekhofigyelm.dta, the company's fixed texts edited as a whole, and the
// message file UZENET.TXT with the remembered addressee and sender.
#pragma once

#include <string>
#include <vector>

namespace lbx {

namespace setting {
// The five lines of the one-time announcement (installation settings).
inline constexpr const char* AkcioSor1 = "AkcioSor1";
inline constexpr const char* AkcioSor2 = "AkcioSor2";
inline constexpr const char* AkcioSor3 = "AkcioSor3";
inline constexpr const char* AkcioSor4 = "AkcioSor4";
inline constexpr const char* AkcioSor5 = "AkcioSor5";
}  // namespace setting

// --- The announcement -------------------------------------------------------

inline constexpr int AKCIO_SZAM = 2501;
// P\akc2501.dta.
std::string akcioJelzoFajl();
// The five announcement lines of the installation settings.
std::vector<std::string> AkcioSorok();
// BitBtn1Click: the marker holding the one Integer, created or overwritten.
void AkcioJelzoIras();

// --- The EKHO warning -------------------------------------------------------

// D\C\Y\ekhofigyelm.dta.
std::string ekhoJelzoFajl();
// Enter in the answer box: the answer in upper case "IGEN" writes the marker
// (one line: the working date, a blank and the time); true then (`ok`).
bool EKHOvalasz(const std::string& valasz);

// --- Fixed texts ------------------------------------------------------------

namespace egyeb {
// The lines of the company folder's file; none when it is missing.
std::vector<std::string> Betoltes(const std::string& filenev);
// RogzitesGombClick: no line deletes the file (an error of the deletion
// ignored); otherwise the file is written anew. False, after a message,
// when it could not be written: the old file stays.
bool Mentes(const std::string& filenev, const std::vector<std::string>& sorok);
}  // namespace egyeb

// --- The message file -------------------------------------------------------

namespace ftpkomm {
struct Cimzettek {
    std::string kinek, kitol;
};
// FormActivate: the first lines of FFKINEK.TXT and FFKITOL.TXT.
Cimzettek Betoltes();
// Leaving a field: its file rewritten with the text trimmed (at most 255).
void KinekMentes(const std::string& kinek);
void KitolMentes(const std::string& kitol);
// KuldesGombClick: UZENET.TXT rewritten with "KINEK: ", "KITOL: " and the
// lines of the message. True when it was written (`ok`).
bool Kuldes(const std::string& kinek, const std::string& kitol,
            const std::vector<std::string>& uzenet);
}  // namespace ftpkomm

}  // namespace lbx
