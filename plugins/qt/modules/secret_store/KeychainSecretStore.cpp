/*
 * Reads, writes and removes secrets, each through a QtKeychain job of its own. A call only starts
 * its job; the outcome reaches `done` when the job finishes, and not at all if this store is
 * destroyed first.
 */
#include "KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

namespace quintavel::plugins {

namespace {
const QString kServiceName = QStringLiteral("Quintavel");
}

void KeychainSecretStore::read(const QString &key, ReadDone done)
{
    auto *job = new QKeychain::ReadPasswordJob(kServiceName, this);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [done = std::move(done)](QKeychain::Job *j) {
        auto *rj = static_cast<QKeychain::ReadPasswordJob *>(j);
        // A missing key is a successful read without a value, (true, nullopt); (false, nullopt)
        // means the read itself failed, so callers can tell the two apart.
        if (rj->error() == QKeychain::NoError)
            done(true, rj->textData());
        else if (rj->error() == QKeychain::EntryNotFound)
            done(true, std::nullopt);
        else
            done(false, std::nullopt);
    });
    job->start();
}

void KeychainSecretStore::write(const QString &key, const QString &value, WriteDone done)
{
    auto *job = new QKeychain::WritePasswordJob(kServiceName, this);
    job->setKey(key);
    job->setTextData(value);
    connect(job, &QKeychain::Job::finished, this,
            [done = std::move(done)](QKeychain::Job *j) { done(j->error() == QKeychain::NoError); });
    job->start();
}

void KeychainSecretStore::remove(const QString &key, WriteDone done)
{
    auto *job = new QKeychain::DeletePasswordJob(kServiceName, this);
    job->setKey(key);
    connect(job, &QKeychain::Job::finished, this, [done = std::move(done)](QKeychain::Job *j) {
        // Removing a key that is not there counts as success, so a repeated remove does not fail.
        done(j->error() == QKeychain::NoError || j->error() == QKeychain::EntryNotFound);
    });
    job->start();
}

} // namespace quintavel::plugins
