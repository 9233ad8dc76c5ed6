/*
 * Fetches one catalogue over HTTP and shows its lists as cards, or a load-failed line.
 * fetchLists() does the request and the parsing and reports failure beside the items; the
 * constructor uses both, while readJson() passes on the items alone.
 */
#include "VocabTitle.h"

#include "VocabListDetailTwo.h"
#include "services/http/HttpJsonClient.h"
#include "ui/FutureView.h"
#include "ui/LoadFailedLine.h"
#include "ui/TopBar.h"

#include <exception>

namespace quintavel::screens {

VocabTitle::VocabTitle(services::Endpoint catalogue, const QString &title, QWidget *parent)
    : ui::PlainScreen(title, nullptr, parent), m_lists(new ui::FutureView)
{
    setObjectName(QStringLiteral("VocabTitle"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
    setBody(m_lists);
    m_lists->watch(fetchLists(catalogue), [](core::Fetched<QList<core::VocabTitleModel>> fetched) -> QWidget * {
        if (fetched.failedEmpty())
            return ui::loadFailedLine();
        return new VocabListDetailTwo(fetched.items);
    });
}

QCoro::Task<QList<core::VocabTitleModel>> VocabTitle::readJson(services::Endpoint catalogue)
{
    auto fetched = co_await fetchLists(catalogue);
    co_return fetched.items;
}

QCoro::Task<core::Fetched<QList<core::VocabTitleModel>>> VocabTitle::fetchLists(services::Endpoint catalogue)
{
    auto response = co_await services::HttpJsonClient::post(catalogue);
    core::Fetched<QList<core::VocabTitleModel>> lists;
    // A reply without an array skips the parsing and leaves the items empty; whether that counts
    // as a failure is up to the response.
    if (const auto items = response.array()) {
        try {
            for (const auto &item : *items)
                lists.items << core::VocabTitleModel::fromJson(item);
        } catch (const std::exception &error) {
            response.fail(QString::fromUtf8(error.what()));
            // The result is all or nothing: if the third of ten items throws, the two already read
            // are dropped as well.
            lists.items.clear();
        }
    }
    // Read after the parsing, so that a failure recorded in the catch block is included.
    lists.failed = response.failed();
    co_return lists;
}

} // namespace quintavel::screens
