/*
 * Runs each read, write and removal as a keychain job and answers through a Completion, or from a
 * map in memory once the secret service has proved unusable. The three public operations meet in
 * run, which answers from memory, queues the job while the store is held, or starts it. State is
 * shared between the store and the callbacks of its jobs, so a job that ends late can still record
 * the fallback.
 */
#include "CredentialStore.h"

#include <QDir>
#include <QLoggingCategory>
#include <QPointer>
#include <utility>
#include <vector>
#include <qt6keychain/keychain.h>

Q_LOGGING_CATEGORY(lcCredentials, "halvex.credentials")

/// Shared with jobs still running, so a store that goes first leaves them harmless.
struct CredentialStore::State {
    // Goes from false to true once and is not reset, so later operations skip the keychain for the
    // rest of the store's life.
    bool inMemory = false;
    QHash<QString, QString> memory;
    bool held = false;
    std::vector<QPointer<QKeychain::Job>> waiting;

    CredentialReply fromMemory(Operation operation, const QString& key, const QString& secret)
    {
        CredentialReply reply;
        switch (operation) {
        case Operation::Read:
            // A missing key leaves the secret unset, which a caller can tell from a stored empty
            // text.
            if (memory.contains(key))
                reply.secret = memory.value(key);
            break;
        case Operation::Write:
            memory.insert(key, secret);
            break;
        case Operation::Remove:
            memory.remove(key);
            break;
        }
        return reply;
    }

    void fallBack()
    {
        if (inMemory)
            return;
        inMemory = true;
        qCWarning(lcCredentials) << "no secret service is reachable: credentials are kept in memory only, until the client quits";
    }
};

namespace {
// The service is missing or unusable, as opposed to a refusal about one entry.
bool serviceUnavailable(QKeychain::Error error)
{
    // One of these errors moves the whole store to memory, so an error about a single key does not
    // belong here.
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented
           || error == QKeychain::OtherError;
}

// With neither flag set the job is a removal; the secret matters to a write alone.
QKeychain::Job* makeJob(const QString& service, const QString& key, const QString& secret, bool read, bool write)
{
    QKeychain::Job* job = nullptr;
    if (read) {
        job = new QKeychain::ReadPasswordJob(service);
    } else if (write) {
        auto* writing = new QKeychain::WritePasswordJob(service);
        writing->setTextData(secret);
        job = writing;
    } else {
        job = new QKeychain::DeletePasswordJob(service);
    }
    job->setKey(key);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);  // never a plain file
    return job;
}
}  // namespace

// The absolute path gives a relative and a full spelling of one folder the same service name,
// while another folder gets its own.
CredentialStore::CredentialStore(const QString& dataDir)
    : m_service(QStringLiteral("Halvex ") + QDir(dataDir).absolutePath()), m_state(std::make_shared<State>())
{
}

CredentialStore::~CredentialStore()
{
    // Jobs never started would never delete themselves.
    for (const QPointer<QKeychain::Job>& job : std::exchange(m_state->waiting, {}))
        delete job.data();
}

void CredentialStore::hold() { m_state->held = true; }

void CredentialStore::release()
{
    if (!m_state->held)
        return;
    m_state->held = false;
    // The list is emptied before a job starts, and held is already false, so an operation asked
    // for during this loop starts at once instead of joining the queue.
    for (const QPointer<QKeychain::Job>& job : std::exchange(m_state->waiting, {}))
        if (job)
            job->start();
}

bool CredentialStore::isProtected() const { return !m_state->inMemory; }

Completion<CredentialReply> CredentialStore::read(const Lifetime& owner, const QString& key)
{
    return run(owner, Operation::Read, key, {});
}

Completion<CredentialReply> CredentialStore::write(const Lifetime& owner, const QString& key, const QString& secret)
{
    return run(owner, Operation::Write, key, secret);
}

Completion<CredentialReply> CredentialStore::remove(const Lifetime& owner, const QString& key)
{
    return run(owner, Operation::Remove, key, {});
}

Completion<CredentialReply> CredentialStore::run(const Lifetime& owner, Operation operation, const QString& key,
                                                 const QString& secret)
{
    Completion<CredentialReply> done;
    // An owner already gone gets a completion that is never set, and nothing is read, written or
    // removed.
    if (!owner.alive())
        return done;
    if (m_state->inMemory) {
        done.set(m_state->fromMemory(operation, key, secret));
        return done;
    }
    QKeychain::Job* job = makeJob(m_service, key, secret, operation == Operation::Read, operation == Operation::Write);
    // The job is its own context, so the callback does not depend on the store. It keeps the key
    // and secret to repeat the operation in memory: a write that meets no backend lands in the map
    // and is answered as ok.
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [state = m_state, operation, key, secret, done, token = owner.token()](QKeychain::Job* finished) {
        CredentialReply reply;
        const QKeychain::Error error = finished->error();
        if (serviceUnavailable(error)) {
            state->fallBack();
            reply = state->fromMemory(operation, key, secret);
        } else if (error == QKeychain::EntryNotFound) {
            // Nothing stored under the key: a read finds nothing, a removal has nothing to do.
        } else if (error != QKeychain::NoError) {
            // The message names the service and key, never the secret.
            reply.error = finished->errorString();
            qCWarning(lcCredentials).noquote() << "credential" << key << "not handled:" << reply.error;
        } else if (operation == Operation::Read) {
            reply.secret = static_cast<QKeychain::ReadPasswordJob*>(finished)->textData();
        }
        // Checked last, so the owner's end drops the reply but not the fallback.
        if (token.alive())
            done.set(std::move(reply));
    });
    if (m_state->held)
        m_state->waiting.emplace_back(job);
    else
        job->start();
    return done;
}
