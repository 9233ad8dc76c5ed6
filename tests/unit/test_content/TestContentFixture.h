#pragma once

#include "PayloadEncryptor.h"
#include "ScriptedHttpServer.h"
#include "core/DebugLog.h"
#include "core/models/JsonFields.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace quintavel::testing {

// A scripted content server named in fresh settings, an empty preferences store and
// the log lines written meanwhile; record builders in the server's shapes.
class TestContentFixture : public ::testing::Test {
public:
    static core::Json titleRecord(const std::string &title, core::Json index);
    static core::Json listeningQuestion(int number);
    static core::Json readingQuestion(int number);
    // A Reading section of questions first..last.
    static core::Json readingSection(int first, int last);

protected:
    void SetUp() override;
    void TearDown() override;

    std::optional<QString> preference(const QString &key);
    void setPreference(const QString &key, const QString &value);
    QString linkBase() const;
    core::Json lastRequest() const; // body of the last request received

    template <typename T>
    static T wait(QCoro::Task<T> task) { return QCoro::waitFor(std::move(task)); }

    std::unique_ptr<ScriptedHttpServer> content;
    QStringList log;

private:
    QTemporaryDir m_folder;
    std::optional<core::DebugLog::Listen> m_listen;
};

} // namespace quintavel::testing
