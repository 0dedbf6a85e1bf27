#pragma once
#include "WarpFrames.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

/// What a frame parser holds between two chunks: the front of a frame split
/// across chunks (or the few bytes a pass left for the next poll), the bytes
/// a handler fed during a pass, and the limit on a payload's length.
class FrameBuffer {
public:
    /// No reply of the server comes near this; a claim beyond it is not waited for.
    static constexpr qsizetype defaultPayloadLimit = 8 * 1024 * 1024;

    FrameBuffer() = default;
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    /// Forgets every buffered byte and ends a pass in progress.
    void reset();

    void setPayloadLimit(qsizetype bytes) { m_payloadLimit = bytes < 0 ? 0 : bytes; }
    qsizetype payloadLimit() const { return m_payloadLimit; }
    /// How many times the parser forgot what it held: a reset or a refused frame.
    quint64 resets() const { return m_resets; }
    /// Bytes received and not yet handed on.
    qsizetype buffered() const { return m_size + m_later.size(); }

protected:
    static constexpr quint8 responseKind = quint8(WarpMessageTypeCode::RESPONSE);
    static constexpr quint8 notificationKind = quint8(WarpMessageTypeCode::UPDATE);
    static constexpr qsizetype longestHeader = std::max(WarpFrames::responseHeaderSize, WarpFrames::notificationHeaderSize);

    /// The header's length for a frame of `kind`; 0 for a kind the server never sends.
    static constexpr qsizetype headerOf(quint8 kind)
    {
        return kind == responseKind         ? WarpFrames::responseHeaderSize
               : kind == notificationKind   ? WarpFrames::notificationHeaderSize
                                            : 0;
    }
    static quint32 announcedBy(const uchar* frame, qsizetype header)
    {
        return qFromBigEndian<quint32>(frame + header - 4);
    }

    const uchar* gathered() const
    {
        return reinterpret_cast<const uchar*>(m_large ? m_buffer.get() : m_small.data());
    }
    /// Adds received bytes behind the gathered ones.
    void gather(const char* bytes, qsizetype count)
    {
        if (!m_large && m_size + count <= smallSize) {
            std::memcpy(m_small.data() + m_size, bytes, std::size_t(count));
            m_size += count;
        } else if (count > 0) {
            gatherLarge(bytes, count);
        }
    }
    void gatherLarge(const char* bytes, qsizetype count);
    /// Makes room for a gathered frame of `total` bytes.
    void reserve(qsizetype total);
    /// Forgets the first `handed` gathered bytes.
    void release(qsizetype handed);
    void clearGathered();
    /// The length of the frame that `size` bytes at `front` begin, once its
    /// header is in and announces no more than the limit; 0 otherwise.
    qsizetype lengthAt(const uchar* front, qsizetype size) const
    {
        const qsizetype header = size > 0 ? headerOf(front[0]) : 0;
        if (header == 0 || size < header)
            return 0;
        const quint32 announced = announcedBy(front, header);
        return announced > quint64(m_payloadLimit) ? 0 : header + qsizetype(announced);
    }
    /// Gathers the tail a pass could not hand on, and notes how much its frame still lacks.
    void keep(const char* at, const char* end);
    /// Gathers the front of a frame of `length` bytes, split by the chunk's end
    /// after `count` bytes, with nothing gathered before it.
    void keepSplit(const char* at, qsizetype count, qsizetype length);

    [[gnu::cold, gnu::noinline]] void refuseKind(quint8 kind, qsizetype dropped);
    [[gnu::cold, gnu::noinline]] void refuseLength(quint8 kind, quint8 code, quint32 announced, qsizetype dropped);

