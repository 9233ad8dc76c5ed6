#pragma once

#include "quintavel/api/UrlOpener.h"

#include <QList>
#include <QUrl>

namespace quintavel::testing {

// A URL opener that records what it opened; `canOpen` decides whether it can.
class FakeUrlOpener : public api::UrlOpener {
    Q_OBJECT
public:
    using api::UrlOpener::UrlOpener;

    bool canOpen = true;
    QList<QUrl> opened;

    bool canLaunch(const QUrl &) const override { return canOpen; }
    bool launch(const QUrl &url) override
    {
        if (!canOpen)
            return false;
        opened.append(url);
        return true;
    }
};

} // namespace quintavel::testing
