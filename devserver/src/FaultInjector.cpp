/*
 * Keeps the fault rules and decides which one a request meets. Rules enter as text through set()
 * or setFromArgument(), are turned into a Fault by parse(), and are used up by take(), which
 * changes the remaining count and is therefore not a mere lookup.
 */
#include "FaultInjector.h"

namespace quintavel::devserver {

std::optional<Fault> Fault::parse(const QString &mode, QString *error)
{
    const QString name = mode.section(QLatin1Char(':'), 0, 0);
    // All that follows the first colon is the argument: "slow:250" gives "slow" and "250", while
    // "status:1:2" gives "1:2", which is no number and is refused.
    const QString argument = mode.section(QLatin1Char(':'), 1);
    Fault fault;
    // One flag covers both a bad number and an unknown name, so both end in the same message.
    bool numeric = true;
    if (name == QLatin1String("status")) {
        fault.mode = Mode::Status;
        // A bare "status" fails here, since an empty argument is no number.
        fault.status = argument.toInt(&numeric);
        numeric = numeric && fault.status >= 100 && fault.status <= 599;
    } else if (name == QLatin1String("html-200") && argument.isEmpty()) {
        fault.mode = Mode::Html200;
    } else if (name == QLatin1String("hang") && argument.isEmpty()) {
        fault.mode = Mode::Hang;
    } else if (name == QLatin1String("reset") && argument.isEmpty()) {
        fault.mode = Mode::Reset;
    } else if (name == QLatin1String("applied-reset") && argument.isEmpty()) {
        fault.mode = Mode::AppliedReset;
    } else if (name == QLatin1String("slow")) {
        fault.mode = Mode::Slow;
        // A bare "slow" keeps the default pause of 300 ms.
        if (!argument.isEmpty())
            fault.pauseMs = argument.toInt(&numeric);
        numeric = numeric && fault.pauseMs >= 0 && fault.pauseMs <= 60000;
    } else {
        numeric = false;
    }
    if (!numeric) {
        if (error)
            *error = QStringLiteral("unknown fault mode \"%1\" (status:CODE, html-200, hang, reset, applied-reset, slow[:MS], none)").arg(mode);
        return std::nullopt;
    }
    return fault;
}

// The text can be parsed again to the same mode; a bare "slow" comes back as "slow:300".
QString Fault::name() const
{
    switch (mode) {
    case Mode::Status:
        return QStringLiteral("status:%1").arg(status);
    case Mode::Html200:
        return QStringLiteral("html-200");
    case Mode::Hang:
        return QStringLiteral("hang");
    case Mode::Reset:
        return QStringLiteral("reset");
    case Mode::Slow:
        return QStringLiteral("slow:%1").arg(pauseMs);
    case Mode::AppliedReset:
        return QStringLiteral("applied-reset");
    }
    return {};
}

bool FaultInjector::set(const QString &path, const QString &mode, int times, QString *error)
{
    if (!path.startsWith(QLatin1Char('/'))) {
        if (error)
            *error = QStringLiteral("a fault path must begin with \"/\"");
        return false;
    }
    // parse() does not know "none", so it is handled first. Removing a rule that does not exist
    // also succeeds.
    if (mode == QLatin1String("none")) {
        m_rules.erase(path);
        return true;
    }
    auto fault = Fault::parse(mode, error);
    if (!fault)
        return false;
    if (times == 0 || times < -1) {
        if (error)
            *error = QStringLiteral("times must be positive");
        return false;
    }
    fault->remaining = times;
    // An existing rule for the path is replaced along with its count.
    m_rules[path] = *fault;
    return true;
}

bool FaultInjector::setFromArgument(const QString &argument, QString *error)
{
    // Splitting at the last "=" lets the path contain one: "/a=b=hang" means path "/a=b" and mode
    // "hang".
    const int equals = argument.lastIndexOf(QLatin1Char('='));
    if (equals <= 0) {
        if (error)
            *error = QStringLiteral("--fault wants PATH=MODE, not \"%1\"").arg(argument);
        return false;
    }
    return set(argument.left(equals), argument.mid(equals + 1), -1, error);
}

void FaultInjector::clear()
{
    m_rules.clear();
}

std::optional<Fault> FaultInjector::take(const QString &path)
{
    auto best = m_rules.find(path);
    if (best == m_rules.end()) {
        qsizetype longest = -1;
        for (auto rule = m_rules.begin(); rule != m_rules.end(); ++rule) {
            const QString &key = rule->first;
            if (key.endsWith(QLatin1Char('*')) && path.startsWith(key.chopped(1)) && key.size() > longest) {
                best = rule;
                longest = key.size();
            }
        }
    }
    if (best == m_rules.end())
        return std::nullopt;
    // The copy is taken before the rule may be erased, and it holds the count from before this
    // use.
    Fault fault = best->second;
    // A rule set for 2 requests drops to 1, then is erased on the second. A count of -1 is left
    // alone and applies without limit.
    if (best->second.remaining > 0 && --best->second.remaining == 0)
        m_rules.erase(best);
    return fault;
}

nlohmann::ordered_json FaultInjector::describe() const
{
    auto list = nlohmann::ordered_json::array();
    for (const auto &[path, fault] : m_rules)
        list.push_back({{"path", path.toStdString()}, {"mode", fault.name().toStdString()}, {"times", fault.remaining}});
    return list;
}

} // namespace quintavel::devserver
