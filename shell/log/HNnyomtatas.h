// The usage log's printed list: page head, the selected entries, page foot,
// pages as long as the print settings allow. It writes through a small
// writer so that the page logic stays apart from the print file itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/Naplo.h"
#include "shell/log/HNlista.h"

namespace lbx {

struct HNnyomtato {
    std::function<void()> fejlec;                           // the standard page header
    std::function<void(const std::string&)> sor;            // a line with its line end
    std::function<void(const std::string&)> szoveg;         // text without a line end
    double lapHossz = 56.0 * 11 / 9;                        // lines per page of elite text
    std::string kiemelBe, kiemelKi, elite, pica, lapdobas;  // the format markers
};

// Writes the print of `rekordok` (a month's entries in file order); `csik`
// gets the position in percent at each entry. No entries: nothing is written.
void HNnyomtatasIras(const std::vector<HNtype>& rekordok, const HNszuro& sz, const HNnyomtato& ny,
                     const std::function<void(int)>& csik = {});

// The print button's work: the month's entries selected by the filters into
// the print file, then the preview.
void HNnyomtatas(std::string_view aktivHo, const HNszuro& sz,
                 const std::function<void(int)>& csik = {});

}  // namespace lbx
