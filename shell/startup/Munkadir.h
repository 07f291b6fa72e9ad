// The program and data folders of the start-up: MUNKADIR.TXT, or MUNKAD_2.TXT
// for the read-only local mode.
#pragma once

#include <string>

namespace lbx {

struct MunkadirEredmeny {
    bool vegzett = false;  // the folders are settled
    bool lokalis = false;  // running on the second data folder (read-only local mode)
    bool kilepes = false;  // the program must end now
};

// indulasiKonyvtar: the folder the program was started in; telepitesi: the
// folder it is installed in (TelepitesiKonyvtar()).
MunkadirEredmeny MunkadirBeolvas(const std::string& indulasiKonyvtar,
                                 const std::string& telepitesi);

// A folder the program can work in (exists and can be entered).
bool KonyvtarBelepheto(const std::string& konyvtar);

// First line of a text file without its line end; false when it cannot be read.
bool ElsoSorOlvasas(const std::string& fajl, std::string& sor);

}  // namespace lbx