    /// A small frame gathers in place; a larger one in a buffer whose room is
    /// kept for the next up to a bound.
    static constexpr qsizetype smallSize = 512;
    std::array<char, smallSize> m_small;
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_capacity = 0;
    bool m_large = false;    // the gathered bytes are in m_buffer
    qsizetype m_size = 0;    // gathered bytes
    qsizetype m_wanted = 0;  // what the gathered frame still lacks once its header is in; else 0
    QByteArray m_later;      // fed by a handler during a pass
    bool m_parsing = false;
    quint64 m_resets = 0;
    qsizetype m_payloadLimit = defaultPayloadLimit;
};

/// Cuts the server's frames out of the bytes as they arrive, in any chunking,
/// and hands each complete one to its sink in arrival order, by a direct call
/// of `sink.response(requestCode, resultCode, payload)` or
/// `sink.notification(notifyCode, payload)`. A payload is a view over the
/// received bytes, valid until its handler returns; a handler that keeps it
/// copies it. A handler may feed its parser more bytes (they are taken once
/// the frame in hand and those of its chunk are done) or reset it (the pass
/// stops at once).
///
/// A frame that lies whole in a chunk is handed on as a view over the chunk;
/// only a frame split across chunks is gathered, once, into a buffer of its
/// own length. A frame of an unknown kind, or one that announces a payload
/// over the limit, drops every byte not yet handed on: there is no telling
/// where the next frame would start.
///
/// After a frame, the pass goes on only while more than a bare header of the
/// same kind remains; what is left waits for the next feed, an empty one too.
/// The payload limit a handler sets applies from the next feed.
template <class Sink>
class FrameParser : public FrameBuffer {
public:
    explicit FrameParser(Sink& sink) : m_sink(sink) {}

    /// Takes `chunk` (which may be empty) and hands on the frames it completes.
    /// The chunk need not outlive the call. Made where it is called, so that a
    /// chunk of one whole frame is handed on in the caller's own loop.
    [[gnu::always_inline]] void feed(QByteArrayView chunk)
    {
        if (m_parsing) {
            m_later.append(chunk);
            return;
        }
        m_parsing = true;
        take(chunk.data(), chunk.data() + chunk.size());
        if (!m_later.isEmpty()) [[unlikely]]
            takeLater();
        m_parsing = false;
    }

private:
    /// What a pass over one chunk keeps in registers.
    struct Pass {
        Sink& sink;
        const char* end;
        quint64 limit;
        quint64 resets;
    };
    /// Hands on what the bytes from `at` to `end` complete; made in feed.
    [[gnu::always_inline]] void take(const char* at, const char* end);
    /// Takes what handlers fed during the pass, in turn.
    [[gnu::noinline]] void takeLater()
    {
        while (!m_later.isEmpty()) {
            const QByteArray later = std::exchange(m_later, QByteArray());
            take(later.constData(), later.constData() + later.size());
        }
    }
    /// Hands on the chunk's whole frames from `at`, which holds a header's first
    /// byte; `Bounded` for a chunk that begins with less than a header or is
    /// longer than the payload limit. Out of line, so that its loop keeps its
    /// registers to itself.
    template <bool Bounded>
    [[gnu::noinline]] void cut(const char* at, const char* end);
    /// Hands on the frame of `Header` bytes of header at `at`, which has its
    /// header in, and moves `at` to the next; false when the pass ends here.
    template <qsizetype Header, bool Bounded>
    bool step(const char*& at, const Pass& pass);
    /// Completes the gathered frame from the chunk's front and hands on what it
    /// can; where the pass goes on in the chunk, or none when it ends here.
    const char* completeGathered(const char* at, const char* end);
    /// The same for the usual case: a small frame whose header came in the
    /// last chunk and whose rest is all in this one.
    const char* completeSmall(const char* at, const char* end);
    /// Hands on a chunk of `left` bytes, at least a header of either kind, that
    /// is one whole frame, as a quiet connection's reads are, with none of the
    /// loop's way in and out; false for any other chunk, which the loop takes.
    bool takeWhole(const char* at, qsizetype left);
    template <qsizetype Header>
    bool takeWhole(const char* at, qsizetype left);
    /// Takes the one or the other, out of the way of a chunk that begins with a frame.
    [[gnu::noinline]] const char* resume(const char* at, const char* end)
    {
        if (m_wanted > 0 && !m_large && m_wanted <= end - at) [[likely]]
            return completeSmall(at, end);
        return completeGathered(at, end);
    }
    /// Hands on the whole frame at `frame`; false when the handler reset the parser.
    bool hand(const uchar* frame, qsizetype header, quint32 announced)
    {
        const QByteArrayView payload(reinterpret_cast<const char*>(frame) + header, qsizetype(announced));
        const quint64 resets = m_resets;
        if (frame[0] == responseKind)
            m_sink.response(frame[1], frame[2], payload);
        else
            m_sink.notification(frame[1], payload);
        return resets == m_resets;
    }

