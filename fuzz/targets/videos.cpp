// Videos: a lesson's video reply through VdoCourseModel::listFromJson (every element a
// record, the first one's `data` its videos); a reply that does not read fails as a whole.
#include "FuzzTarget.h"
#include "PlainRecords.h"

#include "core/models/CourseModel.h"

using namespace quintavel;

QUINTAVEL_FUZZ_TARGET(videos)
{
    fuzz::checkWholeList(data, size, services::Endpoint::courseVdo, &core::VdoCourseModel::listFromJson,
                         [](const core::VdoCourseModel &record) { return record.videos.isEmpty(); });
}
