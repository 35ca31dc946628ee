// korvane: the logbook. Until the main window exists it only reports its name and version.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    std::printf("korvane 7.0.0\n");
    (void)argc;
    (void)argv;
    return 0;
}
