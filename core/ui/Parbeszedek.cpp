#include "core/ui/Parbeszedek.h"

namespace {
// Created once; lives until the program ends.
template <class T>
T& egyetlen() {
    static T* p = new T;
    return *p;
}
}  // namespace

TUtvalasztoForm& UtvalasztoForm() { return egyetlen<TUtvalasztoForm>(); }
TValasztoForm& ValasztoForm() { return egyetlen<TValasztoForm>(); }
TDatumBeForm& DatumBeForm() { return egyetlen<TDatumBeForm>(); }
TFelbukkano& Felbukkano() { return egyetlen<TFelbukkano>(); }
TTPform& TPform() { return egyetlen<TTPform>(); }
