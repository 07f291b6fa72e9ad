// The wage supplements table (see Berpotlekok.h).
#include "exchange/tables/Berpotlekok.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "core/records/Berrekordok.h"
#include "core/text/Szovegek.h"
#include "exchange/frame/XLSkeret.h"
#include "exchange/frame/XLStoltes.h"
#include "platform/Workbook.h"

namespace lbx {

namespace {

// Collects the wage supplements of the twelve monthly pay-item lists into one record per code and
// lays them out on a sheet. BerpotlekokXLSX hands the filler and the sheet writer to
// XLSexportFuttatas. The two share no memory, only the work file BERP_MUNKA, so the filler has to
// run before the sheet lambda reads it.
bool berpKezdodik(std::string_view s, std::string_view elotag) {
    return s.substr(0, elotag.size()) == elotag;
}

}  // namespace

bool Berpotlek(std::string_view kod) {
    return (berpKezdodik(kod, "110") && !berpKezdodik(kod, "1101")) || berpKezdodik(kod, "112") ||
           berpKezdodik(kod, "119") || berpKezdodik(kod, "126");
}

bool BerpotlekOsszerak() {
    std::vector<BERPtype> munka;
    std::unordered_map<std::string, std::size_t> index;
    for (int m = 1; m <= 12; ++m) {
        csik(m, 12);
        for (const JRtype& jr : XLShaviJogcimek(m)) {
            const std::string kod = jr.kod.get();
            if (!Berpotlek(kod)) continue;
            // The map holds positions in munka, not pointers, because push_back may move the
            // records. A new code gets the current size as its position, which is where push_back
            // then puts it, so the rows keep the order of first meeting.
            auto [it, uj] = index.try_emplace(JobbraTolt(kod, 8), munka.size());
            if (uj) {
                BERPtype r;
                // Clears the padding bytes too, and starts all 24 sums at zero for the += below.
                std::memset(static_cast<void*>(&r), 0, sizeof r);
                r.kod = jr.kod;
                r.nev.set(jr.nev.get());
                munka.push_back(r);
            }
            BERPtype& r = munka[it->second];
            r.szorzo[m - 1] += jr.szorzo;
            r.osszeg[m - 1] += jr.sz_ert;
        }
    }
    XLSmunkaIras(BERP_MUNKA, munka);
    return true;
}

void BerpotlekokLap(Workbook& wb, const std::vector<BERPtype>& munka) {
    XLSfejlec(wb, 0, 0,
              {"Jogcím",           "Megnevezés",      "Januári szorzó",   "Januári összeg",
               "Februári szorzó",  "Februári összeg", "Márciusi szorzó",  "Márciusi összeg",
               "Áprilisi szorzó",  "Áprilisi összeg", "Májusi szorzó",    "Májusi összeg",
               "Júniusi szorzó",   "Júniusi összeg",  "Júliusi szorzó",   "Júliusi összeg",
               "Aug-i szorzó",     "Aug-i összeg",    "Szept-i szorzó",   "Szept-i összeg",
               "Októberi szorzó",  "Októberi összeg", "Novemberi szorzó", "Novemberi összeg",
               "Decemberi szorzó", "Decemberi összeg"});
    constexpr int UTOLSO_OSZLOP = 25;  // Z
    wb.setBold(0, 0, 0, UTOLSO_OSZLOP);
    int sor = 1;
    for (std::size_t i = 0; i < munka.size(); ++i) {
        csik(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(munka.size()));
        const BERPtype& r = munka[i];
        wb.setText(sor, 0, r.kod.get());
        wb.setText(sor, 1, r.nev.get());
        for (int m = 0; m < 12; ++m) {
            // The multiplier and amount of a month sit side by side: January in columns 2 and 3,
            // December (m = 11) in 24 and 25, the last being UTOLSO_OSZLOP.
            wb.setNumber(sor, 2 + 2 * m, r.szorzo[m]);
            wb.setNumber(sor, 3 + 2 * m, r.osszeg[m]);
        }
        ++sor;
    }
    // With no records sor is still 1, so the range is just the heading row.
    wb.setHorizontalAlignment(0, 0, sor - 1, UTOLSO_OSZLOP, Workbook::HAlign::Left);
    wb.autofit();
}

bool BerpotlekokXLSX(const XLSexportErtekek& p) {
    return XLSexportFuttatas(p, BerpotlekOsszerak, [](Workbook& wb) {
        BerpotlekokLap(wb, XLSmunkaOlvasas<BERPtype>(BERP_MUNKA));
    });
}

}  // namespace lbx
