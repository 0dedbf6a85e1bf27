#include "NetInputs.h"

#include "FrameParser.h"
#include "KivoMessagePack.h"
#include "records/AccountRecords.h"
#include "records/LobbyRecords.h"

#include <QList>
#include <cstdlib>

namespace {
class Quiet : public NetFeedback {
public:
    void log(const QString&, bool) override {}
    void toast(const QString&, ToastKind, Seconds) override {}
    void releaseInputBlock() override {}
};

/// Keeps what it is handed, and decodes it as a dispatcher would.
class Collector {
public:
    QList<QByteArray> frames;
    qsizetype bytes = 0;

    void response(quint8 code, quint8 result, QByteArrayView payload)
    {
        keep(QByteArray(1, 'R') + char(code) + char(result) + payload.toByteArray(), 9 + payload.size());
        decodeEveryWay(QByteArray::fromRawData(payload.data(), payload.size()));
    }
    void notification(quint8 code, QByteArrayView payload)
    {
        keep(QByteArray(1, 'N') + char(code) + payload.toByteArray(), 8 + payload.size());
        decodeEveryWay(QByteArray::fromRawData(payload.data(), payload.size()));
    }

private:
    void keep(QByteArray frame, qsizetype length)
    {
        frames << std::move(frame);
        bytes += length;
    }
};

/// Empty polls until a pass hands nothing more on: frames left for the next poll come out.
void drain(FrameParser<Collector>& parser, Collector& collector)
{
    qsizetype before = -1;
    while (collector.frames.size() != before) {
        before = collector.frames.size();
        parser.feed({});
    }
}
}  // namespace

void parseInChosenChunks(const QByteArray& input)
{
    if (input.size() < 2)
        return;
    // First byte: how many chunk sizes follow and how low the payload limit is.
    const auto control = static_cast<quint8>(input[0]);
    const qsizetype sizes = std::min<qsizetype>(1 + control % 8, input.size() - 1);
    const qsizetype limit = qsizetype(16) << (control >> 3) % 20;
    const QByteArray stream = input.mid(1 + sizes);

    Collector whole;
    FrameParser reference(whole);
    reference.setPayloadLimit(limit);
    reference.feed(stream);
    drain(reference, whole);

    Collector chunked;
    FrameParser parser(chunked);
    parser.setPayloadLimit(limit);
    for (qsizetype at = 0, turn = 0; at < stream.size(); ++turn) {
        const qsizetype size = 1 + static_cast<quint8>(input[1 + turn % sizes]);
        parser.feed(QByteArrayView(stream).sliced(at, std::min(size, stream.size() - at)));
        at += size;
    }
    drain(parser, chunked);

    // Where the whole stream was read without a drop, any chunking must read it the same.
    const bool clean = whole.bytes + reference.buffered() == stream.size();
    if (clean && (chunked.frames != whole.frames || parser.buffered() != reference.buffered()))
        std::abort();
}

void decodeEveryWay(const QByteArray& payload)
{
    Quiet quiet;
    (void)KivoMessagePack::DeserializeObject<UserData>(payload, WarpContentTypeCode::MESSAGE_PACK, quiet);
    (void)KivoMessagePack::DeserializeObject<RootRoom>(payload, WarpContentTypeCode::MESSAGE_PACK, quiet);
    (void)KivoMessagePack::DeserializeObject<RootLobby>(payload, WarpContentTypeCode::JSON, quiet);
    (void)KivoMessagePack::DeserializeObject(payload);
    QString failure;
    const QByteArray packed = KivoMessagePack::pack(payload);
    if (KivoMessagePack::unpackText(packed, failure) != QByteArrayView(payload))
        std::abort();
}
