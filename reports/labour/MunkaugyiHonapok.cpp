// The month files of the labour lists (see MunkaugyiHonapok.h).
#include "reports/labour/MunkaugyiHonapok.h"

#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/files/Masolas.h"
#include "core/files/Nyitas.h"
#include "core/files/RecordFile.h"
#include "core/records/Berrekordok.h"
#include "core/records/Munkaido.h"

namespace lbx {

// Goes month by month through the stems: the open creates a missing file, the file is closed, and
// then its read copy is refreshed. With honaptol above honapig nothing is touched.
void munkaugyiHonapokElokeszitese(int honaptol, int honapig,
                                  std::initializer_list<const char*> tovek) {
    const std::string y = adatEvKonyvtar(EvSzam);
    for (int m = honaptol; m <= honapig; ++m)
        for (const char* tove : tovek) {
            const std::string t = tove;
            // Any stem other than BERJ and BERD gets the HMItype size, so a new kind of file needs
            // its own branch.
            RecordFile f(t == "BERJ"   ? sizeof(BJtype)
                         : t == "BERD" ? sizeof(JRtype)
                                       : sizeof(HMItype));
            f.assign(haviFajl(y, tove, m));
            IOEredmeny r{};
            nyitasProtokoll(f, r);
            f.close();
            FileHelyire(haviFajl(y, tove, m), false);
        }
}

}  // namespace lbx
