#pragma once
#include "Lifetime.h"
#include "Routine.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

/// The outcome of one credential operation. A read of a key that holds
/// nothing is ok with no secret.
struct CredentialReply {
    std::optional<QString> secret;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

/// Secrets (the account password, the social-login token) in the system's
/// secret service, under one service name per data folder. Where no secret
/// service is reachable they are kept in memory only, for this run, and the
/// log says so once; they are never written to a plain file.
class CredentialStore {
public:
    explicit CredentialStore(const QString& dataDir);
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    QString service() const { return m_service; }
    /// False once the store has fallen back to memory.
    bool isProtected() const;

    /// While held, operations wait, in the order asked, until release(). The first
    /// reach to the secret service can start a message bus of its own, which the
    /// first frame need not wait for; a read asked for early still answers first.
    void hold();
    void release();

    /// Each reply is dropped if `owner` ends first.
    Completion<CredentialReply> read(const Lifetime& owner, const QString& key);
    Completion<CredentialReply> write(const Lifetime& owner, const QString& key, const QString& secret);
    Completion<CredentialReply> remove(const Lifetime& owner, const QString& key);

private:
    struct State;
    enum class Operation { Read, Write, Remove };
    Completion<CredentialReply> run(const Lifetime& owner, Operation operation, const QString& key,
                                    const QString& secret);

    QString m_service;
    std::shared_ptr<State> m_state;
};
