#include "VocabTitle.h"

#include "VocabListDetailTwo.h"
#include "services/http/HttpJsonClient.h"
#include "ui/FutureView.h"
#include "ui/TopBar.h"

#include <exception>

namespace quintavel::screens {

VocabTitle::VocabTitle(services::Endpoint catalogue, const QString &title, QWidget *parent)
    : ui::PlainScreen(title, nullptr, parent), m_lists(new ui::FutureView)
{
    setObjectName(QStringLiteral("VocabTitle"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
    setBody(m_lists);
    m_lists->watch(readJson(catalogue),
                   [](QList<core::VocabTitleModel> lists) -> QWidget * { return new VocabListDetailTwo(lists); });
}

QCoro::Task<QList<core::VocabTitleModel>> VocabTitle::readJson(services::Endpoint catalogue)
{
    auto response = co_await services::HttpJsonClient::post(catalogue);
    QList<core::VocabTitleModel> lists;
    const auto items = response.array();
    if (!items)
        co_return lists;
    try {
        for (const auto &item : *items)
            lists << core::VocabTitleModel::fromJson(item);
    } catch (const std::exception &error) {
        response.fail(QString::fromUtf8(error.what()));
        lists.clear();
    }
    co_return lists;
}

} // namespace quintavel::screens
