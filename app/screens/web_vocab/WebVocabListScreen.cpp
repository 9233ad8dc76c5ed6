#include "WebVocabListScreen.h"

#include "WordListBottomBar.h"
#include "core/Settings.h"
#include "services/browser/UrlLauncher.h"
#include "services/http/HttpJsonClient.h"
#include "ui/FutureView.h"
#include "ui/LoadFailedLine.h"
#include "ui/TopBar.h"

#include <exception>

namespace quintavel::screens {

namespace {

// Built outside the awaiting expression: brace-initialised JSON there trips GCC 12's coroutines.
core::Json nameArgument(const QString &name)
{
    core::Json argument = core::Json::object();
    argument["name"] = name.toStdString();
    return argument;
}

} // namespace

WebVocabListScreen::WebVocabListScreen(const core::VocabTitleModel &list, QWidget *parent)
    : ui::PlainScreen(list.title, nullptr, parent), m_words(new ui::FutureView)
{
    setObjectName(QStringLiteral("WebVocabListScreen"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
    setBody(m_words);
    m_words->watch(fetchWords(list.name), [list](core::Fetched<QList<core::VocabList>> fetched) -> QWidget * {
        if (fetched.failedEmpty())
            return ui::loadFailedLine();
        const QList<core::VocabList> &words = fetched.items;
        std::function<void()> openPdf;
        if (hasPdf(list.title))
            openPdf = [] { services::UrlLauncher::launch(core::Settings::current().vocabPdfPage); };
        return wordListPage(list, words, false, std::move(openPdf));
    });
}

bool WebVocabListScreen::hasPdf(const QString &listTitle)
{
    return listTitle != QStringLiteral("คำศัพท์ TOEIC Premium") && !listTitle.contains(QStringLiteral("Oxford"))
           && !listTitle.contains(QStringLiteral("รวมทุกคำ")) && !listTitle.contains(QStringLiteral("เฉพาะ"));
}

QCoro::Task<QList<core::VocabList>> WebVocabListScreen::readJson(QString name)
{
    auto fetched = co_await fetchWords(std::move(name));
    co_return fetched.items;
}

QCoro::Task<core::Fetched<QList<core::VocabList>>> WebVocabListScreen::fetchWords(QString name)
{
    auto response = co_await services::HttpJsonClient::post(services::Endpoint::getVocab, nameArgument(name));
    core::Fetched<QList<core::VocabList>> words;
    const auto reply = response.array();
    if (reply) {
        if (reply->empty() || !(*reply)[0].is_object() || !(*reply)[0].contains("data")
            || !(*reply)[0]["data"].is_array()) {
            response.fail(QStringLiteral("the word list reply has no data list"));
        } else {
            try {
                for (const auto &item : (*reply)[0]["data"])
                    words.items << core::VocabList::fromJson(item);
            } catch (const std::exception &error) {
                response.fail(QString::fromUtf8(error.what()));
                words.items.clear();
            }
        }
    }
    words.failed = response.failed();
    co_return words;
}

} // namespace quintavel::screens
