/*
 * Maps the client's folder names to the directories AppPaths supplies and wraps a few file
 * operations. The Appending variants join a component to their folder through one helper, and the
 * path getters create nothing on disk, so a caller makes the folder first if it needs one.
 */
#include "model/LTPath.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {
// An absolute component is returned as it is, without the base.
QString joined(const QString& base, const QString& component) { return QDir(base).filePath(component); }
} // namespace

QString LTPath::lt_documentPath() { return AppPaths::documentsDir(); }
QString LTPath::lt_documentPathAppending(const QString& c) { return joined(lt_documentPath(), c); }
QString LTPath::lt_documentInboxPath() { return lt_documentPath() + QStringLiteral("/Inbox"); }
QStringList LTPath::lt_inboxFileList(const QString& format) { return lt_fileList(lt_documentInboxPath(), format); }

QStringList LTPath::lt_fileList(const QString& folder, const QString& format)
{
    QStringList out;
    const QDir base(folder);
    // Hidden entries count, and folders are tested by name just like files.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The suffix match is case-sensitive: ".pdf" misses "a.PDF". Results keep the iterator's
        // order, unsorted.
        if (it.fileName().endsWith(format)) out.append(base.relativeFilePath(path));
    }
    return out;
}

// The configuration folder stands in for the library and preference folders.
QString LTPath::lt_libraryPath() { return AppPaths::configDir(); }
QString LTPath::lt_libraryPathAppending(const QString& c) { return joined(lt_libraryPath(), c); }
QString LTPath::lt_cachesPath() { return AppPaths::cacheDir(); }
QString LTPath::lt_cachesPathAppending(const QString& c) { return joined(lt_cachesPath(), c); }
QString LTPath::lt_preferencePath() { return AppPaths::configDir(); }
QString LTPath::lt_preferencePathAppending(const QString& c) { return joined(lt_preferencePath(), c); }
QString LTPath::lt_temporaryPath() { return AppPaths::tempDir(); }
QString LTPath::lt_temporaryPathAppending(const QString& c) { return joined(lt_temporaryPath(), c); }

bool LTPath::lt_fileExistsAtPath(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

void LTPath::lt_removeFilePath(const QString& path)
{
    const QFileInfo info(path);
    // isDir follows links, so a link to a folder is removed as a file; removing it recursively
    // would empty the target folder.
    if (info.isDir() && !info.isSymLink()) QDir(path).removeRecursively();
    else QFile::remove(path);
}

bool LTPath::lt_createDirectoryAtPath(const QString& path)
{
    // An existing plain file at the path also gives false.
    if (path.isEmpty() || QFileInfo::exists(path)) return false;
    // Missing parent folders are made as well.
    return QDir().mkpath(path);
}

QString LTPath::lt_createDirectoryAtPath(const QString& path, const QString& dir)
{
    const QString full = joined(path, dir);
    return lt_createDirectoryAtPath(full) ? full : QStringLiteral("");
}
