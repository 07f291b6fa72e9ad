// Working-time-frame hours without a window: the total working hours of a
// range of months from the default calendar, and their storing into the
// work data of JOGVMUNK.DTA, either over the matching records (Modositas)
// or as new dated records that continue them with a copy of their wage
// table (TarolasUjkent). Before any change the day's copy
// JOGVMUNK_<mm><dd>.MEN is taken beside the file; without it nothing changes.
#pragma once

#include <string>

namespace lbx::jvmora {

// The total hours of months kezdo..zaro (none when zaro precedes kezdo):
// daily hours (a number text) × the working days of the default calendar,
// rounded to a whole number. A year without a default calendar gives "0"
// after a message.
std::string OratSzamol(int kezdo, int zaro, const std::string& napiOra);

// The values the form hands over, as its controls hold them.
struct KeretAdatok {
    std::string EMKido = "0";     // frame months to match
    std::string EnapiOra = "8";   // daily hours to match
    std::string Eoraszam = "0";   // the hours to store
    int kezdoHo = 0, zaroHo = 0;  // 0 = "Válasszon!"
    bool ujkent = true;           // CBujkent
};

// RendbenGombClick: the three numbers checked (months and hours whole, daily
// hours a number, both months chosen for new records; otherwise a message
// and no change), the day's copy, then TarolasUjkent or Modositas. The
// number of work-data records changed; -1 when nothing was done.
int RendbenGombClick(const KeretAdatok& a);

// Every work-data record with the frame months and exactly the daily hours
// gets the hours. The count, after its message.
int Modositas(int honapok, double napi, int orak);
// The new dated records of months s..e (see the file comment). The count,
// after its message.
int TarolasUjkent(int s, int e, int honapok, double napi, int orak);

// The question of unticking CBujkent.
inline constexpr const char* UJKENT_KERDES =
    "Ebben az esetben a korábbi adatok nem lesznek elérhetőek. Amennyiben újként adja meg, a "
    "rendszer az érvényesség végéhez az aktuális kezdő hónap megelőző napját rögzíti és "
    "következő időszakra tárolja ezt az adatot. Egészen biztosan a régit szeretné átírni és nem "
    "új munkaidő adatként tárolni? ";

}  // namespace lbx::jvmora
