#include "platform/Terminal.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>

namespace lbx {

std::optional<std::string> rejtettSor(const std::string& prompt) {
    std::cerr << prompt << std::flush;
    termios regi{};
    const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &regi) == 0;
    if (terminal) {
        termios uj = regi;
        uj.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        uj.c_lflag |= ECHONL;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &uj);
    }
    std::string sor;
    const bool van = static_cast<bool>(std::getline(std::cin, sor));
    if (terminal) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &regi);
    if (!van) return std::nullopt;
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    return sor;
}

}  // namespace lbx
