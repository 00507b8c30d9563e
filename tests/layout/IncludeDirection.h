#pragma once
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The checker of the include direction written down in src/LAYERS.txt. Paths are relative to src/.
namespace IncludeDirection {

struct Crossing {
    QString filePrefix;   // a file whose path (below src/) starts with this
    QString target;       // may include this folder, or this header
};

struct LayerTable {
    QMap<QString, int> layers;        // folder -> layer
    QSet<QString> alone;
    QSet<QString> composers;
    QSet<QString> facades;
    QList<Crossing> crossings;
    QStringList errors;               // lines of the table that could not be read
};

struct Include {
    QString file;   // e.g. "foundation/DayNightThemeManager.cpp"
    QString line;   // e.g. "#include \"ui/LTPushButton.h\""
};

struct Violation {
    QString file;
    QString line;
    QString reason;
};

LayerTable parseLayerTable(const QString& text);

// The folder of the table that holds the path (the longest match), or "" when none does.
QString folderOf(const LayerTable& table, const QString& path);

// Why the include breaks the direction, or "" when it keeps it. Lines that include nothing of ours
// (system and Qt headers, generated files of the same folder) keep it.
QString checkInclude(const LayerTable& table, const QString& file, const QString& line);

QList<Violation> check(const LayerTable& table, const QList<Include>& includes);

// Every include line of every .h and .cpp file under the folder, with paths relative to it.
QList<Include> readIncludes(const QString& srcRoot);

} // namespace IncludeDirection
