// Changing the register: add, modify, delete, move, sort, archive and
// restore. Each asks its questions and shows its messages through the Ui
// port and tells the form what to show next.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/ceg/CegLista.h"

namespace lbx {

enum class Hozzaadas {
    UjBevitel,   // the controls showed a registered company: empty them for a new one
    Elutasitva,  // a check failed (message shown), nothing stored
    Ismetelt,    // the folder is taken (message shown): rebuild the list, nothing stored
    Tarolva,     // stored: rebuild the list
};
// HozzaadasGombClick; listaUres: the register list has no lines. The folder
// is looked up again and the company appended under the register's lock.
Hozzaadas CegHozzaadas(CegAdatok adatok, bool listaUres);

// The controls for a new entry when HozzaadasGombClick found them showing a
// registered company (Hozzaadas::UjBevitel): the fields the operator typed
// over stay, the others are emptied as for a blank company, and the folder,
// that company's own, gives way to the one proposed from a typed tax number
// (when no company uses it). When something typed stays, a message says
// that nothing was stored and what to do.
struct UjCegBevitel {
    CegAdatok adatok;
    bool megtartott = false;  // something typed stayed
};
UjCegBevitel UjBevitelAdatok(const CegAdatok& beirt);

// ModositGombClick over the company the controls were filled from
// (`megnyitott`, as read for line `pozicio`; nullptr: they show none). The
// folder names the company: only its letter case may change, any other
// folder is refused ("Az alkönyvtár nem módosítható!"). Under the register's
// exclusive lock the record is found again by its bytes (see
// megnyitottFelulirasa) and written there with the name, address, tax number
// and status typed, every other field as opened; a company another
// workstation deleted or changed since it was opened is not written over:
// CEG_ELTUNT_MENTES, told after the lock, nothing written or logged. True
// when the list is to be rebuilt; false (declined, a check failed, refused)
// leaves the controls as typed.
inline constexpr const char* CEG_ELTUNT_MENTES =
    "A céget időközben törölték vagy módosították, ezért nem mentettem. Nyissa meg újra a cég "
    "adatait!";
bool CegModositas(int pozicio, const ZorqYtype* megnyitott, const CegAdatok& adatok);

// TorlesGombClick on line `index` showing `mutatott` (nullptr: none chosen):
// the company is found again by its code and folder under the register's
// lock, never by the line's number, and logged and taken out there; one no
// longer there is refused with a message. The line to select afterwards (-1
// for none; the list is to be reloaded), or nullopt when nothing changed and
// the list stands.
std::optional<int> CegTorles(int index, const ZorqYtype* mutatott);

// FelGombClick (irany -1) / LegombClick (irany +1) on line `index` of the
// list showing `rekordok`: the company and its neighbour exchange places,
// both found again by code and folder under the register's lock (never by
// the lines' numbers). The line to select afterwards; a pair no longer next
// to each other as the list showed them is refused with a message and
// nothing changes.
int CegMozgatas(const std::vector<ZorqYtype>& rekordok, int index, int irany);

// RendezesGombClick; true when the register was sorted.
bool CegRendezes();
// The sort itself, on records in memory (key: name and tax number as stored,
// character codes, the first 73 characters).
void CEGEKrendezes(std::vector<ZorqYtype>& cegek);

// ArchivalasGombClick on line `index` showing `mutatott` (nullptr: none
// chosen): the company shown (never the one now at the line's number) is
// taken out by its name, address and folder under the register's lock; one
// no longer there is refused with a message. The line to select afterwards
// (the list is to be reloaded), or nullopt when nothing changed.
std::optional<int> CegArchivalas(int index, const ZorqYtype* mutatott);

// One line of the archive form and the archived record it shows.
struct ArchivSor {
    std::string sor;
    ZorqYtype rekord;
};
// The archive form's lines, one per archived record.
std::vector<ArchivSor> ArchivLista();
// VisszaallitasGombClick with the chosen line (nullptr: none). The record
// shown is looked up afresh in the archive, under the locks of the register
// and the archive; one no longer archived is refused with a message. True
// when the archive changed.
bool CegVisszaallitas(const ArchivSor* valasztott);

// The line to select after the list shrank: the old one, else the last (-1 when empty).
int kijelolesUtan(int regi, int sorokSzama);

}  // namespace lbx
