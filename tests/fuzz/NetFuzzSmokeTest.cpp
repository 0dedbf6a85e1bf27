/*
 * Builds well-formed frames and packed payloads, damages them at random and hands them to
 * parseInChosenChunks and decodeEveryWay. Those two hold the real checks and abort the process on
 * a mismatch, so the test body has nothing left to compare.
 */
#include "KivoMessagePack.h"
#include "NetInputs.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// The header is 9 bytes for kind 1, which has an extra byte after the code, and 8 for kind 2. Its
// last four bytes are the packed payload's length, big-endian.
QByteArray frame(char kind, quint8 code, const QByteArray& json)
{
    const QByteArray payload = KivoMessagePack::pack(json);
    QByteArray out(1, kind);
    out += char(code);
    if (kind == 1)
        out += char(0);
    out += QByteArray(2, '\0');
    char length[4];
    qToBigEndian(quint32(payload.size()), length);
    return out + QByteArray(length, 4) + payload;
}

QByteArray mutated(QByteArray input, QRandomGenerator& random)
{
    const int edits = 1 + random.bounded(6);
    // Stops once the input is empty, as there is no position left to pick; the result may
    // therefore be empty.
    for (int e = 0; e < edits && !input.isEmpty(); ++e) {
        const auto at = random.bounded(static_cast<int>(input.size()));
        switch (random.bounded(3)) {
        case 0: input[at] = static_cast<char>(random.bounded(256)); break;
        case 1: input.remove(at, 1 + random.bounded(8)); break;
        default: input.insert(at, input.mid(random.bounded(static_cast<int>(input.size())), random.bounded(24))); break;
        }
    }
    return input;
}
}  // namespace

// A few seconds of the fuzz targets' work in every test run: real-looking
// streams and payloads, mutated and cut in chunks of every size.
TEST(NetFuzzSmoke, MutatedStreamsAndPayloadsParseAndDecodeWithoutHarm)
{
    QLoggingCategory::setFilterRules(QStringLiteral("halvex.*=false"));
    const QByteArray stream = frame(1, 29, R"({"room":{"id":7},"users":[{"id":1,"gold":5}]})") + frame(2, 14, R"({"type":202})")
                              + frame(1, 1, R"({"sessionid":9,"sign":"x"})") + frame(2, 59, "{}");
    const QByteArray payloads[] = {KivoMessagePack::pack(R"({"id":5,"username":"lan","gold":9007199254740993})"),
                                   KivoMessagePack::pack(R"({"lobbies":[{"id":7,"players":12}]})"),
                                   QByteArray::fromHex("81a3666f6f01"), QByteArray::fromHex("d9ff")};
    QRandomGenerator random(20260106);
    for (int round = 0; round < 3000; ++round) {
        // One control byte and the eight size bytes that are the most it can ask for. A size byte
        // of 1 to 40 makes chunks of 2 to 41 bytes.
        const QByteArray control = QByteArray(1, char(random.bounded(256))) + QByteArray(8, char(1 + random.bounded(40)));
        parseInChosenChunks(control + (round % 4 ? mutated(stream, random) : stream));
        decodeEveryWay(mutated(payloads[round % 4], random));
    }
    // Filter rules hold for the whole process, so they are cleared for the tests that follow.
    QLoggingCategory::setFilterRules({});
    SUCCEED();
}
