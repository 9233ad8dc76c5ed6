#pragma once

// Takes one kept write to its server: first, for a write that went out before without a
// known outcome, whether the server already has it; then the send itself, made once.

#include "core/models/JsonFields.h"
#include "core/outbox/OutboxWrite.h"
#include "services/http/Endpoints.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

namespace quintavel::services {

struct Delivery {
    enum class Outcome {
        delivered, // the server has it
        failed,    // not known to have arrived: kept, to go again later
        refused,   // the server said no (a 4xx): going again would not change that
    };
    Outcome outcome = Outcome::failed;
    QString problem; // the failure or refusal, for the log and the learner
    // The server answered this send with a status: a failure then is known not to have
    // stored the write (an error status), unlike a lost reply.
    bool answered = false;
};

class WriteDelivery {
public:
    // An identical answer record saved up to this long before a write first went out
    // still counts as that write (clocks a moment apart). Kept short: a learner may well
    // submit the same answers twice a minute apart, and the second must not pass for
    // the first.
    static constexpr qint64 clockSlackMs = 2000;

    // The endpoints that change the learner's data and so go through the outbox.
    static std::optional<Endpoint> writeEndpoint(int number);

    static QCoro::Task<Delivery> deliver(core::outbox::OutboxWrite write);

    // Whether the server's records of a test hold the attempt of an answer-record write
    // (same answers, scores and time map, saved from `since` on). `records` is the list
    // the records read returns, `request` the write's "request" object.
    static bool holdsAttempt(const core::Json &records, const core::Json &request, qint64 since);
};

} // namespace quintavel::services
