#include "foundation/shell_open.h"

#include "platform/sys/shell.h"

namespace kv::detail {
bool OeffneMitDesktop(const String& dateiOderAdresse) { return kv::sys::OeffneMitProgramm(dateiOderAdresse); }
}  // namespace kv::detail
