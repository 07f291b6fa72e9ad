// The main window's commands that change who works and on which company:
// the company change, another operator's login, the own-password change and
// the operator administration. The forms, the opening of the year and the
// end of the program are reached through the shell's hooks.
#pragma once

namespace lbx {

// "Könyvelt &cég műveletek".
void Knyveltcgmveletek1Click();
// "&Másik kezelő bejelentkezése".
void Msikkezelbejelentlezse1Click();
// "&Saját jelszó módosítása".
void Sajtjelszmdostsa1Click();
// "Kezelők &jogosultságainak beállítása".
void Kezelkbelltsa1Click();

}  // namespace lbx
