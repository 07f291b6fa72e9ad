// The entry papers ("Belépő nyilatkozatok, igazolás"): the list of the
// year's legal relationships, the copy rule of "Összes nyomtatvány", and the
// print run that prints, for every ticked relationship in list order, each
// document whose copies are above 0 in one job with one preview.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "certificates/common/IgazolasKeret.h"
#include "core/records/Dolgozo.h"
#include "core/records/Dolgozonkent.h"
#include "core/records/Kotelezettseg.h"
#include "core/records/Munkaadat.h"

namespace lbx::belepnyil {

// The form's entries as typed: the copies fields, the margin, the date of
// issue, the accounting-firm option and the record numbers of the ticked
// lines in list order.
struct BelepNyilBeallitasok {
    std::string Edit1 = "2";   // "Összes nyomtatvány"
    std::string Edit2 = "2";   // "Adóelőleg nyilatkozat költségekről"
    std::string Edit3 = "2";   // "Családi kedvezmény nyilatkozat"
    std::string Edit4 = "2";   // "Első házasok nyilatkozat"
    std::string Edit5 = "2";   // "Személyi kedvezmény nyilatkozat"
    std::string Edit6 = "2";   // "Igazolás a nyilvántartásba vételről"
    std::string Edit7 = "2";   // "Éves szabadság tájékoztató"
    std::string Edit8 = "2";   // "GDPR tájékoztató / nyilatkozat"
    std::string Edit9 = "2";   // "Nyilatkozat a letiltásokról"
    std::string Edit10 = "2";  // "4 vagy több gyermekes anya nyilatk."
    std::string Edit11 = "2";  // "25 év alatti kedvezmény nyilatkozat"
    std::string Edit12 = "2";  // "Nyilatkozat gyermek pótszabadságról"
    std::string Edit13 = "0";  // "Adóalap kiegészítés nyilatkozat"
    std::string Edit14 = "2";  // "30 év alatti anya kedv. nyilatkozat"
    std::string EBalmargo = "0";
    std::string Ekelt;
    bool CBgdprKonyv = true;
    std::vector<int> jeloltek;
};

// The documents in the order they print for a relationship.
enum class BelepDok {
    KoltsegNyil,
    CsalKedvNyil,
    ElsoHazas,
    SzemelyiKedvNyil,
    NyilvantartasbaVetel,
    EvesSzabadsagMegallapitas,
    GDPRnyilatkozat,
    NincsLetiltasNyil,
    Anya4Nyil,
    SZJA25nyilatkozat,
    GyermekSzabNyilatkozat,
    SZJA30nyilatkozat,
    AdojovairasNyil,
};
inline constexpr int BELEP_DOK_DB = 13;

// A document's copies field: the field, its caption.
struct DokMezo {
    BelepDok dok;
    std::string BelepNyilBeallitasok::*mezo;
    const char* felirat;
};
// The thirteen documents in print order with their copies fields.
extern const std::array<DokMezo, BELEP_DOK_DB> BELEP_DOKUMENTUMOK;

// What the documents read by employee, read once for a run: the work data
// (JOGVMUNK.DTA) and the fund memberships (DOLGNYP.DTA) of the year's read
// copies, and the leave records (CSALSZAB.DTA, CSALSZABfile).
struct BelepFutasAdatok {
    Dolgozonkent<JVMtype> munkaadatok;
    Dolgozonkent<NYPtype> tagsagok;
    Dolgozonkent<SZABtype> szabadsagok;
};
BelepFutasAdatok BelepFutasAdatokBeolvasasa();

// What the documents read besides JVrek, DRrek and JVMrek: the copies, the
// margin in blanks, the place and date of issue and the accounting-firm
// option; the run's records by employee (without them a document reads the
// read copies itself).
struct DokKornyezet {
    int margo = 0;
    Kiallitas kiallitas;
    bool gdprKonyv = true;
    const BelepFutasAdatok* adatok = nullptr;
    // The margin string.
    std::string m() const { return std::string(static_cast<std::size_t>(margo), ' '); }
};
using DokRutin = void (*)(int peldany, const DokKornyezet& k);
// The routine of a document; nullptr for one this program does not print.
DokRutin dokRutin(BelepDok d);

// The work data of JVrek valid at `datum` into JVMrek, from the year's read
// copy of JOGVMUNK.DTA; the second form from the run's work data (the read
// copy when the documents have none).
void MunkaadatDatumra(const std::string& datum);
void MunkaadatDatumra(const DokKornyezet& k, const std::string& datum);
// The fund memberships of employee `ssz`, from the run's records (the read
// copy when the documents have none).
std::vector<NYPtype> BelepTagsagok(const DokKornyezet& k, Integer ssz);

// Edit1Change: every other copies field takes the text of "Összes
// nyomtatvány" except "Adóalap kiegészítés nyilatkozat", which keeps its own;
// the fields are enabled exactly when "Összes nyomtatvány" is 0.
void MasolatSzabaly(BelepNyilBeallitasok& b);
bool MasolatMezokEngedelyezve(const std::string& osszes);

// The list lines of the year's relationships in file order: number, name,
// entry and exit date, job title and " [" record number "]". A relationship
// whose employee is missing is reported and still listed with an empty name.
std::vector<std::string> JVlistaBetoltes();

// RendbenGombClick: refuses a copies or margin field that is no whole number
// with a message naming it; "Először válasszon jogviszonyt!" when nothing is
// ticked; otherwise one job of the chosen documents for every ticked
// relationship (a missing employee reported and passed over) and the preview.
// `nevKijelzes` is told the name of the employee being printed.
void BelepNyilNyomtatas(const BelepNyilBeallitasok& b,
                        const std::function<void(const std::string&)>& nevKijelzes = {});

}  // namespace lbx::belepnyil
