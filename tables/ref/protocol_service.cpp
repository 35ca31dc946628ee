#include "tables/ref/protocol_service.h"

TProtSS& ProtSS() {
    static TProtSS prot;
    return prot;
}
