#include "masterdata/payitems/JRfajlok.h"

#include "core/files/Globalis.h"
#include "core/files/Nyitas.h"
#include "core/text/Szovegek.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"

namespace lbx {

namespace {
std::string evVagyNyitott(const std::string& ev) { return ev.empty() ? EvSzam : ev; }
}  // namespace

std::string kozpontiJogcimFajl(const std::string& ev) {
    return pathJoin({MunkaKonyvtar, "JOGC" + evVagyNyitott(ev) + ".DTA"});
}

std::string alapBertablaFajl(int nn, const std::string& ev) {
    return pathJoin(
        {MunkaKonyvtar, "BT" + NullaTolt(std::to_string(nn), 2) + evVagyNyitott(ev) + ".DTA"});
}

std::string cegesJogcimFajl(const std::string& ev) {
    const std::string e = evVagyNyitott(ev);
    return pathJoin({szintKonyvtar(Szint::C), e, "JOGC" + e + ".DTA"});
}

std::vector<JRtype> jogcimFajlOlvasas(const std::string& utvonal) {
    RecordFile f(sizeof(JRtype));
    f.assign(utvonal);
    IOEredmeny eredmeny{};
    nyitasProtokoll(f, eredmeny);
    std::vector<JRtype> v = f.readAll<JRtype>();
    f.close();
    return v;
}

std::string kod8(std::string_view kod) { return utf8Substr(JobbraTolt(kod, 8), 0, 8); }

bool fejsorJogcim(const JRtype& r) {
    const std::string nev = r.nev.raw();
    return !nev.empty() && nev[0] == '\\';
}

bool kitoltottDatum(const Datum& d) { return !Levag(d.get()).empty() && d.raw() != URES_DATUM; }

}  // namespace lbx
