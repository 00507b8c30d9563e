#include "net/RFIReader.h"

#include <QDebug>
#include <QtEndian>

#include <bit>
#include <cstring>

RFIReader::RFIReader(const QByteArray& data) : m_data(data) {}

std::unique_ptr<RFIReader> RFIReader::readerWithData(const std::optional<QByteArray>& data)
{
    if (!data) return nullptr;
    return std::make_unique<RFIReader>(*data);
}

template <typename T> T RFIReader::readBigEndian()
{
    if (quint64(poz) + sizeof(T) > quint64(m_data.size())) {
        qWarning() << "RFIReader: read of" << sizeof(T) << "bytes at" << poz << "runs past the end of" << m_data.size();
        return T(0);
    }
    T value = qFromBigEndian<T>(m_data.constData() + poz);
    poz += sizeof(T);
    return value;
}

quint8 RFIReader::readByte() { return readBigEndian<quint8>(); }
bool RFIReader::readBool() { return readByte() != 0; }

qint16 RFIReader::readInt16()
{
    const qint16 value = readBigEndian<qint16>();
    if (value < 0) {
        qWarning() << "RFIReader: negative 16-bit value" << value << "read as 0";
        return 0;
    }
    return value;
}

quint16 RFIReader::readUInt16() { return readBigEndian<quint16>(); }
qint32 RFIReader::readInt32() { return readBigEndian<qint32>(); }
quint32 RFIReader::readUInt32() { return readBigEndian<quint32>(); }
qint64 RFIReader::readInt64() { return readBigEndian<qint64>(); }
quint64 RFIReader::readUInt64() { return readBigEndian<quint64>(); }
float RFIReader::readFloat() { return std::bit_cast<float>(readBigEndian<quint32>()); }
double RFIReader::readDouble() { return std::bit_cast<double>(readBigEndian<quint64>()); }

std::optional<QByteArray> RFIReader::readData(quint32 count)
{
    if (count == 0 || quint64(poz) + count > quint64(m_data.size())) {
        qWarning() << "RFIReader: no block of" << count << "bytes at" << poz << "of" << m_data.size();
        return std::nullopt;
    }
    QByteArray block = m_data.mid(poz, count);
    poz += count;
    return block;
}

std::optional<QByteArray> RFIReader::readData() { return readData(quint32(quint16(readInt16()))); }

std::optional<QByteArray> RFIReader::readBytes() { return readData(); }

std::optional<QString> RFIReader::readString()
{
    const auto block = readData();
    if (!block) return std::nullopt;
    return QString::fromUtf8(*block);
}
