/*
 * Turns the kernel's status text for this process into Windows-style memory counters.
 * GetProcessMemoryInfo reads the whole file into a string and hands it to ParseProcStatus, which
 * needs no file of its own; the page faults come from getrusage afterwards, because parsing resets
 * the whole structure.
 */
#include "platform/sys/process_memory.h"

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace kv::sys {

bool ParseProcStatus(const std::string& text, PROCESS_MEMORY_COUNTERS& c) {
    c = PROCESS_MEMORY_COUNTERS{};
    bool rss = false, hwm = false;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string key = line.substr(0, colon);
        std::size_t* target = key == "VmRSS" ? &c.WorkingSetSize
                              : key == "VmHWM" ? &c.PeakWorkingSetSize
                              : key == "VmSize" ? &c.PagefileUsage
                              : key == "VmPeak" ? &c.PeakPagefileUsage
                                                : nullptr;
        // Lines for other keys are skipped, as are those without a colon or a number, so only the
        // four wanted fields are written.
        if (!target) continue;
        const char* p = line.c_str() + colon + 1;
        char* end = nullptr;
        unsigned long long v = std::strtoull(p, &end, 10);
        if (end == p) continue;
        std::string unit(end);
        // "VmRSS:  1234 kB" gives 1234 * 1024 = 1263616 bytes; a figure without "kB" is taken as
        // bytes.
        std::size_t mul = unit.find("kB") != std::string::npos ? 1024 : 1;
        *target = static_cast<std::size_t>(v) * mul;
        rss |= target == &c.WorkingSetSize;
        hwm |= target == &c.PeakWorkingSetSize;
    }
    // A peak below the current figure, or one missing from the text, is raised to it.
    if (c.PeakWorkingSetSize < c.WorkingSetSize) c.PeakWorkingSetSize = c.WorkingSetSize;
    if (c.PeakPagefileUsage < c.PagefileUsage) c.PeakPagefileUsage = c.PagefileUsage;
    if (!(rss && hwm)) c = PROCESS_MEMORY_COUNTERS{};
    return rss && hwm;
}

}  // namespace kv::sys

bool GetProcessMemoryInfo(PROCESS_MEMORY_COUNTERS& counters) {
    std::ifstream in("/proc/self/status");
    std::stringstream text;
    text << in.rdbuf();
    if (!in || !kv::sys::ParseProcStatus(text.str(), counters)) {
        counters = PROCESS_MEMORY_COUNTERS{};
        return false;
    }
    struct rusage ru {};
    if (getrusage(RUSAGE_SELF, &ru) == 0) counters.PageFaultCount = static_cast<DWORD>(ru.ru_minflt + ru.ru_majflt);
    return true;
}
