#pragma once
#include "HttpTransport.h"
#include "Json.h"
#include "Routine.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

/// The part of a request object that does not depend on its reply's type.
class HttpRequestHelperBase {
public:
    using Action = std::function<void()>;
    using Secrecy = HttpTransport::Secrecy;

    /// POSTs `dicForm` as an URL-encoded form, fields in their order. A failed
    /// request (no reply, or a status of 400 or more) runs `callbackFail` and
    /// keeps the previous reply; any other keeps the body and runs
    /// `callbackFinish`, whatever the body says. Either action may be empty.
    /// Requests carry a secret unless told otherwise, so that plain HTTP leaves
    /// loopback only for requests that hold none.
    Routine IPostRequest(QUrl url, FormFields dicForm, Action callbackFail, Action callbackFinish,
                         Secrecy secrecy = Secrecy::Secret) const;
    Routine IGetRequest(QUrl url, Action callbackFail, Action callbackFinish, Secrecy secrecy = Secrecy::Secret) const;

    /// The body of the last successful reply; a null text until there is one.
    QString getData() const { return m_state->data.value_or(QString()); }
    void setData(const QString& text) const { m_state->data = text; }

protected:
    struct State {
        std::optional<QString> data;
    };
    // Copies of one object share their reply: the routine keeps it alive.
    std::shared_ptr<State> m_state = std::make_shared<State>();

private:
    static Routine exchange(std::shared_ptr<State> state, QUrl url, std::optional<FormFields> form, Secrecy secrecy,
                            Action callbackFail, Action callbackFinish);
};

/// One HTTP call whose reply is read as a T (the raw text when T is QString).
/// The caller makes one per call, starts its routine on a component of its own
/// and reads the reply in its finish action through the same object.
template <typename T>
class HttpRequestHelper : public HttpRequestHelperBase {
public:
    /// The kept reply read into a new T; none when no reply is kept, it is
    /// empty, or it is not a JSON object.
    std::optional<T> getValue() const
    {
        const QString text = getData();
        if (text.isEmpty())
            return std::nullopt;
        if constexpr (std::is_same_v<T, QString>)
            return text;
        else
            return Json::tryRead<T>(text.toUtf8());
    }
};
