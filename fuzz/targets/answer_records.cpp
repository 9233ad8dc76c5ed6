// Answer records: the reply object's `timestamp` list through AnswerRecordModel.
#include "FuzzTarget.h"
#include "PlainRecords.h"

#include "core/models/AnswerRecordModel.h"

using namespace quintavel;

// Reads the input as a JSON reply and stops quietly when it holds no object; an exception while
// finding the list marks the reply as failed, as readEach does for a bad record.
QUINTAVEL_FUZZ_TARGET(answer_records)
{
    auto response = fuzz::jsonReply(data, size, services::Endpoint::getAnswer);
    const auto body = response.object();
    if (!body)
        return;
    try {
        const core::Json &list = core::json_fields::requiredArray(*body, "timestamp");
        fuzz::readEach<core::AnswerRecordModel>(response, list);
    } catch (const std::exception &error) {
        response.fail(QString::fromUtf8(error.what()));
    }
}
