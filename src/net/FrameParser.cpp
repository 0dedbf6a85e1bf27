/*
 * Holds the bytes a pass could not hand on until later chunks complete their frame. They lie in
 * the small in-place array or, once they or their frame outgrow it, in a heap buffer; m_large
 * tells which, and m_size counts them in either. The refusals empty all of it and raise the reset
 * count.
 */
#include "FrameParser.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cstring>

namespace {
Q_LOGGING_CATEGORY(lcFrames, "halvex.frames")

/// A gathering buffer keeps its room for the next split frame up to this size.
constexpr qsizetype keptCapacity = 64 * 1024 + WarpFrames::responseHeaderSize;
}  // namespace

void FrameBuffer::reset()
{
    m_later.clear();
    ++m_resets;
    // During a pass the gathered frame may be in a handler's hands: the pass lets it go once the handler returns.
    if (!m_parsing)
        clearGathered();
}

void FrameBuffer::gatherLarge(const char* bytes, qsizetype count)
{
    reserve(m_size + count);
    std::memcpy(m_buffer.get() + m_size, bytes, std::size_t(count));
    m_size += count;
}

void FrameBuffer::reserve(qsizetype total)
{
    // The heap buffer's room counts only while the bytes lie in it; until then the limit is the
    // small array, even if a buffer was kept from an earlier frame.
    if (total <= (m_large ? m_capacity : smallSize))
        return;
    if (total > m_capacity) {
        auto grown = std::make_unique_for_overwrite<char[]>(std::size_t(total));
        if (m_large)
            std::memcpy(grown.get(), m_buffer.get(), std::size_t(m_size));
        m_buffer = std::move(grown);
        m_capacity = total;
    }
    // Bytes gathered so far move along, so that the frame stays in one piece.
    if (!m_large)
        std::memcpy(m_buffer.get(), m_small.data(), std::size_t(m_size));
    m_large = true;
}

void FrameBuffer::release(qsizetype handed)
{
    m_wanted = 0;
    if (handed >= m_size) {
        clearGathered();
        return;
    }
    char* bytes = m_large ? m_buffer.get() : m_small.data();
    // The ranges may overlap, hence memmove: with 20 bytes held and 12 handed on, the last 8 move
    // to the front.
    std::memmove(bytes, bytes + handed, std::size_t(m_size - handed));
    m_size -= handed;
}

void FrameBuffer::clearGathered()
{
    m_size = 0;
    m_wanted = 0;
    m_large = false;
    if (m_capacity > keptCapacity) {
        m_buffer.reset();
        m_capacity = 0;
    }
}

void FrameBuffer::keep(const char* at, const char* end)
{
    // A tail that begins a frame takes its room at once, once its header is in.
    const bool fresh = m_size == 0;
    // 0 here means the header is incomplete, its kind unknown or its length over the limit; the
    // bytes are then gathered without a wanted count, and the next pass judges them.
    qsizetype length = fresh ? lengthAt(reinterpret_cast<const uchar*>(at), end - at) : 0;
    if (length > smallSize)
        reserve(length);
    gather(at, end - at);
    if (!fresh)
        length = lengthAt(gathered(), m_size);
    if (length > m_size) {
        reserve(length);
        m_wanted = length - m_size;
    }
}

void FrameBuffer::keepSplit(const char* at, qsizetype count, qsizetype length)
{
    if (length > smallSize)
        reserve(length);
    gather(at, count);
    // For a frame of 600 bytes split after 200, this is 400.
    m_wanted = length - count;
}

void FrameBuffer::refuseKind(quint8 kind, qsizetype dropped)
{
    qCWarning(lcFrames).noquote()
        << QStringLiteral("a frame of unknown kind %1: %2 received bytes dropped").arg(kind).arg(dropped);
    // Clears at once, even during a pass, unlike reset: the parser refuses a frame between
    // handlers, when none is reading these bytes.
    clearGathered();
    m_later.clear();
    ++m_resets;
}

void FrameBuffer::refuseLength(quint8 kind, quint8 code, quint32 announced, qsizetype dropped)
{
    qCWarning(lcFrames).noquote()
        << QStringLiteral("a %1 with code %2 announces %3 payload bytes, over the limit of %4: %5 received bytes dropped")
               .arg(kind == responseKind ? QStringLiteral("response") : QStringLiteral("notification"))
               .arg(code)
               .arg(announced)
               .arg(m_payloadLimit)
               .arg(dropped);
    clearGathered();
    m_later.clear();
    ++m_resets;
}
