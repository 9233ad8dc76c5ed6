// Videos: a lesson's video reply through VdoCourseModel::listFromJson (every element a
// record, the first one's `data` its videos); a reply that does not read fails as a whole.
#include "FuzzTarget.h"
#include "PlainRecords.h"

#include "core/models/CourseModel.h"

#include <exception>

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(videos)
{
    auto response = fuzz::jsonReply(data, size, services::Endpoint::courseVdo);
    const auto reply = response.array();
    if (!reply)
        return;
    try {
        const auto records = core::VdoCourseModel::listFromJson(*reply);
        FUZZ_CHECK(!records.isEmpty());
        for (qsizetype i = 1; i < records.size(); ++i)
            FUZZ_CHECK(records[i].videos.isEmpty());
    } catch (const std::exception &error) {
        response.fail(QString::fromUtf8(error.what()));
    }
}
