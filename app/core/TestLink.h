#pragma once

#include <QString>

namespace quintavel::core {

// A test's id from its link: the settings' test link base, a path prefix
// ("/addNewListeningRealTest/", "/addNewReading/" or "/addNew/") and the id.
// Every occurrence of base + prefix is cut; the link itself is never requested.
class TestLink {
public:
    static QString listeningTestId(const QString &link);
    // "/addNewReading/" when the link names it, else "/addNew/".
    static QString readingTestId(const QString &link);
    // Any catalogue entry: Reading, then Listening, then the plain prefix.
    static QString catalogueTestId(const QString &link);
    // A quiz title's link: "/addNew/" names a Listening quiz, "/addNewReading/" a Reading one.
    static QString listeningQuizId(const QString &link);
    static QString readingQuizId(const QString &link);

private:
    static QString cut(const QString &link, const char *prefix);
};

} // namespace quintavel::core
