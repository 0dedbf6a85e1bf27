#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <array>

/// Cuts the server's frames out of the bytes as they arrive, in any chunking,
/// and hands each complete one on in arrival order. A frame that lies whole
/// in a chunk is handed on as a view over the chunk; only a frame split across
/// chunks is gathered, once, into a buffer of its own length. A frame of an
/// unknown kind, or one that announces a payload over the limit, drops every
/// byte not yet handed on: there is no telling where the next frame would start.
class FrameParser {
public:
    /// Where complete frames go. A payload is a view over the received bytes,
    /// valid until its handler returns; a handler that keeps it copies it. A
    /// handler may feed more bytes (they are taken once the frame in hand and
    /// those of its chunk are done) or reset the parser (the pass stops at once).
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void response(quint8 requestCode, quint8 resultCode, QByteArrayView payload) = 0;
        virtual void notification(quint8 notifyCode, QByteArrayView payload) = 0;
    };

    /// No reply of the server comes near this; a claim beyond it is not waited for.
    static constexpr qsizetype defaultPayloadLimit = 8 * 1024 * 1024;

    explicit FrameParser(Sink& sink) : m_sink(sink) {}

    /// Takes `chunk` (which may be empty) and hands on the frames it completes.
    /// The chunk need not outlive the call.
    void feed(QByteArrayView chunk);
    /// Forgets every buffered byte and ends a pass in progress.
    void reset();

    void setPayloadLimit(qsizetype bytes) { m_payloadLimit = bytes < 0 ? 0 : bytes; }
    qsizetype payloadLimit() const { return m_payloadLimit; }
    /// How many times the parser forgot what it held: a reset or a refused frame.
    quint64 resets() const { return m_resets; }
    /// Bytes received and not yet handed on.
    qsizetype buffered() const { return m_partial.size() + m_later.size(); }

private:
    /// The front of one frame split across chunks. A small frame gathers in
    /// place; a larger one in a buffer of its own, whose room is kept for the
    /// next up to a bound.
    class Gathered {
    public:
        bool isEmpty() const { return m_size == 0; }
        qsizetype size() const { return m_size; }
        QByteArrayView bytes() const { return {m_large ? m_buffer.constData() : m_small.data(), m_size}; }
        void reserve(qsizetype total);
        void append(QByteArrayView more);
        /// Forgets the first `handed` bytes.
        void release(qsizetype handed);
        void clear();

    private:
        static constexpr qsizetype smallSize = 512;
        std::array<char, smallSize> m_small;
        QByteArray m_buffer;
        qsizetype m_size = 0;
        bool m_large = false;
    };

    enum class Step { Next, Stop };
    void take(QByteArrayView chunk);
    bool completePartial(QByteArrayView& rest);
    /// Hands on the frame at the front of `bytes`, which `after` more received
    /// bytes follow. `length` becomes the frame's length once its header is in
    /// (0 before), or -1 when the frame was refused or a handler reset the
    /// parser. Next when more than a bare header of the same kind remains.
    inline Step parseAt(QByteArrayView bytes, qsizetype& length, qsizetype after);
    [[gnu::cold, gnu::noinline]] void refuseKind(quint8 kind, qsizetype dropped);
    [[gnu::cold, gnu::noinline]] void refuseLength(bool response, quint8 code, quint32 announced, qsizetype dropped);
    void keep(QByteArrayView tail, qsizetype frameLength);
    void dropAll();

    Sink& m_sink;
    Gathered m_partial;    // the front of a frame split across chunks, or a tail the pass left
    QByteArray m_later;    // fed by a handler during a pass
    bool m_parsing = false;
    quint64 m_resets = 0;
    qsizetype m_payloadLimit = defaultPayloadLimit;
};
