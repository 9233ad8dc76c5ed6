#pragma once

#include "ScriptedHttpServer.h"
#include "core/DebugLog.h"
#include "services/http/HttpJsonClient.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace quintavel::testing {

// Two scripted servers (content server and web site API) named in freshly written
// settings, an empty preferences store, and the log lines written meanwhile.
class NetFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void setPreference(const QString &key, const QString &value);
    void removePreference(const QString &key);

    services::HttpResponse post(services::Endpoint endpoint, core::Json arguments = core::Json::object(),
                                const QString &suffix = {});

    std::unique_ptr<ScriptedHttpServer> content;
    std::unique_ptr<ScriptedHttpServer> web;
    QStringList log;

private:
    QTemporaryDir m_folder;
    std::optional<core::DebugLog::Listen> m_listen;
};

} // namespace quintavel::testing
