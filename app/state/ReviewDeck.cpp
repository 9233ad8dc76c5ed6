#include "state/ReviewDeck.h"

#include "core/Clock.h"
#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "state/Providers.h"
#include "state/VocabMeaningProvider.h"

#include <QPointer>
#include <exception>
#include <stdexcept>
#include <utility>

namespace quintavel::state {

using core::review::CardSource;
using core::review::LearnerDatabase;

ReviewDeck::~ReviewDeck() = default;

QCoro::Task<std::shared_ptr<LearnerDatabase>> ReviewDeck::database()
{
    QPointer<ReviewDeck> self(this);
    const std::optional<QString> userId = co_await core::PreferencesStore::getString(core::PrefKeys::userId);
    if (!self)
        co_return std::shared_ptr<LearnerDatabase>();
    // Signed in means an id of more than five characters.
    if (!userId || userId->size() <= 5) {
        m_db.reset();
        m_userId.clear();
        co_return std::shared_ptr<LearnerDatabase>();
    }
    if (!m_db || m_userId != *userId) {
        m_db.reset();
        auto db = std::make_shared<LearnerDatabase>(LearnerDatabase::fileFor(*userId));
        if (!db->isOpen())
            co_return std::shared_ptr<LearnerDatabase>();
        m_setAsideNotice = db->setAside();
        m_db = std::move(db);
        m_userId = *userId;
    }
    co_return m_db;
}

bool ReviewDeck::takeSetAsideNotice() { return std::exchange(m_setAsideNotice, false); }

QCoro::Task<int> ReviewDeck::addWords(QStringList words, CardSource source)
{
    QPointer<ReviewDeck> self(this);
    const auto db = co_await database();
    if (!self || !db)
        co_return 0;
    const int added = db->addWords(words, source, core::Clock::now());
    emit changed();
    co_return added;
}

QCoro::Task<void> ReviewDeck::followSavedWords(QStringList saved)
{
    QPointer<ReviewDeck> self(this);
    const auto db = co_await database();
    if (!self || !db)
        co_return;
    db->syncSavedWords(saved, core::Clock::now());
    emit changed();
}

QCoro::Task<std::optional<int>> ReviewDeck::dueCount()
{
    const auto db = co_await database();
    if (!db)
        co_return std::nullopt;
    const qint64 now = core::Clock::now();
    co_return db->dueCount(now, core::Clock::dayStart(now));
}

QCoro::Task<QList<core::VocabMeaningModel>> ReviewDeck::meanings(QString word)
{
    QPointer<ReviewDeck> self(this);
    const auto db = co_await database();
    QList<core::VocabMeaningModel> meanings;
    if (!self)
        co_return meanings;
    if (db) {
        if (const auto kept = db->cachedMeanings(word)) {
            try {
                const core::Json list = core::Json::parse(kept->toStdString());
                if (!list.is_array())
                    throw std::runtime_error("not a list");
                for (const auto &item : list)
                    meanings << core::VocabMeaningModel::fromJson(item);
                co_return meanings;
            } catch (const std::exception &error) {
                // Only this program writes them; fetch afresh rather than show nothing.
                core::debugLog(QStringLiteral("Kept meanings of a card unreadable: ") + QString::fromUtf8(error.what()));
                meanings.clear();
            }
        }
    }
    meanings = co_await Providers::get<VocabMeaningProvider>().getMeaning(word);
    // An empty reply may be a failure: kept only when meanings came.
    if (db && !meanings.isEmpty()) {
        core::Json list = core::Json::array();
        for (const auto &meaning : meanings)
            list.push_back(meaning.toJson());
        db->cacheMeanings(word, QByteArray::fromStdString(list.dump()), core::Clock::now());
    }
    co_return meanings;
}

} // namespace quintavel::state
