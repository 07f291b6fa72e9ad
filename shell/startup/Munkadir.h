// The program and data folders of the start-up: MUNKADIR.TXT, or MUNKAD_2.TXT
// for the read-only local mode.
#pragma once

#include <string>

namespace lbx {

struct MunkadirEredmeny {
    bool vegzett = false;  // the folders are settled
    bool lokalis = false;  // running on the second data folder (read-only local mode)
    bool kilepes = false;  // the program must end now
    // MUNKADIR.TXT is missing: the data folder is the program folder, and
    // MunkadirIras writes so once the start may write.
    bool munkadirUj = false;
};

// indulasiKonyvtar: the folder the program was started in; telepitesi: the
// folder it is installed in (TelepitesiKonyvtar()). Reads only.
MunkadirEredmeny MunkadirBeolvas(const std::string& indulasiKonyvtar,
                                 const std::string& telepitesi);

// Writes MUNKADIR.TXT into the folder the program was started in, naming that
// folder as the data folder; an I/O error when it cannot.
void MunkadirIras(const std::string& indulasiKonyvtar);

// A folder the program can work in (exists and can be entered).
bool KonyvtarBelepheto(const std::string& konyvtar);

// First line of a text file without its line end; false when it cannot be read.
bool ElsoSorOlvasas(const std::string& fajl, std::string& sor);

}  // namespace lbx
