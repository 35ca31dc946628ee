// Running a program to its end with an argument vector (never through a shell) and reading what
// it prints, and the state of the network. Any thread; both block the caller.
#pragma once

#include "platform/rtl/types.h"

#include <vector>

// The full path of `name` found in PATH (a name with "/" as it is, when it is executable); empty
// when there is none.
String FindeProgramm(const String& name);
// Runs `program` with `args` and waits for its end, at most `ms` (then it is ended). Its standard
// output, at most 64 kB, goes to `ausgabe` when given. The exit code; -1 when it could not be
// started or had to be ended.
int FuehreAus(const String& program, const std::vector<String>& args, String* ausgabe = nullptr, int ms = 10000);
// True when a network interface other than loopback is up and has a route.
bool NetzVerbunden();
