#pragma once

#include <QString>

namespace quintavel::services {

// Opens web pages in the system browser. When the system cannot open an address the
// attempt ends with the log line "Could not launch " + the address and shows nothing.
class UrlLauncher {
public:
    // True when the address was handed to the browser.
    static bool launch(const QString &address);
};

} // namespace quintavel::services
