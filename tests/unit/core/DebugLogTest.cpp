/*
 * Checks that a listener gets log lines only during its Listen object's lifetime, and that
 * shortened excerpts state how much they lost.
 */
#include "core/DebugLog.h"
#include "core/LogExcerpt.h"

#include <QStringList>
#include <gtest/gtest.h>

using quintavel::core::DebugLog;

TEST(DebugLog, ListenersSeeLinesOnlyWhileListening)
{
    // Declared outside the block, so the list outlives the listener that writes to it.
    QStringList seen;
    {
        DebugLog::Listen listen([&](const QString &line) { seen << line; });
        DebugLog::write("error boom");
    }
    DebugLog::write("after");
    EXPECT_EQ(seen, QStringList{"error boom"});
}

TEST(DebugLog, AnExcerptKeepsShortTextsAndCutsLongOnesSayingHowMuchWasLeftOut)
{
    using quintavel::core::kLogExcerptLength;
    using quintavel::core::logExcerpt;
    // Exactly the limit, so it must come back whole.
    const QString limit(kLogExcerptLength, QChar(u'ก'));
    EXPECT_EQ(logExcerpt(QString()), QString());
    EXPECT_EQ(logExcerpt(QStringLiteral("status 500")), QStringLiteral("status 500"));
    EXPECT_EQ(logExcerpt(limit), limit);
    EXPECT_EQ(logExcerpt(limit + QStringLiteral("xyz")), limit + QStringLiteral("… (3 more characters)"));
}
