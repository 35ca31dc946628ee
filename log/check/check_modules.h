// The module of the log check: the search engine, the named search settings' table and their
// functions, created at the program's start and freed at its end.
#pragma once

#include "foundation/modules.h"

TModulListe LogCheckModule();
