/*
 * Checks the memory counters twice: parsing a fixed status text gives exact figures, and the live
 * process must show growth after touching a large block.
 */
#include "platform/sys/process_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

TEST(ProcessMemory, StatusTextIsParsedInBytes) {
    const std::string status =
        "Name:\ttest\nVmPeak:\t  300000 kB\nVmSize:\t  200000 kB\nVmHWM:\t    9000 kB\nVmRSS:\t    8000 kB\n";
    PROCESS_MEMORY_COUNTERS c;
    ASSERT_TRUE(kv::sys::ParseProcStatus(status, c));
    // The text counts in kB and the counters in bytes: 8000 kB become 8192000.
    EXPECT_EQ(c.WorkingSetSize, 8000u * 1024);
    EXPECT_EQ(c.PeakWorkingSetSize, 9000u * 1024);
    EXPECT_EQ(c.PagefileUsage, 200000u * 1024);
    EXPECT_EQ(c.PeakPagefileUsage, 300000u * 1024);
    EXPECT_FALSE(kv::sys::ParseProcStatus("Name:\ttest\nVmRSS:\t 1 kB\n", c));
    // The failed parse cleared the struct; the 8000 kB of the first call do not linger.
    EXPECT_EQ(c.WorkingSetSize, 0u);
    EXPECT_FALSE(kv::sys::ParseProcStatus("", c));
}

TEST(ProcessMemory, OwnFiguresFollowTouchedMemory) {
    PROCESS_MEMORY_COUNTERS before;
    ASSERT_TRUE(GetProcessMemoryInfo(before));
    EXPECT_GT(before.WorkingSetSize, 0u);
    EXPECT_GE(before.PeakWorkingSetSize, before.WorkingSetSize);
    EXPECT_GE(before.PagefileUsage, before.WorkingSetSize);
    constexpr std::size_t kBlock = 64u << 20;
    auto block = std::make_unique<char[]>(kBlock);
    // Allocating may reserve no more than address space; writing makes the pages resident.
    std::memset(block.get(), 0x5A, kBlock);
    PROCESS_MEMORY_COUNTERS after;
    ASSERT_TRUE(GetProcessMemoryInfo(after));
    // Asks for 32 of the 64 MiB, as other pages may leave memory meanwhile.
    EXPECT_GE(after.WorkingSetSize, before.WorkingSetSize + kBlock / 2);
    EXPECT_GE(after.PeakWorkingSetSize, after.WorkingSetSize);
    EXPECT_GT(after.PageFaultCount, before.PageFaultCount);
    // Reading the block back keeps the fill from being optimised away.
    EXPECT_EQ(block[kBlock - 1], 0x5A);
}

}  // namespace
