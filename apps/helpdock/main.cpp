// helpdock: the support program. Until its window exists it only reports its name and version.
#include <cstdio>

int main(int argc, char** argv) {
    std::printf("helpdock 7.0.0\n");
    (void)argc;
    (void)argv;
    return 0;
}
