#include "core/DebugLog.h"

#include <QStringList>
#include <gtest/gtest.h>

using quintavel::core::DebugLog;

TEST(DebugLog, ListenersSeeLinesOnlyWhileListening)
{
    QStringList seen;
    {
        DebugLog::Listen listen([&](const QString &line) { seen << line; });
        DebugLog::write("error boom");
    }
    DebugLog::write("after");
    EXPECT_EQ(seen, QStringList{"error boom"});
}
