/*
 * Answers a login by asking for a numeric user id in a panel, posting it to the token page and
 * handing the token back through a completion. logIn parks the completion in m_waiting, and answer
 * settles it, whether a cancel, an absent page or the page's reply ends the question. gameHidden
 * goes up when the panel opens and comes down in answer, so a new way of ending a login has to go
 * through answer too. initialize must come before logIn.
 */
#include "DesktopSocialLogin.h"

#include "Engine.h"
#include "HttpTransport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

DesktopSocialLogin::DesktopSocialLogin(Engine& engine, QQuickItem* overlay, HttpTransport* http, QUrl tokenPage)
    : m_engine(engine), m_http(http), m_tokenPage(std::move(tokenPage)), m_panel(engine, overlay)
{
    m_panel.confirmed.subscribe(m_life, [this](const QString& userId) { confirmUser(userId); });
    m_panel.cancelled.subscribe(m_life, [this] { answer({std::nullopt, true, {}}); });
}

Completion<bool> DesktopSocialLogin::initialize()
{
    m_initialized = true;
    Completion<bool> done;
    done.set(true);
    return done;
}

Completion<SocialLoginResult> DesktopSocialLogin::logIn(const Lifetime& owner, const QStringList& readPermissions)
{
    Completion<SocialLoginResult> done;
    if (!m_initialized) {
        done.set({std::nullopt, false, QStringLiteral("the social login is not initialised")});
        return done;
    }
    if (m_waiting) {
        done.set({std::nullopt, false, QStringLiteral("a login is already asking")});
        return done;
    }
    // The caller keeps `done` while answer settles this copy later, so both have to stand for one
    // result.
    m_waiting = done;
    m_caller = owner.token();
    m_asked = readPermissions;
    // A caller that goes away takes the question with it.
    owner.onEnd([alive = m_life.token(), this, caller = m_caller] {
        // m_life's token guards `this`, which may be gone before the owner ends. Comparing the
        // caller keeps an earlier owner's end from cancelling a later owner's question.
        if (alive.alive() && m_waiting && m_caller == caller)
            answer({std::nullopt, true, {}});
    });
    m_panel.open({QStringLiteral("Đăng nhập mạng xã hội"), QStringLiteral("Nhập mã người dùng của bạn"),
                  QStringLiteral("Đăng nhập"), QStringLiteral("Huỷ"), QStringLiteral("Mã người dùng")});
    gameHidden.raise(true);
    return done;
}

void DesktopSocialLogin::confirmUser(const QString& userId)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,32}$"));
    const QString id = userId.trimmed();
    // " 123 " passes as "123"; "12a" leaves the panel open with a message, and the login still
    // waits for another try.
    if (!digits.match(id).hasMatch()) {
        m_panel.setMessage(QStringLiteral("Mã người dùng chỉ gồm chữ số"));
        return;
    }
    if (!m_http || !m_tokenPage.isValid()) {
        answer({std::nullopt, false, QStringLiteral("the social network has no token page here")});
        return;
    }
    m_panel.setMessage(QStringLiteral("Đang đăng nhập..."));
    m_engine.scheduler().start(m_life, fetchToken(id));
}

Routine DesktopSocialLogin::fetchToken(QString userId)
{
    Completion<HttpReply> asked =
        m_http->postForm(m_life, m_tokenPage, {{QStringLiteral("user_id"), userId}}, HttpTransport::Secrecy::Secret);
    const HttpReply reply = co_await asked;
    // A body that is not a JSON object gives an empty token, and so ends in the same refusal as a
    // failed status.
    const QString token = QJsonDocument::fromJson(reply.body).object().value(QLatin1String("token")).toString();
    if (!reply.ok() || token.isEmpty()) {
        answer({std::nullopt, false, QStringLiteral("the social network issued no token (HTTP %1)").arg(reply.status)});
        co_return;
    }
    m_token = SocialToken{userId, token, m_asked};
    answer({m_token, false, {}});
}

void DesktopSocialLogin::answer(SocialLoginResult result)
{
    m_panel.close();
    // Emptied before the result is delivered: a caller that logs in again from its callback would
    // otherwise be told that a login is already asking.
    auto waiting = std::exchange(m_waiting, std::nullopt);
    // Read before gameHidden is lowered, since a listener there could start a new login and
    // replace m_caller.
    const bool callerAlive = m_caller.alive();
    gameHidden.raise(false);
    if (waiting && callerAlive)
        waiting->set(std::move(result));
}
