// Repairs of a year at its opening: the history copies of the relationships
// and their work data, and the family-allowance periods rolled over.
#include <vector>

#include "core/files/Fajlok.h"
#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/records/Dolgozo.h"
#include "platform/Paths.h"
#include "shell/open/Megnyitas.h"

namespace lbx {
namespace {

// Fills the history file while it is empty from the live file (open).
void tortenet(RecordFile& elo, const std::string& nev) {
    RecordFile bk(elo.recordSize());
    bk.assign(szintUtvonal(Szint::Y, nev));
    IOEredmeny r{};
    nyitasProtokoll(bk, r);
    bk.exclusively([&] {
        if (bk.count() == 0 && elo.count() > 0) {
            std::vector<char> minden = elo.readAllBytes();
            bk.appendAll(minden.data(), minden.size() / elo.recordSize());
        }
    });
    bk.close();
}

}  // namespace

void TortenetiMasolatok() {
    JOGVISZfile.assign(szintUtvonal(Szint::Y, "JOGVISZ.DTA"));
    JOGVISZnyitas();
    tortenet(JOGVISZfile, "JVBK.DTA");
    JOGVISZfile.close();
    JOGVMUNKfile.assign(szintUtvonal(Szint::Y, "JOGVMUNK.DTA"));
    JOGVMUNKnyitas();
    tortenet(JOGVMUNKfile, "JVMBK.DTA");
    JOGVMUNKfile.close();
}

void CsaladiIdoszakokGorgetese() {
    const std::string elozoVege = std::to_string(std::stoi(EvSzam) - 1) + ".12.31";
    CSALSZABfile.assign(szintUtvonal(Szint::Y, "CSALSZAB.DTA"));
    CSALSZABnyitas();
    RecordFile::Lock zar(CSALSZABfile);
    std::vector<SZABtype> rekordok = CSALSZABfile.readAll<SZABtype>();
    for (std::size_t i = 0; i < rekordok.size(); ++i) {
        SZABtype& rek = rekordok[i];
        bool valtozott = false;
        for (int t = 0; t < 10; ++t) {
            if (rek.vege[t].raw() != elozoVege) continue;
            rek.kezd[t].set(EvSzam + ".01.01");
            rek.vege[t].set(EvSzam + ".12.31");
            valtozott = true;
        }
        if (valtozott) {
            CSALSZABfile.seek(static_cast<std::int64_t>(i));
            CSALSZABfile.write(&rek);
        }
    }
    CSALSZABfile.close();
}

}  // namespace lbx
