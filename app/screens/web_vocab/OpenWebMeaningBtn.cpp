/*
 * Makes a round button that builds a translator address from its word at each click and passes it
 * to UrlLauncher.
 */
#include "OpenWebMeaningBtn.h"

#include "core/Settings.h"
#include "services/browser/UrlLauncher.h"
#include "ui/Theme.h"

#include <QUrl>

namespace quintavel::screens {

OpenWebMeaningBtn::OpenWebMeaningBtn(const QString &word, QWidget *parent)
    : ui::RoundIconButton(QStringLiteral("web"), QStringLiteral("translate"), QStringLiteral("OpenWebMeaningBtn"),
                          ui::Colors::primary, parent, 28),
      m_word(word)
{
    connect(this, &QToolButton::clicked, this, [this] { services::UrlLauncher::launch(translatorAddress(m_word)); });
}

QString OpenWebMeaningBtn::translatorAddress(const QString &word)
{
    // Encoding keeps reserved characters from ending the value early: "salt & pepper" becomes
    // "salt%20%26%20pepper". The result is plain ASCII, so fromLatin1 loses nothing.
    return core::Settings::current().translatorAddress + QStringLiteral("?sl=en&tl=th&text=")
           + QString::fromLatin1(QUrl::toPercentEncoding(word)) + QStringLiteral("&op=translate");
}

} // namespace quintavel::screens
