// helpdock: the support program.
#include "apps/start/helpdock_start.h"

int main() { return HelpdockLauf(); }
