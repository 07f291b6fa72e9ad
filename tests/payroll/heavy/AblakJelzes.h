// The signal files of the two-workstation rounds of a storing beside a
// deletion: the process held in its window says so and waits for the other
// one's end, each wait bounded.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/TestKornyezet.h"

namespace lbx::test {

// How long a process held in its window waits for the other one to finish.
constexpr auto ABLAK = std::chrono::milliseconds(400);

// The folder of the signal files of the round (set before its processes
// start).
inline std::string jelzesMappa;

inline std::string jelzes(const char* nev) { return jelzesMappa + "/" + nev; }
inline void jelez(const char* nev) { writeFile(jelzes(nev), "1"); }
// Waits for the signal at most `meddig`; true when it came.
inline bool var(const char* nev, std::chrono::milliseconds meddig) {
    const auto vege = std::chrono::steady_clock::now() + meddig;
    while (!std::filesystem::exists(jelzes(nev))) {
        if (std::chrono::steady_clock::now() >= vege) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
// Held in the window: says so, then waits for the other process's end (or
// for as long as a window lasts when the other one cannot get on).
inline void ablakban() {
    jelez("ablakban");
    var("masik-kesz", ABLAK);
}

}  // namespace lbx::test
