/*
 * Every test gets its own server, browser, log and host, while the two vocabulary providers are
 * shared objects reached through state::Providers and keep their fields from one test to the next.
 * SetUp therefore sets those fields back by hand, and creates the host last, when settings,
 * services and replies are in place. A test then scripts replies by path, pushes a screen on the
 * host, waits for its FutureView to reach content, and checks widgets and providers side by side.
 */
#pragma once

// What the vocabulary tests share: a scripted web site API, a recording browser, a shown
// window, the debug log, and the vocabulary holders set back to their first state.
#include "Eventually.h"
#include "FakeUrlOpener.h"
#include "ScreenHost.h"
#include "ScriptedHttpServer.h"
#include "TestEnvironment.h"
#include "TestSettings.h"
#include "core/DebugLog.h"
#include "core/PreferencesStore.h"
#include "quintavel/api/ServiceNames.h"
#include "state/Providers.h"
#include "state/VocabMeaningProvider.h"
#include "state/VocabQuizProvider.h"
#include "ui/AlertDialog.h"
#include "ui/FutureView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <optional>

namespace vocab_test {

using namespace quintavel;
namespace support = quintavel::testing;
using support::ScriptedHttpServer;

inline state::VocabMeaningProvider &vocab() { return state::Providers::get<state::VocabMeaningProvider>(); }
inline state::VocabQuizProvider &quiz() { return state::Providers::get<state::VocabQuizProvider>(); }

// The words in order: the screens keep the server's order, the checks do not care.
inline QStringList sorted(QStringList words)
{
    std::sort(words.begin(), words.end());
    return words;
}

inline const QByteArray kMeaningPath = "/api/app/get-meaning";
inline const QByteArray kSavedWordsPath = "/api/app/saveword/get-saveword";
inline const QByteArray kDeletePath = "/api/app/word/delete";
inline const QByteArray kToeicPath = "/api/app/toeic-vocab";
inline const QByteArray kOxfordPath = "/api/app/oxford-vocab";
inline const QByteArray kWordsPath = "/api/app/get-vocab";

// The reply of a word list or of the saved words holding `words`.
inline QByteArray wordsReply(const QStringList &words)
{
    // The words {"desk", "lamp"} become [{"data": [{"word": "desk"}, {"word": "lamp"}]}]. They go
    // in unescaped, so a test word must hold no quote or backslash. An empty list gives an empty
    // "data" array.
    QStringList items;
    for (const QString &w : words)
        items << QStringLiteral("{\"word\": \"%1\"}").arg(w);
    return QStringLiteral("[{\"data\": [%1]}]").arg(items.join(QStringLiteral(", "))).toUtf8();
}

// Saved words sit one level deeper than list words: "desk" becomes {"word": {"vocab": "desk"}}.
inline QByteArray savedWordsReply(const QStringList &words)
{
    QStringList items;
    for (const QString &w : words)
        items << QStringLiteral("{\"word\": {\"vocab\": \"%1\"}}").arg(w);
    return QStringLiteral("[{\"data\": [%1]}]").arg(items.join(QStringLiteral(", "))).toUtf8();
}

struct VocabFixture : ::testing::Test {
    ScriptedHttpServer server;
    support::FakeUrlOpener browser;
    std::unique_ptr<support::ScreenHost> host;
    QStringList log;
    std::unique_ptr<core::DebugLog::Listen> listen;

    void SetUp() override
    {
        support::TestSettings::install(server.address(), server.address());
        support::TestEnvironment::services().publish(api::services::kUrlOpener, &browser);
        setUserId(QStringLiteral("user-123456"));
        QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userName, QStringLiteral("Somchai")));
        vocab().word.clear();
        vocab().isSavedWord = false;
        vocab().saveWords.clear();
        auto &q = quiz();
        q.isSubmitted = false;
        q.chosenIndex = state::VocabQuizProvider::noChoice;
        q.showEntry = false;
        q.wordPool.clear();
        q.choices.clear();
        q.answer.reset();
        // The reply is tied to the path and not to the word asked for, so by default every word
        // has the same headword and translation. Tests can then expect one text in all three
        // boxes.
        server.setReply(kMeaningPath, ScriptedHttpServer::Reply::json(
                                          R"([{"entry": "headword", "pos": "noun", "translation": "คำแปล"}])"));
        listen = std::make_unique<core::DebugLog::Listen>([this](const QString &line) { log << line; });
        host = std::make_unique<support::ScreenHost>();
    }

    void TearDown() override
    {
        // The host goes first, while the listener, the browser and the server still exist, so
        // screens being closed can still use them.
        host.reset();
        listen.reset();
    }

    // An empty optional removes the stored id instead of storing an empty one.
    static void setUserId(const std::optional<QString> &id)
    {
        if (id)
            QCoro::waitFor(core::PreferencesStore::setString(core::PrefKeys::userId, *id));
        else
            QCoro::waitFor(core::PreferencesStore::remove(core::PrefKeys::userId));
    }

    // Waits until the request behind `view` has answered with content.
    static bool contentOf(ui::FutureView *view)
    {
        // Runs the event loop while polling, and gives false when content has not come within five
        // seconds.
        return QTest::qWaitFor([view] { return view->state() == ui::FutureView::State::Content; }, 5000);
    }

    // Gives null when no overlay of the host's window has this name, and also when the first one
    // that has it is not an AlertDialog.
    ui::AlertDialog *dialog(const char *name) const
    {
        for (auto *overlay : ui::ModalOverlay::openOverlays(host->window()))
            if (overlay->objectName() == QLatin1String(name))
                return qobject_cast<ui::AlertDialog *>(overlay);
        return nullptr;
    }

    // The showing button whose accessible name is `name`, under `root`.
    template <typename T = QAbstractButton>
    static T *button(const QWidget *root, const QString &name)
    {
        for (auto *b : root->findChildren<T *>())
            if (b->accessibleName() == name && b->isVisible())
                return b;
        return nullptr;
    }

    static QStringList labelTexts(const QWidget *root)
    {
        // isVisible() is also false for a label inside a hidden parent, so texts of hidden bars
        // are left out.
        QStringList texts;
        for (auto *label : root->findChildren<QLabel *>())
            if (label->isVisible())
                texts << label->text();
        return texts;
    }
};

} // namespace vocab_test
