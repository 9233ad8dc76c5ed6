/*
 * Gets ids out of test links by deleting the configured base plus a path prefix; the public
 * methods only choose the prefix. Settings must be loaded first: with an empty base, cut would
 * leave the address in the id.
 */
#include "core/TestLink.h"

#include "core/Settings.h"

namespace quintavel::core {

QString TestLink::cut(const QString &link, const char *prefix)
{
    // Base + "/addNew/42" gives "42"; a link without this base and prefix comes back whole, not
    // empty.
    QString id = link;
    return id.remove(Settings::current().testLinkBase + QLatin1String(prefix));
}

QString TestLink::listeningTestId(const QString &link)
{
    return cut(link, "/addNewListeningRealTest/");
}

QString TestLink::readingTestId(const QString &link)
{
    return link.contains(QLatin1String("addNewReading")) ? cut(link, "/addNewReading/") : cut(link, "/addNew/");
}

QString TestLink::catalogueTestId(const QString &link)
{
    if (link.contains(QLatin1String("addNewReading")))
        return cut(link, "/addNewReading/");
    if (link.contains(QLatin1String("addNewListeningRealTest")))
        return cut(link, "/addNewListeningRealTest/");
    return cut(link, "/addNew/");
}

QString TestLink::listeningQuizId(const QString &link)
{
    return cut(link, "/addNew/");
}

QString TestLink::readingQuizId(const QString &link)
{
    return cut(link, "/addNewReading/");
}

} // namespace quintavel::core
