// korvane: the logbook.
#include "apps/start/korvane_start.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // Answered before the run starts, so it needs neither a display nor modules.
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("korvane 7.0.0\n");
        return 0;
    }
    return KorvaneLauf();
}
