/*
 * Fetches one word list by name and shows it as a page of cards, while the review button waits for
 * the result. The constructor hands fetchWords() to the view, whose callback fills m_listWords,
 * enables the button and builds the page; addToReview() later sends those same words to the review
 * deck. The list's name selects what is fetched, its title whether a PDF is offered.
 */
#include "WebVocabListScreen.h"

#include "WordListBottomBar.h"
#include "core/Settings.h"
#include "services/browser/UrlLauncher.h"
#include "services/http/HttpJsonClient.h"
#include "state/Providers.h"
#include "state/ReviewDeck.h"
#include "ui/FutureView.h"
#include "ui/Icon.h"
#include "ui/LoadFailedLine.h"
#include "ui/MessageBar.h"
#include "ui/PillButton.h"
#include "ui/Theme.h"
#include "ui/TopBar.h"

#include <QPointer>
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

// The base class is constructed before m_words exists, so it first gets a null body and setBody()
// supplies the view afterwards.
WebVocabListScreen::WebVocabListScreen(const core::VocabTitleModel &list, QWidget *parent)
    : ui::PlainScreen(list.title, nullptr, parent), m_words(new ui::FutureView),
      m_review(new ui::PillButton(reviewText, ui::Colors::primary))
{
    setObjectName(QStringLiteral("WebVocabListScreen"));
    topBar()->setCloseIcon(QStringLiteral("close-circle"));
    m_review->setObjectName(QStringLiteral("reviewButton"));
    m_review->setIcon(ui::Icon::icon(QStringLiteral("replay"), ui::Colors::onPrimary, 20));
    m_review->setFixedHeight(40);
    m_review->setEnabled(false); // until the words arrive
    connect(m_review, &QPushButton::clicked, this, [this] { addToReview(); });
    topBar()->addAction(m_review);
    setBody(m_words);
    // The reply can arrive after the constructor has returned, so the callback keeps its own copy
    // of `list`: the parameter is a reference whose object may be gone by then.
    m_words->watch(fetchWords(list.name), [this, list](core::Fetched<QList<core::VocabList>> fetched) -> QWidget * {
        // Leaving here keeps m_listWords empty and the review button disabled.
        if (fetched.failedEmpty())
            return ui::loadFailedLine();
        const QList<core::VocabList> &words = fetched.items;
        for (const core::VocabList &word : words)
            m_listWords << word.word;
        m_review->setEnabled(!m_listWords.isEmpty());
        // Left empty, this makes the bottom bar omit its PDF button. Lists that do have one share
        // a single configured page, whose address is read at the tap.
        std::function<void()> openPdf;
        if (hasPdf(list.title))
            openPdf = [] { services::UrlLauncher::launch(core::Settings::current().vocabPdfPage); };
        return wordListPage(list, words, false, std::move(openPdf));
    });
}

// The order of the tests matters: signed out comes first, then a missing count, and only then is
// the count dereferenced. A count of 12 gives the text with 12 in it, while 0 means that the words
// were already in the deck.
QString WebVocabListScreen::addedText(const state::ReviewDeck::Added &added)
{
    if (added.access == state::ReviewDeck::Access::signedOut)
        return QStringLiteral("กรุณาเข้าสู่ระบบก่อนเพิ่มเข้าทบทวน");
    // Nothing was added because nothing could be written: not "already there".
    if (!added.count)
        return QStringLiteral("เพิ่มเข้าทบทวนไม่สำเร็จ ข้อมูลการทบทวนในเครื่องเปิดไม่ได้ในขณะนี้");
    return *added.count > 0 ? QStringLiteral("เพิ่มเข้าทบทวนแล้ว %1 คำ").arg(*added.count)
                            : QStringLiteral("คำในรายการนี้อยู่ในการทบทวนแล้ว");
}

QCoro::Task<void> WebVocabListScreen::addToReview()
{
    // The screen may be closed while the deck is working; only the message depends on it still
    // being there.
    QPointer<WebVocabListScreen> self(this);
    const state::ReviewDeck::Added added = co_await state::Providers::get<state::ReviewDeck>().addWords(
        m_listWords, core::review::CardSource::wordList);
    if (self)
        ui::MessageBar::show(self, addedText(added));
}

// The premium title must match as a whole, the other three texts anywhere in the title, all
// case-sensitively. "Oxford 3000" contains "Oxford", so it gives false and its page has no PDF
// button.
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
        // Emptiness is tested before element 0 is read, and the presence of "data" before its
        // type. The expected shape is [{"data": [...]}]; elements after the first are ignored.
        if (reply->empty() || !(*reply)[0].is_object() || !(*reply)[0].contains("data")
            || !(*reply)[0]["data"].is_array()) {
            response.fail(QStringLiteral("the word list reply has no data list"));
        } else {
            try {
                for (const auto &item : (*reply)[0]["data"])
                    words.items << core::VocabList::fromJson(item);
            } catch (const std::exception &error) {
                response.fail(QString::fromUtf8(error.what()));
                // Words read before the bad item go too: if the third of five throws, the two
                // already appended are dropped, so the caller gets the whole list or none of it.
                words.items.clear();
            }
        }
    }
    // Read after the parsing, so that the fail() calls above count as well as a failed request.
    words.failed = response.failed();
    co_return words;
}

} // namespace quintavel::screens
