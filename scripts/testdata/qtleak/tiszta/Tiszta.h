// A clean logic header.
#pragma once
#include <string>
#include <vector>
