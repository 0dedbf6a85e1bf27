#pragma once
#include "HttpTransport.h"

#include <QLoggingCategory>
#include <QString>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcWeb)

/// What every HTTP task of the client shares: when a request counts as failed,
/// and how a failure is described in logs and in the remote error log.
namespace HttpCall {
/// No reply, or an HTTP status of 400 or more.
bool failed(const HttpReply& reply);
/// "HTTP 500 on /api/initialize", or the transport's reason and the path when
/// nothing came back. Never the host's query, a token or a signature.
QString failure(const HttpReply& reply, const QUrl& url);
/// The address for a log line: without its query, fragment and user info.
QString safeAddress(const QUrl& url);
}  // namespace HttpCall
