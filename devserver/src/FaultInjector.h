#pragma once

#include <QString>

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

namespace quintavel::devserver {

// A failure the server plays instead of (or on top of) a normal answer, so a client's
// failure paths can be tried against a real socket.
struct Fault {
    enum class Mode { Status, Html200, Hang, Reset, Slow, AppliedReset };
    Mode mode = Mode::Status;
    int status = 500;    // Status: the HTTP status sent
    int pauseMs = 300;   // Slow: the pause between the pieces of the body
    int remaining = -1;  // how many more requests it applies to; -1 for all

    // "status:CODE", "html-200", "hang", "reset", "slow", "slow:MS" or "applied-reset" (the
    // request is handled, so a write is stored, and the connection then dropped unanswered:
    // the reply is lost).
    static std::optional<Fault> parse(const QString &mode, QString *error);
    QString name() const;
};

// Faults by path. A rule whose path ends in "*" applies to every path with that prefix;
// an exact rule wins over a prefix, a longer prefix over a shorter one.
class FaultInjector {
public:
    // `mode` "none" removes the rule. `times` limits how many requests it applies to (-1: all).
    bool set(const QString &path, const QString &mode, int times, QString *error);
    // "PATH=MODE" as given on the command line.
    bool setFromArgument(const QString &argument, QString *error);
    void clear();
    // The fault for a request to `path`, if any; counts one use.
    std::optional<Fault> take(const QString &path);
    nlohmann::ordered_json describe() const;

private:
    std::map<QString, Fault> m_rules;
};

} // namespace quintavel::devserver
