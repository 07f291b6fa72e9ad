// Employees taken over from another company of the installation: the source
// year folder rule, the list of the source's employees (one line each, with
// the first relationship in file order) and the import of the ticked lines
// with one relationship and the records attached to the employee.
//
// The source files are only read: a missing one gives nothing and nothing is
// created in the other company's folder. New employees are numbered as the
// employee sheet numbers them (masterdata/employees/DolgozoSorszam.h); the
// own files are only appended to, except the leave and family record of the
// new number, which overwrites one already stored.
//
// An employee comes over whole or not at all: every own file his copy writes
// is opened and locked before the first write, and one that another
// workstation holds stops the run before anything of him is written. An
// employee already in the company (same tax number) who has no relationship
// yet, as a run stopped halfway by an earlier version left him, is finished:
// he gets the relationship and whatever attached records he has none of.
#pragma once

#include <string>
#include <vector>

#include "core/records/Dolgozo.h"
#include "core/records/Jogviszony.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"
#include "core/records/Berrekordok.h"

namespace lbx {

namespace dlistaimport {

// One line of the list: the numbers it shows travel with it, so that
// numbers of any length read back as they were.
struct DListaSor {
    Integer ssz = 0;    // the source employee
    Integer jvssz = 0;  // his first relationship in the source
    std::string szoveg;
};

// What the form holds when "Rögzítés" is pressed.
struct DListaImportErtekek {
    std::string Eutv;    // the source year folder
    std::string EDatum;  // the entry date, yyyy.mm.dd
    bool CBjogvisz = true;
    bool CBbertabla = true;
    std::vector<DListaSor> sorok;  // the ticked lines, in list order
};

inline constexpr const char* NINCS_FORRAS = "Nem találok forrás adatokat";
inline constexpr const char* LISTA_BETOLTES = "Nyomja meg a lista betöltése gombot";
inline constexpr const char* OSSZEFUZES_ONMAGAVAL = "Önmagával nem fűzhet össze egy anyagot!";
inline constexpr const char* OSSZEFUZES_KERDES =
    "Egészen biztosan hozzáfűzhetem ennek a cégnek az anyagához a másikból kijelölt dolgozókat?";
inline constexpr const char* JOGVISZONY_FIGYELMEZTETES =
    "A jogviszonyokat átveszem, de az adatokat minednkinél egyenként kell módosítania!\n"
    "A program nem képes arra, hogy a cégnek / jogviszonynak megfelelő egyedi módosításokat "
    "elvégezze!";
inline constexpr const char* UJ_JV_FKOD = "00-000-000000-000";

// The open company year folder (data folder, company folder, year).
std::string sajatEvKonyvtar();
// The source path rule: without "/" followed by the open year anywhere in
// it, the trimmed text gets "/" and the year appended.
std::string forrasUtvonal(const std::string& eutv);
// The folder chooser on the source folder; the source path rule applied to
// what it gives.
std::string forrasTallozas(const std::string& eutv);

// The line of an employee and his relationship number; with the work data of
// that relationship, its FEOR code and job title follow the birth date.
std::string listaSorSzoveg(const DRtype& dr, Integer jvssz, const JVMtype* jvm = nullptr);
// The work data the list shows for a relationship: the one valid on the
// working date, else the last one in file order; none without work data.
const JVMtype* listaMunkaadat(const std::vector<JVMtype>& munkaadatok, Integer ssz, Integer jvssz);

// The list of the source year folder: one line per employee with a
// relationship, in file order (progress through the Ui port). vanForras is
// false when the folder holds no DOLGADAT.DTA.
struct DListaEredmeny {
    bool vanForras = false;
    std::vector<DListaSor> sorok;
};
DListaEredmeny ListaOlvasas(const std::string& forras);
// "<n> dolgozó", or the hint without a source.
std::string listaFelirat(const DListaEredmeny& e);

// What a run did: employees added, employees finished (see the file
// comment), and whether a file held by another workstation stopped it.
struct AtemelesEredmeny {
    int felvett = 0;
    int kiegeszitett = 0;
    bool leallt = false;
};
// The run's closing message.
std::string zaroUzenet(const AtemelesEredmeny& e);

// "Rögzítés": the own folder refused, else the question and on Yes Atemel,
// ended by its closing message. The number of employees added.
int RogzitesFuttatas(const DListaImportErtekek& p);

// The source's files, read once: the year folder's and the company
// folder's obligations.
struct DListaForras {
    std::vector<DRtype> dolgozok;
    std::vector<JVtype> jogviszonyok;
    std::vector<JVMtype> munkaadatok;
    std::vector<JRtype> bertabla;
    std::vector<JRtype> bertilto;
    std::vector<DBtype> bankok;
    std::vector<SZABtype> csaladok;
    std::vector<NYPtype> nyugdijpenztarak;
    std::vector<NYPtype> egeszsegpenztarak;
    std::vector<TKtype> kotelezettsegek;
};
DListaForras forrasBeolvasas(const std::string& forras);

// The own files one employee's copy writes, each opened and locked for the
// whole copy (see the file comment).
class AtvetelZarak;

// Imports the ticked lines.
AtemelesEredmeny Atemel(const DListaImportErtekek& p);
// Copies the records attached to one source employee to the employee `ujSsz`
// through the locked own files; `jv` is the source relationship. For an
// employee being finished (`potlas`), a kind of record he already has any
// of is not copied.
void EgyetAtvesz(const DListaImportErtekek& p, const DListaForras& f, JVtype jv, Integer forrasSsz,
                 Integer forrasJvssz, Integer ujSsz, AtvetelZarak& zarak, bool potlas = false);

}  // namespace dlistaimport
}  // namespace lbx
