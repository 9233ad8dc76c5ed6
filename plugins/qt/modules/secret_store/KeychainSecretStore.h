#pragma once

#include "quintavel/api/SecretStore.h"

namespace quintavel::plugins {

// The OS credential store through QtKeychain (Secret Service, Windows Credential Manager).
class KeychainSecretStore : public api::SecretStore {
    Q_OBJECT
public:
    using api::SecretStore::SecretStore;
    void read(const QString &key, ReadDone done) override;
    void write(const QString &key, const QString &value, WriteDone done) override;
    void remove(const QString &key, WriteDone done) override;
};

} // namespace quintavel::plugins
