/*
 * Checks how a test id is cut out of a link by the listening, reading and catalogue functions.
 * They take the base from the current settings, so it is installed before the first call.
 */
#include "core/Settings.h"
#include "core/TestLink.h"

#include <gtest/gtest.h>

using quintavel::core::Settings;
using quintavel::core::TestLink;

TEST(TestLink, CutsTheBaseAndPathPrefix)
{
    Settings settings;
    settings.testLinkBase = QStringLiteral("https://admin.example/admin");
    Settings::setCurrent(settings);
    const QString base = settings.testLinkBase;

    // A link and the result expected from each function. Listening cuts
    // "/addNewListeningRealTest/", reading cuts "/addNewReading/" and "/addNew/", and the
    // catalogue cuts all three; a link with another prefix comes back unchanged. So
    // ".../addNew/RT3" gives "RT3" for reading but stays whole for listening.
    struct Case { QString link; QString listening; QString reading; QString catalogue; };
    const Case cases[] = {
        {base + "/addNewReading/abc", base + "/addNewReading/abc", "abc", "abc"},
        {base + "/addNewListeningRealTest/LT7", "LT7", base + "/addNewListeningRealTest/LT7", "LT7"},
        {base + "/addNew/RT3", base + "/addNew/RT3", "RT3", "RT3"},
        // another base is not cut
        {"https://other.example/admin/addNewReading/abc", "https://other.example/admin/addNewReading/abc",
         "https://other.example/admin/addNewReading/abc", "https://other.example/admin/addNewReading/abc"},
        // every occurrence goes
        {base + "/addNewListeningRealTest/" + base + "/addNewListeningRealTest/x", "x",
         base + "/addNewListeningRealTest/" + base + "/addNewListeningRealTest/x", "x"},
        {"", "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        EXPECT_EQ(TestLink::listeningTestId(c.link), c.listening);
        EXPECT_EQ(TestLink::readingTestId(c.link), c.reading);
        EXPECT_EQ(TestLink::catalogueTestId(c.link), c.catalogue);
    }
}
