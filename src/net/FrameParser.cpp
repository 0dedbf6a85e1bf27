#include "FrameParser.h"

#include "WarpFrames.h"

#include <QLoggingCategory>
#include <QtEndian>

namespace {
Q_LOGGING_CATEGORY(lcFrames, "halvex.frames")
}  // namespace

void FrameParser::feed(QByteArrayView chunk)
{
    if (!chunk.isEmpty())
        currentData.append(chunk);
    if (currentData.isEmpty() || m_parsing)
        return;
    m_parsing = true;
    readedCount = 0;
    parse();
    m_parsing = false;
    // One cut a pass, however many frames it handed on: no copying per frame.
    if (readedCount > 0) {
        currentData.remove(0, readedCount);
        readedCount = 0;
    }
}

void FrameParser::reset()
{
    currentData.clear();
    readedCount = 0;
    ++m_resets;
}

void FrameParser::parse()
{
    while (parseAt(readedCount) == Step::Next) {
    }
}

FrameParser::Step FrameParser::parseAt(qsizetype start)
{
    const auto* bytes = reinterpret_cast<const uchar*>(currentData.constData()) + start;
    const qsizetype available = currentData.size() - start;
    const quint8 kind = bytes[0];
    const bool response = kind == quint8(WarpMessageTypeCode::RESPONSE);
    if (!response && kind != quint8(WarpMessageTypeCode::UPDATE)) {
        qCWarning(lcFrames).noquote() << QStringLiteral("a frame of unknown kind %1: %2 received bytes dropped")
                                             .arg(kind)
                                             .arg(currentData.size());
        reset();
        return Step::Stop;
    }
    const qsizetype header = response ? WarpFrames::responseHeaderSize : WarpFrames::notificationHeaderSize;
    if (available < header)
        return Step::Stop;
    const quint8 code = bytes[1];
    const quint8 result = response ? bytes[2] : 0;
    const quint32 announced = qFromBigEndian<quint32>(bytes + header - 4);
    if (announced > static_cast<quint64>(m_payloadLimit)) {
        qCWarning(lcFrames).noquote()
            << QStringLiteral("a %1 with code %2 announces %3 payload bytes, over the limit of %4: %5 received bytes dropped")
                   .arg(response ? QStringLiteral("response") : QStringLiteral("notification"))
                   .arg(code)
                   .arg(announced)
                   .arg(m_payloadLimit)
                   .arg(currentData.size());
        reset();
        return Step::Stop;
    }
    const qsizetype length = header + static_cast<qsizetype>(announced);
    if (available < length)
        return Step::Stop;
    const QByteArray payload = currentData.mid(start + header, announced);
    const quint64 resets = m_resets;
    if (response)
        m_sink.response(code, result, payload);
    else
        m_sink.notification(code, payload);
    if (resets != m_resets)
        return Step::Stop;
    readedCount += length;
    // The next frame is tried only when more than a bare header of the same kind remains.
    const qsizetype left = currentData.size() - readedCount;
    return left > header ? Step::Next : Step::Stop;
}
