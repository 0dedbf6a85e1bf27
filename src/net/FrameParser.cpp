#include "FrameParser.h"

#include "WarpFrames.h"

#include <QLoggingCategory>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcFrames, "halvex.frames")

/// A gathering buffer keeps its room for the next split frame up to this size.
constexpr qsizetype keptCapacity = 64 * 1024 + WarpFrames::responseHeaderSize;

bool isResponse(QByteArrayView bytes) { return quint8(bytes[0]) == quint8(WarpMessageTypeCode::RESPONSE); }

qsizetype headerSize(QByteArrayView bytes)
{
    return isResponse(bytes) ? WarpFrames::responseHeaderSize : WarpFrames::notificationHeaderSize;
}
}  // namespace

void FrameParser::feed(QByteArrayView chunk)
{
    if (m_parsing) {
        m_later.append(chunk);
        return;
    }
    m_parsing = true;
    take(chunk);
    while (!m_later.isEmpty()) {
        const QByteArray later = std::exchange(m_later, QByteArray());
        take(later);
    }
    m_parsing = false;
}

void FrameParser::reset()
{
    m_later.clear();
    ++m_resets;
    // During a pass the gathered frame may be in a handler's hands: the pass lets it go once the handler returns.
    if (!m_parsing)
        m_partial.clear();
}

void FrameParser::dropAll()
{
    m_partial.clear();
    m_later.clear();
    ++m_resets;
}

void FrameParser::take(QByteArrayView chunk)
{
    QByteArrayView rest = chunk;
    if (!m_partial.isEmpty() && !completePartial(rest))
        return;
    while (!rest.isEmpty()) {
        qsizetype length = 0;
        const Step step = parseAt(rest, length, 0);
        if (length < 0)
            return;
        if (length == 0 || length > rest.size()) {  // the rest of this frame comes in a later chunk
            keep(rest, length);
            return;
        }
        rest = rest.sliced(length);
        if (step == Step::Stop) {  // the tail waits for the next feed
            keep(rest, 0);
            return;
        }
    }
}

bool FrameParser::completePartial(QByteArrayView& rest)
{
    for (;;) {
        const QByteArrayView front = m_partial.bytes();
        qsizetype length = 0;
        const Step step = parseAt(front, length, rest.size());
        if (length < 0) {
            m_partial.clear();
            return false;
        }
        if (length == 0 || length > front.size()) {
            // Gather what the frame, or its header, still lacks.
            const qsizetype wanted = length > 0 ? length : headerSize(front);
            const qsizetype taken = std::min(wanted - front.size(), rest.size());
            if (taken == 0)
                return false;
            if (length > 0)
                m_partial.reserve(length);
            m_partial.append(rest.first(taken));
            rest = rest.sliced(taken);
            continue;
        }
        m_partial.release(length);
        if (step == Step::Stop) {
            keep(rest, 0);
            rest = {};
            return false;
        }
        if (m_partial.isEmpty())
            return true;
    }
}

void FrameParser::keep(QByteArrayView tail, qsizetype frameLength)
{
    if (tail.isEmpty())
        return;
    if (m_partial.isEmpty() && frameLength > tail.size())
        m_partial.reserve(frameLength);
    m_partial.append(tail);
}

void FrameParser::Gathered::reserve(qsizetype total)
{
    if (m_large) {
        m_buffer.reserve(total);
    } else if (total > smallSize) {
        m_buffer.reserve(total);
        m_buffer.resize(0);
        m_buffer.append(QByteArrayView(m_small.data(), m_size));
        m_large = true;
    }
}

void FrameParser::Gathered::append(QByteArrayView more)
{
    if (!m_large && m_size + more.size() > smallSize)
        reserve(m_size + more.size());
    if (m_large) {
        m_buffer.append(more);
        m_size = m_buffer.size();
        return;
    }
    std::memcpy(m_small.data() + m_size, more.data(), std::size_t(more.size()));
    m_size += more.size();
}

void FrameParser::Gathered::release(qsizetype handed)
{
    if (handed >= m_size) {
        clear();
        return;
    }
    if (m_large)
        m_buffer.remove(0, handed);
    else
        std::memmove(m_small.data(), m_small.data() + handed, std::size_t(m_size - handed));
    m_size -= handed;
}

void FrameParser::Gathered::clear()
{
    m_size = 0;
    m_large = false;
    if (m_buffer.capacity() > keptCapacity)
        m_buffer = QByteArray();
    else
        m_buffer.resize(0);
}

void FrameParser::refuseKind(quint8 kind, qsizetype dropped)
{
    qCWarning(lcFrames).noquote()
        << QStringLiteral("a frame of unknown kind %1: %2 received bytes dropped").arg(kind).arg(dropped);
    dropAll();
}

void FrameParser::refuseLength(bool response, quint8 code, quint32 announced, qsizetype dropped)
{
    qCWarning(lcFrames).noquote()
        << QStringLiteral("a %1 with code %2 announces %3 payload bytes, over the limit of %4: %5 received bytes dropped")
               .arg(response ? QStringLiteral("response") : QStringLiteral("notification"))
               .arg(code)
               .arg(announced)
               .arg(m_payloadLimit)
               .arg(dropped);
    dropAll();
}

FrameParser::Step FrameParser::parseAt(QByteArrayView bytes, qsizetype& length, qsizetype after)
{
    const auto* raw = reinterpret_cast<const uchar*>(bytes.data());
    const quint8 kind = raw[0];
    const bool response = kind == quint8(WarpMessageTypeCode::RESPONSE);
    // A refusal drops this frame and every received byte behind it, none handed on before.
    if (!response && kind != quint8(WarpMessageTypeCode::UPDATE)) [[unlikely]] {
        refuseKind(kind, bytes.size() + after + m_later.size());
        length = -1;
        return Step::Stop;
    }
    const qsizetype header = response ? WarpFrames::responseHeaderSize : WarpFrames::notificationHeaderSize;
    length = 0;
    if (bytes.size() < header)
        return Step::Stop;
    const quint8 code = raw[1];
    const quint32 announced = qFromBigEndian<quint32>(raw + header - 4);
    if (announced > static_cast<quint64>(m_payloadLimit)) [[unlikely]] {
        refuseLength(response, code, announced, bytes.size() + after + m_later.size());
        length = -1;
        return Step::Stop;
    }
    length = header + static_cast<qsizetype>(announced);
    if (bytes.size() < length)
        return Step::Stop;
    const QByteArrayView payload(bytes.data() + header, qsizetype(announced));
    const quint64 resets = m_resets;
    if (response)
        m_sink.response(code, raw[2], payload);
    else
        m_sink.notification(code, payload);
    if (resets != m_resets) [[unlikely]] {
        length = -1;
        return Step::Stop;
    }
    // The next frame is tried only when more than a bare header of the same kind remains.
    return bytes.size() - length + after > header ? Step::Next : Step::Stop;
}
