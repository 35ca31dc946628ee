// Start and stop of helpdock: the modules of the libraries it shares with korvane, started by the
// same runner.
#pragma once

#include "foundation/modules.h"

#include <vector>

// The module lists of the libraries helpdock links, lowest first.
std::vector<TModulListe> HelpdockBibliotheken();
// The whole run: until its window exists the program reports its name and version and, where a
// window system can be reached, starts and stops its modules. Answers the exit code.
int HelpdockLauf();
