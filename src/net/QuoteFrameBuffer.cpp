#include "net/QuoteFrameBuffer.h"

#include <QDebug>

QList<QByteArray> QuoteFrameBuffer::append(QByteArrayView bytes)
{
    QList<QByteArray> frames;
    if (bytes.isEmpty()) return frames;
    // A terminator may straddle the old and new bytes: search from the last old byte.
    qsizetype from = m_pending.isEmpty() ? 0 : m_pending.size() - 1;
    m_pending.append(bytes);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = m_pending.indexOf("$_", std::max(from, start));
        if (end < 0) break;
        frames.append(m_pending.mid(start, end - start));
        start = end + 2;
        from = start;
    }
    if (start > 0) m_pending.remove(0, start);
    if (m_pending.size() > kMaxFrame) {
        ++m_dropped;
        qWarning() << "quote feed: a frame without terminator passed" << kMaxFrame << "bytes; dropped";
        m_pending.clear();
    }
    return frames;
}
