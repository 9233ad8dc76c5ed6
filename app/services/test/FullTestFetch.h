#pragma once

#include "core/crypto/EncryptedList.h"
#include "core/models/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "services/http/Endpoints.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace quintavel::services {

// The fetch a full Listening or Reading test shares: stores the test id under `testId`
// before asking (so it holds even when the fetch fails), asks `endpoint` for the
// test's encrypted sections, reads them and puts them in question order.
class FullTestFetch {
public:
    using Sections = std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>;
    // The sections of the decrypted list, or nothing with the cause in `error`.
    using Reader = std::function<std::optional<Sections>(const core::EncryptedList &list, QString &error)>;

    // An empty list for every failure, logged as "error " + the cause.
    static QCoro::Task<Sections> fetch(Endpoint endpoint, QString testId, Reader read);
};

} // namespace quintavel::services
