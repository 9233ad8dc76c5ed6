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

// The fetch a full Listening or Reading test and a quiz share: stores the id under
// `testId` before asking (so it holds even when the fetch fails), asks `endpoint` for
// the encrypted sections and reads them; a full test's are put in question order.
class FullTestFetch {
public:
    using Sections = std::vector<core::QuizTopSectionDataAndQuestionDetailsModel>;
    // The sections of the decrypted list, or nothing with the cause in `error`.
    using Reader = std::function<std::optional<Sections>(const core::EncryptedList &list, QString &error)>;

    // A full test is put in question order and refused when it cannot be; a quiz keeps
    // the server's order, whatever it is.
    enum class Order { byFirstQuestion, asSent };

    // An empty list for every failure, logged as "error " + the cause.
    static QCoro::Task<Sections> fetch(Endpoint endpoint, QString testId, Reader read,
                                       Order order = Order::byFirstQuestion);

    // Sections under the Reading payload key, each item decrypted with `testId`: a
    // Reading test's, and a quiz's of either section. Items that cannot be read are left out.
    static Reader readingSections(QString testId);
};

} // namespace quintavel::services
