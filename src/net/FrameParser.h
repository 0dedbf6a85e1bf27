#pragma once
#include <QByteArray>
#include <QByteArrayView>

/// Cuts the server's frames out of the bytes as they arrive, in any chunking,
/// and hands each complete one on in arrival order. A frame split across
/// chunks waits for the rest. A frame of an unknown kind, or one that
/// announces a payload over the limit, drops everything buffered: there is no
/// telling where the next frame would start.
class FrameParser {
public:
    /// Where complete frames go. A handler may feed more bytes (they wait for
    /// the next pass) or reset the parser (the pass stops at once).
    class Sink {
    public:
        virtual ~Sink() = default;
        virtual void response(quint8 requestCode, quint8 resultCode, const QByteArray& payload) = 0;
        virtual void notification(quint8 notifyCode, const QByteArray& payload) = 0;
    };

    /// No reply of the server comes near this; a claim beyond it is not waited for.
    static constexpr qsizetype defaultPayloadLimit = 8 * 1024 * 1024;

    explicit FrameParser(Sink& sink) : m_sink(sink) {}

    /// Appends `chunk` (which may be empty) and handles the frames at the front of the buffer.
    void feed(QByteArrayView chunk);
    /// Forgets every buffered byte and ends a pass in progress.
    void reset();

    void setPayloadLimit(qsizetype bytes) { m_payloadLimit = bytes < 0 ? 0 : bytes; }
    qsizetype payloadLimit() const { return m_payloadLimit; }
    /// Bytes received and not yet handed on.
    qsizetype buffered() const { return currentData.size() - readedCount; }

private:
    enum class Step { Next, Stop };
    void parse();
    Step parseAt(qsizetype start);

    Sink& m_sink;
    QByteArray currentData;
    qsizetype readedCount = 0;  // handed on by the pass in progress, cut off when it ends
    bool m_parsing = false;
    quint64 m_resets = 0;
    qsizetype m_payloadLimit = defaultPayloadLimit;
};
