#include "common/test_clock.h"
