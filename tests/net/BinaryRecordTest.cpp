// Binary records and gzip.
#include "net/LFCGzipUtility.h"
#include "net/RFIReader.h"
#include "net/RFIWriter.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

#include <zlib.h>

namespace {

TEST(BinaryRecord, StringIsLengthPrefixedBigEndian)
{
    RFIWriter w;
    w.writeString(QStringLiteral("abc"));
    // Two length bytes, 0003, come before the three bytes of "abc". The reader therefore ends at
    // position 2 + 3 = 5.
    EXPECT_EQ(w.data(), QByteArray::fromHex("0003616263"));
    RFIReader r(w.data());
    EXPECT_EQ(r.readString(), QStringLiteral("abc"));
    EXPECT_EQ(r.poz, 5u);
}

TEST(BinaryRecord, IntegersAndRealsRoundTripInNetworkOrder)
{
    // Fields are packed without tags or padding, so each offset is the sum of the sizes before it:
    // byte 0, bool 1, the 16-bit pair 2 to 5, the 32-bit pair 6 to 13, the 64-bit pair 14 to 29,
    // then the reals. The slices checked below use these offsets.
    RFIWriter w;
    w.writeByte(0xAB);
    w.writeBool(true);
    w.writeInt16(0x1234);
    w.writeUInt16(0xFEDC);
    w.writeInt32(-2);
    w.writeUInt32(0x01020304);
    w.writeInt64(std::numeric_limits<qint64>::min());
    w.writeUInt64(0x0102030405060708ULL);
    // Both reals are exact in binary, so plain equality works after the round trip.
    w.writeFloat(1.5f);
    w.writeDouble(-1083.25);
    // The explicit size is needed because the data starts with a zero byte, where a length taken
    // from the C string would be 0.
    w.writePrefixedBytes(QByteArray("\x00\xff", 2));
    w.writeString(QStringLiteral("价格"));
    EXPECT_EQ(w.data().mid(2, 4), QByteArray::fromHex("1234fedc"));
    EXPECT_EQ(w.data().mid(10, 4), QByteArray::fromHex("01020304"));
    EXPECT_EQ(w.data().mid(22, 8), QByteArray::fromHex("0102030405060708"));

    // With no tags in the record, the reads must repeat the order of the writes exactly; one wrong
    // width would shift everything after it.
    RFIReader r(w.data());
    EXPECT_EQ(r.readByte(), 0xAB);
    EXPECT_TRUE(r.readBool());
    EXPECT_EQ(r.readInt16(), 0x1234);
    EXPECT_EQ(r.readUInt16(), 0xFEDC);
    EXPECT_EQ(r.readInt32(), -2);
    EXPECT_EQ(r.readUInt32(), 0x01020304u);
    EXPECT_EQ(r.readInt64(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(r.readUInt64(), 0x0102030405060708ULL);
    EXPECT_EQ(r.readFloat(), 1.5f);
    EXPECT_EQ(r.readDouble(), -1083.25);
    EXPECT_EQ(r.readBytes(), QByteArray("\x00\xff", 2));
    EXPECT_EQ(r.readString(), QStringLiteral("价格"));
    EXPECT_EQ(r.poz, quint32(w.data().size()));
}

TEST(BinaryRecord, ReadsPastTheEndConsumeNothing)
{
    RFIReader r(QByteArray::fromHex("000501"));
    // Four bytes are wanted and three exist, so the result is 0 and the position stays put. A
    // caller can tell this from a stored zero only by looking at poz.
    EXPECT_EQ(r.readUInt32(), 0u);
    EXPECT_EQ(r.poz, 0u);
    EXPECT_FALSE(r.readData().has_value());   // a length of 5 with one byte left
    EXPECT_EQ(r.poz, 2u);                      // the length was read
    // A count of zero is refused just like a count beyond the end; only the one byte that is left
    // can be read.
    EXPECT_FALSE(r.readData(0).has_value());
    EXPECT_FALSE(r.readData(2).has_value());
    EXPECT_EQ(r.readData(1), QByteArray("\x01"));
    EXPECT_EQ(r.readByte(), 0);
    EXPECT_FALSE(r.readString().has_value());
    EXPECT_FALSE(RFIReader::readerWithData(std::nullopt));
    EXPECT_FALSE(RFIWriter::writerWithData(std::nullopt));
}

TEST(BinaryRecord, NegativeSixteenBitValueReadsAsZero)
{
    RFIReader r(QByteArray::fromHex("ff00"));
    // As a signed value ff00 would be -256. The reader gives 0 instead but still consumes both
    // bytes, so the fields after it stay aligned. Negative 32-bit values, such as the -2 above, do
    // survive.
    EXPECT_EQ(r.readInt16(), 0);
    EXPECT_EQ(r.poz, 2u);
}

TEST(BinaryRecord, BlockTooLongForItsPrefixIsNotWritten)
{
    RFIWriter w;
    // 32767 is the largest length a signed 16-bit prefix can hold. One byte more is refused as a
    // whole, with neither prefix nor data written, so the buffer stays at 2 + 32767 bytes after
    // both failures.
    EXPECT_TRUE(w.writePrefixedBytes(QByteArray(32767, 'x')));
    EXPECT_FALSE(w.writePrefixedBytes(QByteArray(32768, 'x')));
    EXPECT_FALSE(w.writeString(QString(70000, u'a')));
    EXPECT_EQ(w.data().size(), 2 + 32767);
    RFIReader r(w.data());
    EXPECT_EQ(r.readData()->size(), 32767);
    // Raw writes carry no prefix, so an empty array or a zero count adds nothing at all.
    w.writeBytes(QByteArray());
    w.writeBytes("abc", 0);
    EXPECT_EQ(w.data().size(), 2 + 32767);
}

QByteArray sample(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed makes the bytes the same on every run, so a failure can be repeated.
    QRandomGenerator gen(42);
    // Half text-like, half random, so the stream has both stored-looking and compressible parts.
    for (qsizetype i = 0; i < size; ++i) bytes[i] = i % 2 ? char('a' + i % 13) : char(gen.generate() & 0xFF);
    return bytes;
}

TEST(Gzip, RoundTripsOfZeroOneAndManyBytes)
{
    // The two directions differ on empty input: packing gives no value, while unpacking gives an
    // empty array.
    EXPECT_FALSE(LFCGzipUtility::gzipData(QByteArray()).has_value());
    EXPECT_EQ(LFCGzipUtility::ungzipData(QByteArray()), QByteArray());
    for (qsizetype size : {qsizetype(1), qsizetype(100000)}) {
        const QByteArray plain = sample(size);
        const auto packed = LFCGzipUtility::gzipData(plain);
        ASSERT_TRUE(packed.has_value()) << size;
        EXPECT_EQ(packed->left(2), QByteArray::fromHex("1f8b")) << "gzip header";
        EXPECT_EQ(LFCGzipUtility::ungzipData(*packed), plain) << size;
    }
    // Highly compressible input grows the output buffer many times over.
    const QByteArray zeros(1 << 20, '\0');
    EXPECT_EQ(LFCGzipUtility::ungzipData(*LFCGzipUtility::gzipData(zeros)), zeros);
}

TEST(Gzip, IncompressibleInputFitsItsBound)
{
    // Random bytes do not shrink, so the packed form is longer than the input. This exercises the
    // size of the output buffer used for packing.
    QByteArray noise(70000, Qt::Uninitialized);
    QRandomGenerator gen(7);
    for (auto& c : noise) c = char(gen.generate() & 0xFF);
    const auto packed = LFCGzipUtility::gzipData(noise);
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(LFCGzipUtility::ungzipData(*packed), noise);
}

TEST(Gzip, ReadsZlibStreamsAndRefusesBrokenOnes)
{
    const QByteArray plain = sample(5000);
    QByteArray zlibStream(compressBound(uLong(plain.size())), Qt::Uninitialized);
    // compress takes the buffer's capacity in this variable and returns the used length in it,
    // hence the truncate afterwards.
    uLongf length = uLongf(zlibStream.size());
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(zlibStream.data()), &length, reinterpret_cast<const Bytef*>(plain.constData()),
                       uLong(plain.size())), Z_OK);
    zlibStream.truncate(qsizetype(length));
    EXPECT_EQ(LFCGzipUtility::ungzipData(zlibStream), plain);

    const QByteArray packed = *LFCGzipUtility::gzipData(plain);
    EXPECT_FALSE(LFCGzipUtility::ungzipData(packed.left(packed.size() / 2)).has_value()) << "truncated";
    EXPECT_FALSE(LFCGzipUtility::ungzipData(QByteArray("not gzip at all")).has_value());
    QByteArray corrupt = packed;
    // A gzip stream ends with four checksum bytes and four length bytes. The sixth byte from the
    // end lies in the checksum, and the XOR with a nonzero value is bound to change it.
    corrupt[corrupt.size() - 6] = char(corrupt[corrupt.size() - 6] ^ 0x5A);   // the checksum
    EXPECT_FALSE(LFCGzipUtility::ungzipData(corrupt).has_value());
}

// A gzip stream of `inflated` zero bytes, deflated piece by piece so the test never holds them all.
QByteArray gzipBomb(qsizetype inflated)
{
    z_stream stream{};
    // The 31 is a 15-bit window plus 16, which asks zlib for a gzip wrapper instead of its own.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    const QByteArray zeros(1 << 20, '\0');
    QByteArray out;
    char buffer[1 << 16];
    qsizetype left = inflated;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        const qsizetype piece = std::min<qsizetype>(left, zeros.size());
        // The same block of zeros is fed again for each piece. The cast only satisfies zlib's
        // pointer type, since deflate reads its input without changing it.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = uInt(piece);
        left -= piece;
        // Only the last piece asks deflate to finish. For 65 MiB that is the 65th block of 1 MiB;
        // 4097 bytes are a single short piece.
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer means more output may be waiting, so draining goes on until
        // some room is left. Only then is the input used up and next_in free to be set again.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            status = deflate(&stream, flush);
            out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

TEST(Gzip, InflatesUpToTheCallersLimitAndRefusesABombPastIt)
{
    // The limit counts inflated bytes and is inclusive: 4096 of 4096 passes and 4097 fails. A
    // refusal yields no value, not a shortened result.
    struct Case { const char* name; qsizetype inflated; qsizetype limit; bool inflates; };
    constexpr qsizetype MiB = 1024 * 1024;
    const Case cases[] = {
        {"exactly the limit", 4096, 4096, true},
        {"one byte past the limit", 4097, 4096, false},
        {"far past a small limit", 8 * MiB, 1000, false},
        {"no room at all", 1, 0, false},
        {"under the default limit", 2 * MiB, LFCGzipUtility::kDefaultMaxOutput, true},
        {"a bomb past the default limit", 65 * MiB, LFCGzipUtility::kDefaultMaxOutput, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bomb = gzipBomb(c.inflated);
        // An empty array means the compressor could not be set up. Without this stop, the refusal
        // cases would test nothing, as empty input unpacks to an empty value.
        ASSERT_FALSE(bomb.isEmpty());
        const auto out = LFCGzipUtility::ungzipData(bomb, c.limit);
        ASSERT_EQ(out.has_value(), c.inflates);
        if (c.inflates) {
            EXPECT_EQ(*out, QByteArray(c.inflated, '\0'));
        }
    }
    // Without a limit given, the default one holds.
    EXPECT_FALSE(LFCGzipUtility::ungzipData(gzipBomb(65 * MiB)).has_value());
}

} // namespace
