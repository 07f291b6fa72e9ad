/*
 * Keeps the sender's address, name and telephone as three lines of a text file, converted to UTF-8
 * on reading and back on writing. Only the order of the lines tells the fields apart, so reader
 * and writer must list them alike.
 */
#include "maintenance/mail/SajatAdat.h"

#include <fstream>
#include <sstream>

#include "core/files/Globalis.h"
#include "platform/Codepage.h"
#include "platform/Paths.h"

namespace lbx {
namespace {

std::string sajatAdatFajl() { return findPath(pathJoin({ProgramKonyvtar, SAJAT_ADAT_FAJL})); }

}  // namespace

void SajatAdatBeolvasas(SajatAdat& a) {
    std::ifstream be(sajatAdatFajl(), std::ios::binary);
    if (!be) {
        SajatAdatTarolas(a);
        return;
    }
    std::string* mezok[] = {&a.cim, &a.nev, &a.telefon};
    std::string sor;
    for (std::string* m : mezok) {
        // Fields without a line keep the caller's values.
        if (!std::getline(be, sor)) break;
        if (!sor.empty() && sor.back() == '\r') sor.pop_back();
        *m = toUtf8(sor);
    }
}

void SajatAdatTarolas(const SajatAdat& a) {
    std::ofstream ki(sajatAdatFajl(), std::ios::binary | std::ios::trunc);
    for (const std::string* m : {&a.cim, &a.nev, &a.telefon}) ki << fromUtf8(*m) << "\r\n";
}

}  // namespace lbx
