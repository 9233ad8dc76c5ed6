#pragma once

#include <QString>
#include <functional>

namespace quintavel::core {

// The debug log: plain lines on standard output, no levels. Listeners (a log view,
// a test) may observe the lines as they are written.
class DebugLog {
public:
    using Listener = std::function<void(const QString &line)>;

    static void write(const QString &line);

    // Observes every line written while the returned handle lives.
    class Listen {
    public:
        explicit Listen(Listener listener);
        ~Listen();
        Listen(const Listen &) = delete;
        Listen &operator=(const Listen &) = delete;

    private:
        int m_id;
    };
};

// Shorthand used across the app.
inline void debugLog(const QString &line) { DebugLog::write(line); }

} // namespace quintavel::core
