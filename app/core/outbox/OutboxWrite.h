#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace quintavel::core::outbox {

// One write to the servers kept on this computer until the server has it: the request's
// number in the endpoint table and its body exactly as it goes on the wire.
struct OutboxWrite {
    qint64 id = 0;         // order of the learner's actions
    int endpoint = 0;      // the request's number in the endpoint table
    QByteArray body;       // {"request": {...}} as sent
    QString label;         // what it is, for the learner ("แบบทดสอบ Reading", ...)
    qint64 createdAt = 0;  // when the learner's action was accepted
    // When it first went out (0: never). A write that went out and is still here may
    // have reached the server: it is checked before it is sent again.
    qint64 firstSentAt = 0;
    int attempts = 0;
    bool refused = false;  // the server refused it; kept until the learner dismisses it
    QString problem;       // why it was refused

    bool maybeDelivered() const { return firstSentAt != 0; }
};

} // namespace quintavel::core::outbox
