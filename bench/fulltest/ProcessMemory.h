#pragma once

#include <QtGlobal>

namespace quintavel::bench {

// This process's resident memory as the kernel counts it (/proc/self/status), in KiB;
// 0 when it cannot be read.
class ProcessMemory {
public:
    static qint64 residentKib();     // VmRSS: now
    static qint64 peakResidentKib(); // VmHWM: the most it has been
};

} // namespace quintavel::bench
