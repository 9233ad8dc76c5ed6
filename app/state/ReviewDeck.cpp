/*
 * Gives screens access to the signed-in learner's review cards, kept in a database file of their
 * own. The card methods first await database(), which reads the stored user id, opens or switches
 * the file when needed and returns null when there is none to use, with the reason in m_access.
 * Each newly opened file is checked for damage on a worker thread, and the result is handled back
 * on the deck's thread. Because the deck may be destroyed during an await, methods that touch its
 * members afterwards test a QPointer first.
 */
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

// Blocks until a running check has ended, so no worker is still reading the learner's file once
// the deck is gone.
ReviewDeck::~ReviewDeck()
{
    if (m_check)
        m_check->wait();
}

core::review::ReviewDay ReviewDeck::dayOf(qint64 time)
{
    // 36 hours after midnight falls inside the next day whatever the clocks do: at 12:00 normally,
    // 13:00 after a 23-hour day, 11:00 after a 25-hour one. Adding 24 hours to a 25-hour day would
    // land at 23:00 of the same day and give an empty range.
    const qint64 start = core::Clock::dayStart(time);
    // The next local midnight: a day is 23 or 25 hours where the clocks change.
    return {start, core::Clock::dayStart(start + 36 * 3600 * 1000)};
}

namespace {

ReviewDeck::Access accessOf(LearnerDatabase::Status status)
{
    // There is no default case, so a compiler that warns about unhandled enumerators will point
    // here when a status is added; until then it counts as unavailable.
    switch (status) {
    case LearnerDatabase::Status::open:
        return ReviewDeck::Access::open;
    case LearnerDatabase::Status::newerLayout:
        return ReviewDeck::Access::newerLayout;
    case LearnerDatabase::Status::migrationFailed:
        return ReviewDeck::Access::migrationFailed;
    case LearnerDatabase::Status::unavailable:
    case LearnerDatabase::Status::damaged:
        break;
    }
    return ReviewDeck::Access::unavailable;
}

} // namespace

QCoro::Task<std::shared_ptr<LearnerDatabase>> ReviewDeck::database()
{
    QPointer<ReviewDeck> self(this);
    const std::optional<QString> userId = co_await core::PreferencesStore::getString(core::PrefKeys::userId);
    if (!self)
        co_return std::shared_ptr<LearnerDatabase>();
    // Signed in means an id of more than five characters.
    if (!userId || userId->size() <= 5) {
        // Only the deck's reference is dropped; a method still holding its own shared pointer
        // keeps the database open until it finishes.
        m_db.reset();
        m_userId.clear();
        m_access = Access::signedOut;
        co_return std::shared_ptr<LearnerDatabase>();
    }
    if (!m_db || m_userId != *userId) {
        // Both are cleared before opening, so after a failed open the deck holds neither the
        // previous learner's database nor their id, and the next call tries again.
        m_db.reset();
        m_userId.clear();
        auto db = std::make_shared<LearnerDatabase>(LearnerDatabase::fileFor(*userId));
        m_access = accessOf(db->status());
        // Not open: asked again next time, the file as it was.
        if (!db->isOpen())
            co_return std::shared_ptr<LearnerDatabase>();
        m_setAsideNotice = db->setAside();
        m_db = std::move(db);
        m_userId = *userId;
        checkPages(m_db);
    }
    // A copy: QCoro's return_value moves from an lvalue it is given, which emptied m_db
    // and reopened the file on every call.
    co_return std::shared_ptr<LearnerDatabase>(m_db);
}

void ReviewDeck::checkPages(const std::shared_ptr<LearnerDatabase> &db)
{
    if (m_check)
        m_check->wait(); // a check of another learner's file, a moment from its end
    // Shared by the worker, which writes it, and the finished handler, which reads it after the
    // worker has ended, so no lock is needed. The worker gets only the path, never the database
    // object.
    auto result = std::make_shared<LearnerDatabase::Integrity>(LearnerDatabase::Integrity::unknown);
    QThread *thread = QThread::create([result, path = db->path()] { *result = LearnerDatabase::checkIntegrity(path); });
    m_check = thread;
    // Delivered on this (the UI) thread, where the database lives.
    connect(thread, &QThread::finished, this, [this, thread, result, weak = std::weak_ptr<LearnerDatabase>(db)] {
        thread->deleteLater();
        // The weak pointer keeps a running check from holding the file open. If the learner has
        // signed out or switched meanwhile, the pointer is gone or differs from m_db and the
        // result is ignored.
        const auto checked = weak.lock();
        if (!checked || checked != m_db || *result != LearnerDatabase::Integrity::damaged)
            return;
        core::debugLog(QStringLiteral("Learner database: damaged pages found"));
        if (checked->replaceDamaged()) {
            m_setAsideNotice = true;
        } else {
            // With m_db empty, the next database() call opens the file again and sets m_access
            // afresh.
            m_db.reset();
            m_userId.clear();
            m_access = Access::unavailable;
        }
        emit changed();
    });
    thread->start(QThread::LowPriority);
}

// Reading clears the flag, so after one set-aside the first call returns true and the next returns
// false.
bool ReviewDeck::takeSetAsideNotice() { return std::exchange(m_setAsideNotice, false); }

QCoro::Task<ReviewDeck::Added> ReviewDeck::addWords(QStringList words, CardSource source)
{
    QPointer<ReviewDeck> self(this);
    const auto db = co_await database();
    if (!self)
        co_return Added{};
    // m_access was set by the database() call just awaited, so it says why there is no database.
    // With Access::open, an empty count instead means the database itself gave no number.
    if (!db)
        co_return Added{m_access, std::nullopt};
    const std::optional<int> added = db->addWords(words, source, core::Clock::now());
    emit changed();
    co_return Added{Access::open, added};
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
    // No value means there was no database to ask, which a caller can tell from 0 cards due.
    if (!db)
        co_return std::nullopt;
    co_return db->dueCount(dayOf(core::Clock::now()));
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
    // Reached without a database too, so a signed-out learner still gets meanings, just not kept.
    // db is this call's own reference: if the learner changes during the fetch, the reply is still
    // stored in the file it was requested for.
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
