#pragma once

#include "core/Settings.h"

#include <QString>

namespace quintavel::testing {

// Deployment settings for a test: fresh random payload keys and the given server
// addresses, written to a settings file in a temporary folder and loaded as the app
// does at start.
class TestSettings {
public:
    // Writes and loads the file; returns the settings now in use.
    static const core::Settings &install(const QString &contentServerAddress,
                                         const QString &webSiteAddress = QString());

    // The JSON text of a complete, valid settings file.
    static QByteArray fileText(const QString &contentServerAddress, const QString &webSiteAddress);

    static QString randomKey(int length, bool punctuation);
};

} // namespace quintavel::testing
