#pragma once
#include <QByteArray>

/// Cuts `input` into frames in chunks that its first bytes choose, decoding
/// every payload, and checks the frames against one cut of the whole stream.
/// Used by the fuzz target and by its smoke test; it must never crash and
/// aborts when the chunking changes what is handed on.
void parseInChosenChunks(const QByteArray& input);

/// Decodes `payload` every way the client does, and checks that packing a
/// text and unpacking it gives the text back.
void decodeEveryWay(const QByteArray& payload);