    Sink& m_sink;
};

template <class Sink>
inline void FrameParser<Sink>::take(const char* at, const char* const end)
{
    if (m_size > 0) [[unlikely]] {
        at = resume(at, end);
        if (!at)
            return;
    }
    // A chunk that holds at least a header of either kind, and no more than
    // the payload limit, is cut by the quick loop: there a frame that fits the
    // chunk cannot announce too much, so one compare tells a whole frame. A
    // chunk that is one whole frame is handed on here, before the loop.
    const qsizetype left = end - at;
    if (left >= longestHeader && left <= m_payloadLimit) [[likely]] {
        if (!takeWhole(at, left))
            cut<false>(at, end);
    } else if (left > 0) {
        cut<true>(at, end);
    }
}

template <class Sink>
inline bool FrameParser<Sink>::takeWhole(const char* at, const qsizetype left)
{
    const quint8 kind = quint8(*at);
    if (kind == responseKind) [[likely]]
        return takeWhole<WarpFrames::responseHeaderSize>(at, left);
    if (kind == notificationKind)
        return takeWhole<WarpFrames::notificationHeaderSize>(at, left);
    return false;
}

template <class Sink>
template <qsizetype Header>
inline bool FrameParser<Sink>::takeWhole(const char* at, const qsizetype left)
{
    // The chunk is no longer than the payload limit: a frame that fills it
    // announces no more than that.
    const auto* frame = reinterpret_cast<const uchar*>(at);
    if (Header + qsizetype(announcedBy(frame, Header)) != left)
        return false;
    const QByteArrayView payload(at + Header, left - Header);
    if constexpr (Header == WarpFrames::responseHeaderSize)
        m_sink.response(frame[1], frame[2], payload);
    else
        m_sink.notification(frame[1], payload);
    return true;
}

template <class Sink>
template <bool Bounded>
void FrameParser<Sink>::cut(const char* at, const char* const end)
{
    // Every whole frame of the chunk, read where it lies; after each, the pass
    // goes on only while more than a bare header of its kind remains, so each
    // frame here has its header in. What stays the same for the pass is read
    // once: the loop's only loads are the frame's header and, after each
    // handler, whether it reset the parser. Each kind has its own copy of the
    // step, with its header's length a constant: the next frame's place is one
    // add after the length before it is read.
    const Pass pass{m_sink, end, quint64(m_payloadLimit), m_resets};
    if constexpr (Bounded) {
        // A chunk that begins with less than a header, or is over the limit.
        const quint8 kind = quint8(*at);
        if (const qsizetype header = headerOf(kind); header == 0) [[unlikely]] {
            refuseKind(kind, (end - at) + m_later.size());
            return;
        } else if (end - at < header) {
            keep(at, end);
            return;
        }
    }
    for (;;) {
        const quint8 kind = quint8(*at);
        bool more;
        if (kind == responseKind) [[likely]]
            more = step<WarpFrames::responseHeaderSize, Bounded>(at, pass);
        else if (kind == notificationKind)
            more = step<WarpFrames::notificationHeaderSize, Bounded>(at, pass);
        else [[unlikely]] {
            refuseKind(kind, (end - at) + m_later.size());
            return;
        }
        if (!more)
            return;
    }
}

