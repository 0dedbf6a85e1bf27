#pragma once
#include <QByteArray>

/// Decodes `json` as every record the servers send, and writes each back.
/// Used by the fuzz target and by its smoke test; it must never crash.
void decodeAsEveryRecord(const QByteArray& json);
