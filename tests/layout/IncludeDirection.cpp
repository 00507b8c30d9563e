/*
 * Checks include lines against a table that gives folders their layers. parseLayerTable reads the
 * table's text, folderOf maps a path to its entry, and checkInclude judges one line, answering
 * with a reason or with an empty string when the include is allowed. readIncludes gathers the
 * lines from disk and check runs checkInclude over them. Nothing is kept between calls, so file
 * paths must already be in the form of the table's keys, relative to the same root.
 */
#include "IncludeDirection.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace IncludeDirection {

namespace {
// Group 1 keeps the opening delimiter, which checkInclude uses to tell quotes from angle brackets,
// and group 2 is the path. Only blanks may precede the #, so a line starting with // does not
// match.
const QRegularExpression kIncludeLine(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
const QRegularExpression kBlanks(QStringLiteral(R"(\s+)"));

// The added slash makes whole folder names count: uikit/A.h is not under ui.
bool isUnder(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + u'/');
}
} // namespace

LayerTable parseLayerTable(const QString& text)
{
    LayerTable table;
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList w = line.split(kBlanks);
        // Stays false for an unknown first word, a wrong number of words or a layer that is no
        // integer, and the line then goes to errors.
        bool ok = false;
        if (w[0] == u"layer" && w.size() == 3) {
            const int layer = w[1].toInt(&ok);
            if (ok) table.layers.insert(w[2], layer);
        } else if (w[0] == u"alone" && w.size() == 2) {
            ok = true;
            table.alone.insert(w[1]);
        } else if (w[0] == u"composes" && w.size() == 2) {
            ok = true;
            table.composers.insert(w[1]);
        } else if (w[0] == u"facade" && w.size() == 2) {
            ok = true;
            table.facades.insert(w[1]);
        } else if (w[0] == u"crossing" && w.size() == 4 && w[2] == u"->") {
            ok = true;
            table.crossings.append({w[1], w[3]});
        }
        if (!ok) table.errors.append(QStringLiteral("line %1: %2").arg(n + 1).arg(line));
    }
    return table;
}

QString folderOf(const LayerTable& table, const QString& path)
{
    QString best;
    for (auto it = table.layers.cbegin(); it != table.layers.cend(); ++it) {
        // The longest key wins whatever the map's order: with chart and chart/view both listed,
        // chart/view/A.h belongs to chart/view.
        if (isUnder(path, it.key()) && it.key().size() > best.size()) best = it.key();
    }
    return best;
}

QString checkInclude(const LayerTable& table, const QString& file, const QString& line)
{
    const QRegularExpressionMatch m = kIncludeLine.match(line);
    if (!m.hasMatch()) return {};
    const QString included = QDir::cleanPath(m.captured(2).trimmed());
    const QString from = folderOf(table, file);
    // Tested before the kind of header, so a file outside the table is refused even for a system
    // include.
    if (from.isEmpty()) return QStringLiteral("%1 is in no folder of the layer table").arg(file);
    if (!included.contains(u'/')) {
        // Our headers are named from src/; a bare name is a system header or a generated file beside the source.
        return {};
    }
    if (included.startsWith(QStringLiteral(".."))) return QStringLiteral("names a header relative to the file, not from src/");
    const QString to = folderOf(table, included);
    if (to.isEmpty()) {
        // Our headers are named in quotes; in angle brackets a system or library header
        // (<QtCore/QString>, <boost/...>) unless its first folder is one of ours.
        if (m.captured(1) == u"\"") return QStringLiteral("%1 is in no folder of the layer table").arg(included);
        const QString top = included.section(u'/', 0, 0);
        for (auto it = table.layers.cbegin(); it != table.layers.cend(); ++it) {
            if (it.key().section(u'/', 0, 0) == top) return QStringLiteral("%1 is in no folder of the layer table").arg(included);
        }
        return {};
    }
    if (to == from) return {};
    // Must come before the composer, facade and crossing exceptions, since none of them applies to
    // a folder that stands alone. It may not include lower layers either.
    if (table.alone.contains(from)) return QStringLiteral("%1 includes nothing of ours outside itself").arg(from);
    if (table.composers.contains(from)) return {};
    const int fromLayer = table.layers.value(from);
    const int toLayer = table.layers.value(to);
    // Strictly lower: two different folders on the same layer still need a facade or a crossing to
    // include each other.
    if (toLayer < fromLayer) return {};
    if (table.facades.contains(included)) return {};
    for (const Crossing& c : table.crossings) {
        // The prefix is plain text, not a folder: model/LTPublicData also covers
        // model/LTPublicData_Account.cpp.
        if (file.startsWith(c.filePrefix) && (included == c.target || isUnder(included, c.target))) return {};
    }
    return QStringLiteral("%1 (layer %2) reaches up to %3 (layer %4); go through a facade or a notification")
        .arg(from).arg(fromLayer).arg(to).arg(toLayer);
}

QList<Violation> check(const LayerTable& table, const QList<Include>& includes)
{
    QList<Violation> found;
    for (const Include& inc : includes) {
        const QString reason = checkInclude(table, inc.file, inc.line);
        if (!reason.isEmpty()) found.append({inc.file, inc.line.trimmed(), reason});
    }
    return found;
}

QList<Include> readIncludes(const QString& srcRoot)
{
    QList<Include> includes;
    const QDir root(srcRoot);
    QDirIterator it(srcRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        // Gives paths such as ui/WQLabel.cpp, the form in which folderOf compares them with the
        // table.
        const QString file = root.relativeFilePath(path);
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine());
            if (kIncludeLine.match(line).hasMatch()) includes.append({file, line.trimmed()});
        }
    }
    return includes;
}

} // namespace IncludeDirection
