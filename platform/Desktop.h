// Showing a file with the desktop's default program (xdg-open), started with
// an argument list and never through a shell. Tests put their own opener in.
#pragma once

#include <functional>
#include <string>

namespace lbx {

// Starts the default program for the file without waiting for it; false
// when it could not be started.
bool openWithDesktop(const std::string& path);

// Replaces the opener (nullptr/empty = xdg-open again).
void setDesktopOpener(std::function<bool(const std::string&)> opener);

}  // namespace lbx
