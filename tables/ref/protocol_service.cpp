#include "tables/ref/protocol_service.h"
#include "foundation/lifetime.h"

TProtSS* oProtSS = nullptr;

TProtSS& ProtSS() { return Gestartet(oProtSS, "TProtSS"); }
