// A line read from the terminal without showing what is typed (passwords of
// the command-line steps). Without a terminal the line is read as it comes.
#pragma once

#include <optional>
#include <string>

namespace lbx {

// Shows `prompt` on the error output and reads one line from the standard
// input with the echo off; nullopt at the end of the input.
std::optional<std::string> rejtettSor(const std::string& prompt);

}  // namespace lbx
