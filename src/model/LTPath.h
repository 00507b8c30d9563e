#pragma once
#include <QString>
#include <QStringList>

// The client's folders and a few file operations; the drawing-file storage uses them.
class LTPath final {
public:
    static QString lt_documentPath();
    static QString lt_documentPathAppending(const QString& component);
    static QString lt_documentInboxPath();
    static QStringList lt_inboxFileList(const QString& format);
    // Paths relative to the folder of every entry below it (recursively) whose name ends with the suffix.
    static QStringList lt_fileList(const QString& folder, const QString& format);
    static QString lt_libraryPath();
    static QString lt_libraryPathAppending(const QString& component);
    static QString lt_cachesPath();
    static QString lt_cachesPathAppending(const QString& component);
    static QString lt_preferencePath();
    static QString lt_preferencePathAppending(const QString& component);
    static QString lt_temporaryPath();
    static QString lt_temporaryPathAppending(const QString& component);
    static bool lt_fileExistsAtPath(const QString& path);
    static void lt_removeFilePath(const QString& path);
    // True only when the folder did not exist and was created now.
    static bool lt_createDirectoryAtPath(const QString& path);
    // The joined path when it was created now, else "".
    static QString lt_createDirectoryAtPath(const QString& path, const QString& dir);

private:
    LTPath() = delete;
};
