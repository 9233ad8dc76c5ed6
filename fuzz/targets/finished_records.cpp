// Finished records: the plain list of a test's sections taken on their own, each element
// through FinishQuizModel::fromJson; a record that does not read fails the whole reply.
#include "FuzzTarget.h"
#include "PlainRecords.h"

#include "core/models/FinishQuizModel.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(finished_records)
{
    auto response = fuzz::jsonReply(data, size, services::Endpoint::getAllQuizFromTest);
    if (const auto list = response.array())
        fuzz::readEach<core::FinishQuizModel>(response, *list);
}
