#include "Eventually.h"
#include "core/FreedMemory.h"

#include <QFile>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

using quintavel::core::FreedMemory;

namespace {

// Trimming is glibc's own allocator's; AddressSanitizer brings an allocator of its own.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define QUINTAVEL_TRIMS_THE_HEAP 1

long residentKib()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}
#endif

} // namespace

// What a let-go page leaves: thousands of small blocks freed between some still in use,
// holes the C library keeps resident on its own. The request gives them back.
TEST(FreedMemory, GivesTheHolesOfFreedSmallBlocksBackToTheSystem)
{
#ifndef QUINTAVEL_TRIMS_THE_HEAP
    GTEST_SKIP() << "trimming is glibc's own allocator's";
#else
    constexpr std::size_t kBlocks = 48 * 1024;
    constexpr std::size_t kBlockBytes = 512; // far below the size glibc maps on its own
    constexpr std::size_t kKeptEvery = 64;   // holes of 32 KiB, pages the heap cannot trim from its top
    std::vector<void *> blocks(kBlocks);
    for (auto &block : blocks) {
        block = std::malloc(kBlockBytes);
        std::memset(block, 1, kBlockBytes);
    }
    const long filled = residentKib();
    for (std::size_t i = 0; i < kBlocks; ++i) {
        if (i % kKeptEvery != kKeptEvery - 1) {
            std::free(blocks[i]);
            blocks[i] = nullptr;
        }
    }
    const long freedKib = long(kBlocks * kBlockBytes / 1024);
    ASSERT_GT(residentKib(), filled - freedKib / 4) << "the holes went back without asking";

    FreedMemory::giveBackSoon();
    FreedMemory::giveBackSoon(); // a second request in the same moment is the same trim
    EXPECT_EVENTUALLY(residentKib() < filled - freedKib / 2);
    for (void *block : blocks)
        std::free(block);
#endif
}
