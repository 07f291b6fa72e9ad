// A logic header that reaches Qt through a form header.
#pragma once
#include <string>

#include "minta/ui/Urlap.h"
