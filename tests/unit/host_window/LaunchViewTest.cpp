// The launch look comes from a file of the app's: anything wrong with it leaves the
// fallback colour, never a crash or a see-through window.
#include "LaunchView.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using quintavel::host::LaunchView;

// All rows write the same launch.json in turn, and the name streamed after the check tells which
// row failed.
TEST(LaunchView, readsTheBackgroundOrFallsBack)
{
    // Magenta stands in no row's content, so a result equal to it can only be the fallback that
    // was passed in.
    const QColor fallback(Qt::magenta);
    struct Case { const char *name; const char *content; QColor expected; };
    // Qt reads "#80123456" as alpha 0x80 followed by the colour, so that row holds a valid colour
    // and is turned down only because it is not opaque.
    const std::vector<Case> cases{
        {"an opaque colour", R"({"background": "#eef2f7"})", QColor(0xEE, 0xF2, 0xF7)},
        {"a colour by name", R"({"background": "white", "other": 1})", QColor(Qt::white)},
        {"a translucent colour", R"({"background": "#80123456"})", fallback},
        {"not a colour", R"({"background": "banana"})", fallback},
        {"a number", R"({"background": 5})", fallback},
        {"no background", R"({"foreground": "#123456"})", fallback},
        {"a list", R"(["#123456"])", fallback},
        {"not JSON", "background: #123456", fallback},
        {"empty", "", fallback},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        QFile file(dir.filePath(QStringLiteral("launch.json")));
        // A failed open ends the test, since going on would read what the row before had left.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        // Closing flushes the buffer, so the content is on the disk before it is read by name.
        file.close();
        EXPECT_EQ(LaunchView::backgroundFrom(file.fileName(), fallback), c.expected) << c.name;
    }
    EXPECT_EQ(LaunchView::backgroundFrom(dir.filePath(QStringLiteral("missing.json")), fallback), fallback);
}
