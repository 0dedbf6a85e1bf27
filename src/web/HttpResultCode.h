#pragma once
#include <QtGlobal>

/// The result code that the HTTP events carry first: the game server's result
/// numbers, of which the HTTP calls themselves give SUCCESS and BAD_REQUEST;
/// registration and forgot-password pass the server's own number through.
enum class HttpResultCode : qint32 { SUCCESS = 0, BAD_REQUEST = 4 };
