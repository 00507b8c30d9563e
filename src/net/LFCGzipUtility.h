#pragma once
#include <QByteArray>

#include <optional>

// gzip compression and decompression on zlib.
class LFCGzipUtility final {
public:
    // gzip format at the default level, in one pass; nothing (logged) for an empty buffer or when
    // zlib fails.
    static std::optional<QByteArray> gzipData(const QByteArray& data);
    // gzip or zlib data; nothing on any error or an unfinished stream; an empty buffer comes back as is.
    static std::optional<QByteArray> ungzipData(const QByteArray& data);

private:
    LFCGzipUtility() = delete;
};
