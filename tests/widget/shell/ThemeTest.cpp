// The text roles: Prompt at fixed pixel sizes, whatever the system's text size says; the
// launch look in the app's colours.
#include "TestEnvironment.h"
#include "ui/Theme.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <gtest/gtest.h>

using quintavel::ui::TextRole;
using quintavel::ui::Theme;

namespace {
struct RoleCase {
    TextRole role;
    const char *name;
    int weight;
    int size;
    bool underline;
};

const RoleCase kRoles[] = {
    {TextRole::DisplayLarge, "DisplayLarge", 700, 30, false},
    {TextRole::DisplayMedium, "DisplayMedium", 400, 20, false},
    {TextRole::DisplaySmall, "DisplaySmall", 400, 36, false},
    {TextRole::HeadlineSmall, "HeadlineSmall", 400, 15, true},
    {TextRole::TitleLarge, "TitleLarge", 700, 30, false},
    {TextRole::TitleMedium, "TitleMedium", 700, 18, false},
    {TextRole::TitleSmall, "TitleSmall", 500, 14, false},
    {TextRole::BodyLarge, "BodyLarge", 700, 18, false},
    {TextRole::BodyMedium, "BodyMedium", 400, 14, false},
    {TextRole::LabelLarge, "LabelLarge", 700, 30, false},
    {TextRole::LabelMedium, "LabelMedium", 700, 18, false},
    {TextRole::LabelSmall, "LabelSmall", 400, 18, false},
};

class TextRoles : public ::testing::TestWithParam<RoleCase> {};

TEST_P(TextRoles, RenderInPromptAtTheirPixelSizeAndWeight)
{
    const RoleCase c = GetParam();
    const QFont font = Theme::font(c.role);
    EXPECT_EQ(font.pixelSize(), c.size);
    EXPECT_EQ(Theme::weight(c.role), c.weight);
    EXPECT_EQ(font.underline(), c.underline);
    EXPECT_EQ(font.weight(), c.weight == 700 ? QFont::Bold : c.weight == 500 ? QFont::Medium : QFont::Normal);

    // What a label actually renders with: the Prompt file, not a fallback, even when the
    // style sheet is in force and the application font is bigger.
    QLabel label(QStringLiteral("ข้อสอบ Quiz"));
    const QFont before = QApplication::font();
    QFont big = before;
    big.setPointSizeF(before.pointSizeF() * 1.5);
    QApplication::setFont(big);
    Theme::apply(&label, c.role);
    label.ensurePolished();
    const QFontInfo info(label.font());
    QApplication::setFont(before);
    EXPECT_EQ(info.family(), QStringLiteral("Prompt"));
    EXPECT_EQ(info.pixelSize(), c.size);
    EXPECT_EQ(info.weight(), font.weight()); // the Prompt file of that weight is in use
}

INSTANTIATE_TEST_SUITE_P(All, TextRoles, ::testing::ValuesIn(kRoles),
                         [](const auto &info) { return std::string(info.param.name); });

// The host paints the launch look from assets/launch.json before the app is loaded; the
// app's first screen then draws over it. A launch colour that drifts from the app's
// background shows as a flash when the screens swap.
TEST(Theme, LaunchLookIsTheAppsBackground)
{
    QFile file(quintavel::testing::TestEnvironment::sourcePath(QStringLiteral("assets/launch.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject launch = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(QColor::fromString(launch.value(QStringLiteral("background")).toString()), quintavel::ui::Colors::background);
}

} // namespace
