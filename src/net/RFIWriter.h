#pragma once
#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// Appends to a byte buffer; integers and reals are written big-endian, so RFIReader reads them back.
class RFIWriter final {
public:
    explicit RFIWriter(const QByteArray& data = QByteArray());
    // Nothing without a buffer.
    static std::unique_ptr<RFIWriter> writerWithData(const std::optional<QByteArray>& data);

    const QByteArray& data() const { return m_data; }
    quint32 poz = 0;     // not used by the writing operations

    void writeByte(quint8 value);
    void writeBool(bool value);
    void writeInt16(qint16 value);
    void writeUInt16(quint16 value);
    void writeInt32(qint32 value);
    void writeUInt32(quint32 value);
    void writeFloat(float value);
    void writeInt64(qint64 value);
    void writeUInt64(quint64 value);
    void writeDouble(double value);
    // The bytes as they are; nothing for an empty buffer or a length of 0.
    void writeBytes(const QByteArray& bytes);
    void writeBytes(const char* bytes, qsizetype length);
    // The length as 16 bits, big-endian, then the bytes; false (nothing written) for a block longer
    // than 32767 bytes, whose length the reader (a signed 16-bit read) could not take back.
    bool writePrefixedBytes(const QByteArray& bytes);
    bool writeString(const QString& text);

private:
    template <typename T> void writeBigEndian(T value);

    QByteArray m_data;
};
