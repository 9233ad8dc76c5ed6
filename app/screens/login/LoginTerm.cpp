/*
 * Shows the acceptance sentence as rich text with two links and opens the matching page on
 * activation. The links carry short keys, and the real addresses come from the settings.
 */
#include "screens/login/LoginTerm.h"

#include "core/Settings.h"
#include "services/browser/UrlLauncher.h"
#include "ui/Theme.h"

namespace quintavel::screens {

namespace {
// Used as link targets and compared in the handler, so they never reach the browser.
const QString kTermsLink = QStringLiteral("terms");
const QString kPrivacyLink = QStringLiteral("privacy");
} // namespace

LoginTerm::LoginTerm(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("loginTerm"));
    const QString link = QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:underline;\">%3</a>");
    const QString colour = ui::Colors::primary.name();
    setText(QStringLiteral("By enrolling in this program you automatically accept the ")
            + link.arg(kTermsLink, colour, QStringLiteral("Terms &amp; Conditions")) + QStringLiteral(" and ")
            + link.arg(kPrivacyLink, colour, QStringLiteral("Privacy Policy")));
    setTextFormat(Qt::RichText);
    // The spoken name repeats the sentence without the markup, so a change of wording must be made
    // in both places.
    setAccessibleName(QStringLiteral(
        "By enrolling in this program you automatically accept the Terms & Conditions and Privacy Policy"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setFixedWidth(kWidth);
    setFont(ui::Theme::font(ui::TextRole::BodyMedium));
    // Links follow the mouse and the keyboard; the plain words are inert.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Must stay off: otherwise QLabel would try to open the bare key itself and not emit
    // linkActivated.
    setOpenExternalLinks(false);
    // The settings are read at each click. Whatever is not the terms key opens the privacy page,
    // so a third link would need its own case.
    connect(this, &QLabel::linkActivated, this, [](const QString &which) {
        const auto &settings = core::Settings::current();
        _launchURL(which == kTermsLink ? settings.termsPage : settings.privacyPage);
    });
}

void LoginTerm::_launchURL(const QString &address)
{
    services::UrlLauncher::launch(address);
}

} // namespace quintavel::screens
