#include "core/ui/Parbeszedek.h"

#include "platform/Alaphelyzet.h"

namespace {

// Made at first use and kept to the end of the run (never destroyed after the
// application object); a reset of the program state drops them, so the next
// use starts with a fresh one.
TUtvalasztoForm* utvalaszto = nullptr;
TValasztoForm* valaszto = nullptr;
TDatumBeForm* datumBe = nullptr;
TFelbukkano* felbukkano = nullptr;
TTPform* tp = nullptr;

template <class T>
T& egyetlen(T*& p) {
    if (!p) p = new T;
    return *p;
}

template <class T>
void eldob(T*& p) {
    delete p;
    p = nullptr;
}

const lbx::AlaphelyzetResz alaphelyzet(lbx::Reteg::core, "kozos parbeszedek", [] {
    eldob(utvalaszto);
    eldob(valaszto);
    eldob(datumBe);
    eldob(felbukkano);
    eldob(tp);
});

}  // namespace

TUtvalasztoForm& UtvalasztoForm() { return egyetlen(utvalaszto); }
TValasztoForm& ValasztoForm() { return egyetlen(valaszto); }
TDatumBeForm& DatumBeForm() { return egyetlen(datumBe); }
TFelbukkano& Felbukkano() { return egyetlen(felbukkano); }
TTPform& TPform() { return egyetlen(tp); }
