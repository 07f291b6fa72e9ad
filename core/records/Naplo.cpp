#include "core/records/Naplo.h"

#include <cstring>

HNtype HNrek{};

void HNnullazas() { std::memset(&HNrek, 0, sizeof HNrek); }
