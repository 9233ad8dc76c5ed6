/*
 * Merges requests through one flag: the first starts a single-shot timer, and later ones return
 * until trim has run.
 */
#include "core/FreedMemory.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib> // defines __GLIBC__ under glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quintavel::core {

namespace {
bool pending = false;

void trim()
{
    // Reset here so that the next request starts a new timer.
    pending = false;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
} // namespace

void FreedMemory::giveBackSoon()
{
    if (pending || !QCoreApplication::instance())
        return;
    pending = true;
    QTimer::singleShot(kDelayMs, QCoreApplication::instance(), &trim);
}

} // namespace quintavel::core
