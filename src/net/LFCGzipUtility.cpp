#include "net/LFCGzipUtility.h"

#include <QDebug>

#include <algorithm>
#include <limits>

#include <zlib.h>

namespace {

constexpr int kGzipWindowBits = 31;        // 15 + 16: a gzip header and trailer
constexpr int kAutoDetectWindowBits = 47;  // 15 + 32: gzip or zlib, detected from the header
constexpr int kMemoryLevel = 8;

const char* initErrorText(int status)
{
    switch (status) {
    case Z_VERSION_ERROR: return "The version of zlib.h and the version of the library linked do not match.";
    case Z_MEM_ERROR: return "Insufficient memory.";
    case Z_STREAM_ERROR: return "Invalid parameter passed in to function.";
    default: return "Unknown error code.";
    }
}

// zlib counts in 32-bit units; larger buffers are refused rather than cut.
constexpr qsizetype kMaxChunk = qsizetype(std::numeric_limits<uInt>::max() / 2);

} // namespace

std::optional<QByteArray> LFCGzipUtility::gzipData(const QByteArray& data)
{
    if (data.isEmpty()) {
        qWarning("%s: Error: Can't compress an empty or null NSData object.", Q_FUNC_INFO);
        return std::nullopt;
    }
    if (data.size() > kMaxChunk) {
        qWarning("%s: Error: the buffer is too large to compress in one pass.", Q_FUNC_INFO);
        return std::nullopt;
    }
    z_stream stream{};
    const int init = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    if (init != Z_OK) {
        qWarning("%s: deflateInit2() Error: \"%s\" Message: \"%s\"", Q_FUNC_INFO, initErrorText(init), stream.msg ? stream.msg : "");
        return std::nullopt;
    }
    // The bound of the gzip wrapper is sized by zlib itself, so one pass always fits.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    const qsizetype produced = qsizetype(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        qWarning("%s: Error: the compressed data does not fit its buffer (%d).", Q_FUNC_INFO, status);
        return std::nullopt;
    }
    out.truncate(produced);
    qInfo("%s: Compressed file from %.3f KB to %.3f KB", Q_FUNC_INFO, double(data.size()) / 1024.0, double(produced) / 1024.0);
    return out;
}

std::optional<QByteArray> LFCGzipUtility::ungzipData(const QByteArray& data, qsizetype maxOutput)
{
    if (data.isEmpty()) return data;
    if (data.size() > kMaxChunk) return std::nullopt;
    maxOutput = std::clamp<qsizetype>(maxOutput, 0, kMaxChunk - 1);
    const qsizetype cap = maxOutput + 1;   // one byte past the limit tells a stream that goes on
    z_stream stream{};
    if (inflateInit2(&stream, kAutoDetectWindowBits) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    const qsizetype step = std::max<qsizetype>(data.size() / 2, 1);
    QByteArray out(std::min(data.size() + step, cap), Qt::Uninitialized);
    int status = Z_OK;
    while (status == Z_OK) {
        if (qsizetype(stream.total_out) >= out.size()) {
            if (out.size() >= cap) break;
            // Grows by half at least, so a highly compressed stream is not copied over and over.
            out.resize(std::min(out.size() + std::max(step, out.size() / 2), cap));
        }
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
        stream.avail_out = uInt(out.size() - qsizetype(stream.total_out));
        status = inflate(&stream, Z_SYNC_FLUSH);
        // No progress with output room left: the input ends before the stream does.
        if (status == Z_BUF_ERROR && stream.avail_out > 0) break;
        if (status == Z_BUF_ERROR) status = Z_OK;
    }
    const qsizetype produced = qsizetype(stream.total_out);
    inflateEnd(&stream);
    if (produced > maxOutput) {
        qWarning("%s: Error: the data inflates past its limit of %lld bytes; refused.", Q_FUNC_INFO, qlonglong(maxOutput));
        return std::nullopt;
    }
    if (status != Z_STREAM_END) return std::nullopt;
    out.truncate(produced);
    return out;
}
