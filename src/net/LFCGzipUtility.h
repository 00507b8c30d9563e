#pragma once
#include <QByteArray>

#include <optional>

// gzip compression and decompression on zlib.
class LFCGzipUtility final {
public:
    // gzip format at the default level, in one pass; nothing (logged) for an empty buffer or when
    // zlib fails.
    static std::optional<QByteArray> gzipData(const QByteArray& data);
    static constexpr qsizetype kDefaultMaxOutput = qsizetype(64) * 1024 * 1024;
    // gzip or zlib data; nothing on any error or an unfinished stream; an empty buffer comes back as is.
    // Inflates at most maxOutput bytes: a stream that would give more fails (logged) without
    // allocating past the limit.
    static std::optional<QByteArray> ungzipData(const QByteArray& data, qsizetype maxOutput = kDefaultMaxOutput);

private:
    LFCGzipUtility() = delete;
};
