#pragma once
#include <QString>

// The folders the client keeps its files in. Each can be moved by an environment variable,
// which the tests use to give every test fresh folders:
// QV_CONFIG_DIR (defaults store, secret fallback), QV_DOCUMENTS_DIR, QV_DOWNLOADS_DIR, QV_CACHE_DIR.
namespace AppPaths {
QString configDir();
QString documentsDir();
QString downloadsDir();
QString cacheDir();
QString tempDir();
} // namespace AppPaths
