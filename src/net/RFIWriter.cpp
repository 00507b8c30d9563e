#include "net/RFIWriter.h"

#include <QDebug>
#include <QtEndian>

#include <bit>
#include <limits>

RFIWriter::RFIWriter(const QByteArray& data) : m_data(data) {}

std::unique_ptr<RFIWriter> RFIWriter::writerWithData(const std::optional<QByteArray>& data)
{
    if (!data) return nullptr;
    return std::make_unique<RFIWriter>(*data);
}

template <typename T> void RFIWriter::writeBigEndian(T value)
{
    char bytes[sizeof(T)];
    qToBigEndian<T>(value, bytes);
    m_data.append(bytes, qsizetype(sizeof(T)));
}

void RFIWriter::writeByte(quint8 value) { writeBigEndian<quint8>(value); }
void RFIWriter::writeBool(bool value) { writeByte(value ? 1 : 0); }
void RFIWriter::writeInt16(qint16 value) { writeBigEndian<qint16>(value); }
void RFIWriter::writeUInt16(quint16 value) { writeBigEndian<quint16>(value); }
void RFIWriter::writeInt32(qint32 value) { writeBigEndian<qint32>(value); }
void RFIWriter::writeUInt32(quint32 value) { writeBigEndian<quint32>(value); }
void RFIWriter::writeFloat(float value) { writeBigEndian<quint32>(std::bit_cast<quint32>(value)); }
void RFIWriter::writeInt64(qint64 value) { writeBigEndian<qint64>(value); }
void RFIWriter::writeUInt64(quint64 value) { writeBigEndian<quint64>(value); }
void RFIWriter::writeDouble(double value) { writeBigEndian<quint64>(std::bit_cast<quint64>(value)); }

void RFIWriter::writeBytes(const QByteArray& bytes) { writeBytes(bytes.constData(), bytes.size()); }

void RFIWriter::writeBytes(const char* bytes, qsizetype length)
{
    if (!bytes || length <= 0) return;
    m_data.append(bytes, length);
}

bool RFIWriter::writePrefixedBytes(const QByteArray& bytes)
{
    // The reader takes the prefix as a signed 16-bit length, so longer blocks could not be read back.
    if (bytes.size() > std::numeric_limits<qint16>::max()) {
        qWarning() << "RFIWriter: a block of" << bytes.size() << "bytes does not fit a 16-bit length";
        return false;
    }
    writeUInt16(quint16(bytes.size()));
    writeBytes(bytes);
    return true;
}

bool RFIWriter::writeString(const QString& text) { return writePrefixedBytes(text.toUtf8()); }
