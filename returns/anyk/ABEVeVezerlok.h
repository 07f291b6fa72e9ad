// What the return drivers read from the export form and leave in it: the
// relationship list with its check marks, the period, the dates, the folders,
// the options, the status list and the file counter. The form fills it before
// a driver runs and shows what the driver left; the progress bar goes through
// the Ui port.
#pragma once

#include <string>
#include <vector>

namespace lbx {

// One line of the relationship list: characters 1-4 the employee, 6-9 the
// relationship (0: every relationship of the employee), and at the end " [" +
// the record number of the relationship in JOGVISZM.DTA + "]".
struct JVlistaSor {
    std::string szoveg;
    bool kijelolt = false;
};

// The kinds of the return (CBbevJelleg).
inline constexpr int BEVALLAS_NORMAL = 0;
inline constexpr int BEVALLAS_ONELLENORZES = 1;
inline constexpr int BEVALLAS_HELYESBITES = 2;

struct ABEVeVezerlok {
    std::string nyomtatvany;          // the requested form
    std::vector<JVlistaSor> JVlista;  // the relationship list
    int JVlistaAktualis = -1;         // the list's current line
    int CBhonap = 0;                  // 1-12 the months, 13 the year, 14-17 the quarters
    std::string Ekezd;                // first day of the period, yyyy.mm.dd
    std::string Evege;                // last day of the period
    std::string EKelt;                // date of issue
    std::string Eutvonal;             // export folder, ending with "\" or "/"
    std::string EOlvUtv;              // the same folder as ÁNYK's computer sees it
    std::vector<std::string> Lista1;  // status lines
    int CBbevJelleg = BEVALLAS_NORMAL;
    bool CBMlaponisH = false;
    bool CB0EKHO = false;
    bool CBnemBiztTiltas = false;
    bool CBegyszTilt = false;
    bool CBegyszLevonassal = false;
    bool CBjvOsszevon = false;
    bool CBEFOhibaEllenorzes = false;
    int szamlalo = 0;  // the file counter
    bool ok = false;   // result of the read-copy refreshes
};

}  // namespace lbx
