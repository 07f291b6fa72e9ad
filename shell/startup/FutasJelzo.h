// The per-computer lock file prfutlbx<yy>.dta of the program folder: present
// while a copy of the program runs on this computer.
#pragma once

#include <string>

namespace lbx {

std::string FutasJelzoFajl();  // P\prfutlbx<yy>.dta, yy from EvSzam

// Asks until no other copy holds the lock (or the operator confirms that none
// runs), then creates the lock file. A failed create raises an I/O error.
void FutasJelzoLetrehozas();

// True once this copy created the lock file (and has not removed it).
bool SajatFutasJelzo();

// Removes the lock file that this copy created; IOHiba holds the result.
void FutasJelzoTorles();

}  // namespace lbx
