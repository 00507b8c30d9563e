#pragma once
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

// A date pattern in the Unicode form ("yyyy-MM-dd HH:mm:ss", "dd/MM HH:mm", "EEE", "a") and the
// time zone it shows and reads dates in, with the user's locale for names. Cheap to make.
class LTDateFormatter final {
public:
    // A fixed zone; without one, the local zone at the moment of each use.
    LTDateFormatter(const QString& pattern, const std::optional<QTimeZone>& zone);

    QString dateFormat() const { return m_pattern; }
    // The fixed zone, or nothing for the local zone.
    std::optional<QTimeZone> timeZone() const { return m_zone; }

    QString stringFromDate(const QDateTime& date) const;
    // The date the whole text denotes; an invalid date when the text does not fit the pattern.
    QDateTime dateFromString(const QString& text) const;

    // The Unicode pattern in Qt's date-format syntax.
    static QString qtFormat(const QString& unicodePattern);

private:
    QString m_pattern;
    QString m_qtFormat;
    std::optional<QTimeZone> m_zone;
};
