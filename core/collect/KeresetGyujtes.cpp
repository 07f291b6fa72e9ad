// Net earnings of a relationship in one month, for the earnings certificate.
#include <string>
#include <vector>

#include "core/collect/Gyujtesek.h"
#include "core/files/Globalis.h"
#include "core/files/HaviFajlok.h"
#include "core/records/Berrekordok.h"
#include "core/records/Jogviszony.h"
#include "core/text/Szovegek.h"

namespace lbx {

namespace {

// Every record of a file that must exist.
template <class T>
std::vector<T> letezoFajl(const std::string& utvonal) {
    lbx::RecordFile f(sizeof(T));
    f.assign(utvonal);
    IOHiba = f.tryOpen();
    if (IOHiba != lbx::IOEredmeny::Rendben) throw lbx::IOError(IOHiba, utvonal);
    lbx::ZarasVegen zaras(f);
    return f.readAll<T>();
}

bool kezdodik(const JRtype& p, const char* elotag) { return p.kod.raw().rfind(elotag, 0) == 0; }

}  // namespace

Double KeresetGyujtes(int ev, int honap, bool egyedi, bool egyebLevonas, bool hozza9299) {
    std::string mappa = lbx::masolatEvKonyvtar(std::to_string(ev));
    std::vector<BJtype> berj = letezoFajl<BJtype>(lbx::haviFajl(mappa, "BERJ", honap));
    std::vector<JRtype> berd = letezoFajl<JRtype>(lbx::haviFajl(mappa, "BERD", honap));
    letezoFajl<HMItype>(lbx::haviFajl(mappa, "HMID", honap));

    const bool elozoEv = ev == lbx::evSzamErtek() - 1;
    Double netto = 0;
    for (const BJtype& r : berj) {
        if (r.ssz != JVrek.ssz || r.jvssz != JVrek.jvssz) continue;
        if (r.modszer != 0 && !egyedi) continue;
        Double levonas =
            r.TBjarUj + r.szjam + r.szjak - r.szjakem - r.szjakek + r.LevSzocho - r.csalkedvjar_t;
        if (elozoEv) levonas += r.nyugdd + r.egbiztd + r.MEPJD;
        netto += r.brutto + r.kifizj - levonas;
        if (egyebLevonas) netto -= r.egyeble;
        for (const JRtype& p : berd) {
            if (p.ssz != r.ssz || p.jvssz != r.jvssz || p.JVMssz != r.JVMssz ||
                p.hanyadik != r.hanyadik)
                continue;
            if (kezdodik(p, "114") || kezdodik(p, "214"))
                netto -= p.sz_ert;
            else if (kezdodik(p, "122"))
                netto -= Kerekit(0, 0.665 * p.sz_ert);
            else if (hozza9299 && kezdodik(p, "9299"))
                netto += p.sz_ert;
        }
    }
    if (!elozoEv && !berj.empty()) BJrek = berj.back();
    return Kerekit(0, netto);
}

}  // namespace lbx
