// The main window's create handler and the start-up dialogue of its first
// activation, kept apart from the widgets.
#pragma once

#include <string>

namespace lbx {

struct IndulasiKornyezet {
    std::string indulasiKonyvtar;  // the folder the program was started in
    std::string telepitesi;        // the installation folder
    std::string programFajl;       // the program file (its date is the program date)
};

// Legend pictures of the working-time form, loaded once a company is chosen.
struct Jelmagyarazat {
    const char* kep;
    const char* fajl;
};
inline constexpr Jelmagyarazat JELMAGYARAZAT[] = {
    {"ImageLedolg", "gombledo.bmp"},    {"ImageFnszab", "gombfnsz.bmp"},
    {"ImageSzabadsag", "gombfisz.bmp"}, {"ImageFizTavollet", "gombfizt.bmp"},
    {"Imagefntavollet", "gombfnt.bmp"}, {"Imagebetegsz", "gombbsz.bmp"},
    {"ImageTappenz", "gombtapp.bmp"},   {"ImageMunkaszunet", "gombmszu.bmp"},
    {"ImagefizUnnep", "gombfizu.bmp"},  {"ImageSpec", "gombspec.bmp"},
};

// The create handler's shared state: working date, folders, program date,
// the main window's labels. False when the program must end at once. On a
// fresh installation (no active operator yet) it writes nothing: the start's
// files follow once someone has logged in (FormActivate).
bool FormCreate(const lbx::IndulasiKornyezet& k);

// The start-up dialogue; runs only while nobody is logged in. False when the
// program must end (the lock file is already removed then).
bool FormActivate();

}  // namespace lbx