template <class Sink>
template <qsizetype Header, bool Bounded>
[[gnu::always_inline]] inline bool FrameParser<Sink>::step(const char*& at, const Pass& pass)
{
    const auto* frame = reinterpret_cast<const uchar*>(at);
    const quint32 announced = announcedBy(frame, Header);
    // The next frame starts where this payload ends: one add after its length
    // is read. The compiler would fold the header into that add instead, a
    // slower add on the path from one frame to the next.
    const char* payloadAt = at + Header;
    asm("" : "+r"(payloadAt));
    const quintptr next = quintptr(payloadAt) + announced;
    // What the chunk holds after this frame; below 0 when the frame is split.
    const qsizetype rest = qsizetype(quintptr(pass.end) - next);
    if (rest < 0 || (Bounded && announced > pass.limit)) [[unlikely]] {
        if (announced > pass.limit)
            refuseLength(frame[0], frame[1], announced, (pass.end - at) + m_later.size());
        else
            keepSplit(at, pass.end - at, Header + qsizetype(announced));
        return false;
    }
    const QByteArrayView payload(payloadAt, qsizetype(announced));
    if constexpr (Header == WarpFrames::responseHeaderSize)
        pass.sink.response(frame[1], frame[2], payload);
    else
        pass.sink.notification(frame[1], payload);
    if (m_resets != pass.resets) [[unlikely]]
        return false;
    if (rest <= Header) [[unlikely]] {
        if (rest > 0)
            keep(pass.end - rest, pass.end);
        return false;
    }
    at = reinterpret_cast<const char*>(next);
    return true;
}

template <class Sink>
inline const char* FrameParser<Sink>::completeSmall(const char* at, const char* const end)
{
    const qsizetype wanted = m_wanted;
    std::memcpy(m_small.data() + m_size, at, std::size_t(wanted));
    at += wanted;
    const auto* front = reinterpret_cast<const uchar*>(m_small.data());
    const qsizetype header = headerOf(front[0]);
    const quint32 announced = quint32(m_size + wanted - header);
    // Nothing else writes the small buffer during a pass: the frame stays
    // put while its handler reads it.
    m_size = 0;
    m_wanted = 0;
    if (!hand(front, header, announced))
        return nullptr;
    if (end - at <= header) {
        if (at != end)
            keep(at, end);
        return nullptr;
    }
    return at;
}

template <class Sink>
const char* FrameParser<Sink>::completeGathered(const char* at, const char* const end)
{
    for (;;) {
        if (m_wanted > 0) {  // the frame's length is known: its bytes are taken as they come
            const qsizetype taken = std::min(m_wanted, qsizetype(end - at));
            gather(at, taken);
            at += taken;
            m_wanted -= taken;
            if (m_wanted > 0)
                return nullptr;
        }
        const uchar* front = gathered();
        const qsizetype header = headerOf(front[0]);
        if (header == 0) {
            refuseKind(front[0], m_size + (end - at) + m_later.size());
            return nullptr;
        }
        if (m_size < header) {
            const qsizetype taken = std::min(header - m_size, qsizetype(end - at));
            gather(at, taken);
            at += taken;
            if (m_size < header)
                return nullptr;
            front = gathered();
        }
        const quint32 announced = announcedBy(front, header);
        if (announced > quint64(m_payloadLimit)) {
            refuseLength(front[0], front[1], announced, m_size + (end - at) + m_later.size());
            return nullptr;
        }
        const qsizetype length = header + qsizetype(announced);
        if (m_size < length) {
            reserve(length);
            m_wanted = length - m_size;
            continue;
        }
        // During a pass a reset leaves the gathered bytes to the handler that reads them: they go once it returns.
        if (!hand(front, header, announced)) {
            clearGathered();
            return nullptr;
        }
        release(length);
        if (m_size + (end - at) <= header) {
            keep(at, end);
            return nullptr;
        }
        if (m_size == 0)
            return at;
    }
}
