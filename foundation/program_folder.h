// The folder of the program's own files: the rule lives in the platform layer (the window layer's
// style files lie there too).
#pragma once

#include "platform/sys/program_folder.h"
