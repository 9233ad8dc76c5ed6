#pragma once

#include "quintavel/api/Clipboard.h"

namespace quintavel::testing {

// A clipboard of the test's own, so tests never touch the system's.
class FakeClipboard : public api::Clipboard {
    Q_OBJECT
public:
    using api::Clipboard::Clipboard;
    void setText(const QString &text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QString m_text;
};

} // namespace quintavel::testing
