#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Reassembles the TCP quote feed's "$_"-terminated frames from reads of any size. Works on bytes,
// so a multi-byte character split between two reads stays whole. Bytes after the last terminator
// wait for the next read; a frame that grows past kMaxFrame without a terminator is dropped.
class QuoteFrameBuffer final {
public:
    static constexpr qsizetype kMaxFrame = 1 << 20;

    // The complete frames the bytes finish, in order, without their terminators.
    QList<QByteArray> append(QByteArrayView bytes);
    const QByteArray& pending() const { return m_pending; }
    void clear() { m_pending.clear(); }
    quint64 droppedFrames() const { return m_dropped; }

private:
    QByteArray m_pending;
    quint64 m_dropped = 0;
};
