// Test helpers for the loopback servers: a free port, whether a port takes
// connections, and programs started with their output thrown away.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace lbx::test {

// A loopback port with nothing listening on it.
int szabadPort();
// True when something on 127.0.0.1 accepts a connection on the port.
bool portFogad(int port);
// Starts the program args[0] (a full path) with stdout and stderr thrown
// away; its process id, -1 when it could not start.
pid_t csendesInditas(const std::vector<std::string>& args);
// The same, waited for: true when it exited with 0.
bool csendesFuttatas(const std::vector<std::string>& args);
// Ends a started process and waits for it (a pid of 0 or less: nothing).
void leallitas(pid_t pid);
// The Python program `program` (run with python3 -c) preceded by lines that
// make it end with the process that started it, also when that one is
// killed, so a killed test leaves no server running.
std::string szulovelVegzodoPython(const std::string& program);

}  // namespace lbx::test
