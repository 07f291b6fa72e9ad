// The usage log: HNiras appends one entry (HNtype) to the file of the working
// month in the data folder, HN<yyyy><mm>.dta. The log is only appended to.
//
// Which company is open comes from a source that the company choice installs;
// until one is installed no company is open (code 0, no name, no folder).
// The installation setting NaploKikapcsolva turns the writing off.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/records/Mezok.h"
#include "platform/Clock.h"

namespace lbx {

struct OpenCompany {
    Integer cegkod = 0;    // 0: no company open
    std::string nev;       // the company's name
    std::string konyvtar;  // its folder name
};

void setOpenCompanySource(std::function<OpenCompany()> source);  // empty = none open
OpenCompany openCompany();

// The installation setting: no entries written, the browser shows every company.
bool naploKikapcsolva();

// "HN" + year + month + ".dta"; ev four digits, ho two.
std::string HNfajlNev(std::string_view ev, std::string_view ho);
// The time of day normalised to "hh:mm:ss"; the date as "yyyy.mm.dd".
std::string HNido(const DateTime& t);
std::string HNnap(const DateTime& t);

// Appends the entry whose action text is `mit`; needs no open file. A failure
// to write raises lbx::IOError.
void HNiras(std::string_view mit);

// While one lives (a series of storings, one line each), HNiras leaves the
// log file open between its lines; each line is still appended under the
// file's lock and is in the file when HNiras returns. The last one to go
// closes the file.
class HNnyitvaTartas {
  public:
    HNnyitvaTartas();
    ~HNnyitvaTartas();
    HNnyitvaTartas(const HNnyitvaTartas&) = delete;
    HNnyitvaTartas& operator=(const HNnyitvaTartas&) = delete;
};

}  // namespace lbx
