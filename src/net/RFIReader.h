#pragma once
#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// Reads a byte buffer front to back; integers are big-endian. A read that would run past the end
// consumes nothing and gives 0 (logged).
class RFIReader final {
public:
    explicit RFIReader(const QByteArray& data);
    // Nothing without a buffer.
    static std::unique_ptr<RFIReader> readerWithData(const std::optional<QByteArray>& data);

    const QByteArray& data() const { return m_data; }
    quint32 poz = 0;

    quint8 readByte();
    bool readBool();
    // A negative value is logged and read as 0.
    qint16 readInt16();
    quint16 readUInt16();
    qint32 readInt32();
    quint32 readUInt32();
    qint64 readInt64();
    quint64 readUInt64();
    float readFloat();
    double readDouble();
    // `count` bytes; nothing (and nothing consumed) for 0 or a count past the end.
    std::optional<QByteArray> readData(quint32 count);
    // A length as readInt16, then that many bytes.
    std::optional<QByteArray> readData();
    std::optional<QByteArray> readBytes();
    // readData as UTF-8; nothing without data.
    std::optional<QString> readString();

private:
    template <typename T> T readBigEndian();

    QByteArray m_data;
};
