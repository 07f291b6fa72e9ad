// The shared small dialogs: one instance each, made at first use and kept
// for the whole run, so that they remember the line chosen last.
#pragma once

#include "core/ui/DatumBeForm.h"
#include "core/ui/Felbukkano.h"
#include "core/ui/TPform.h"
#include "core/ui/UtvalasztoForm.h"
#include "core/ui/ValasztoForm.h"

TUtvalasztoForm& UtvalasztoForm();
TValasztoForm& ValasztoForm();
TDatumBeForm& DatumBeForm();
TFelbukkano& Felbukkano();
TTPform& TPform();
