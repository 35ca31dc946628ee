// Memory figures of the running process in the shape of GetProcessMemoryInfo, read from
// /proc/self/status: the working set is the resident set (VmRSS, peak VmHWM); the page-file usage
// is the process's virtual size (VmSize, peak VmPeak); the fault count is minor plus major faults.
#pragma once

#include "platform/rtl/types.h"

#include <cstddef>
#include <string>

struct PROCESS_MEMORY_COUNTERS {
    DWORD cb = sizeof(PROCESS_MEMORY_COUNTERS);
    DWORD PageFaultCount = 0;
    std::size_t PeakWorkingSetSize = 0;
    std::size_t WorkingSetSize = 0;
    std::size_t QuotaPeakPagedPoolUsage = 0;
    std::size_t QuotaPagedPoolUsage = 0;
    std::size_t QuotaPeakNonPagedPoolUsage = 0;
    std::size_t QuotaNonPagedPoolUsage = 0;
    std::size_t PagefileUsage = 0;
    std::size_t PeakPagefileUsage = 0;
};

// Fills the counters of the own process; false (and the counters zero) when they cannot be read.
bool GetProcessMemoryInfo(PROCESS_MEMORY_COUNTERS& counters);

namespace kv::sys {
// Parses the text of a /proc/<pid>/status file; false when VmRSS or VmHWM is missing.
bool ParseProcStatus(const std::string& text, PROCESS_MEMORY_COUNTERS& counters);
}  // namespace kv::sys
