// The request parameters' JSON writer against Qt's own JSON document, byte for byte.
#include "net/LTJsonWriter.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QUrl>
#include <QVariantHash>

#include <limits>

namespace {

QByteArray qtJson(const QVariant& v) { return QJsonDocument::fromVariant(v).toJson(QJsonDocument::Indented); }

TEST(JsonWriter, WritesWhatQtWrites)
{
    const QVariant cases[] = {
        QVariantMap{},
        QVariantList{},
        QVariantMap{{"device", 4}, {"sourceId", 10}, {"language", "en-US"}, {"timeZoneOffset", -18000}, {"uuid", "u-1"}},
        QVariantMap{{"a", QVariantList{}}, {"b", QVariantMap{}}, {"c", QVariantList{1, 2.5, QVariant(), true, false}}},
        QVariantMap{{"text", QString::fromUtf8("x\n\"\\/\x01\x1f\x7f é € \u2028 中文 \t\r\b\f")}},
        QVariantMap{{"d", QVariantMap{{"k", 1e21}, {"big", 1e20}, {"n", qint64(1) << 60}, {"z", 0.1}, {"neg", -0.0},
                                       {"f", 1.0f / 3}, {"tiny", 1e-7}, {"minus", -1083.25}}}},
        QVariantMap{{"u", QVariant::fromValue(std::numeric_limits<quint64>::max())}, {"i", QVariant::fromValue(uint(7))},
                    {"l", QVariant::fromValue(std::numeric_limits<qint64>::min())}},
        QVariantMap{{"inf", std::numeric_limits<double>::infinity()}, {"nan", std::nan("")}, {"nul", QVariant::fromValue(nullptr)}},
        QVariantMap{{"sl", QStringList{"p", "q\"r"}}, {"bytes", QByteArray("by\xc3\xa9")}},
        QVariantMap{{"when", QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC)}, {"url", QUrl("https://a.b/c?d=e")}},
        QVariantMap{{"nested", QVariantList{QVariantMap{{"rows", QVariantList{QVariantList{1, 2}, QVariantMap{{"x", "y"}}}}}}}},
        QVariant(QVariantHash{{"zeta", 1}, {"alpha", "2"}, {"mid", QVariantList{3}}}),
        QVariant(QStringList{"only", "texts"}),
    };
    for (const QVariant& c : cases) EXPECT_EQ(LTJsonWriter::indented(c), qtJson(c)) << qtJson(c).toStdString();
}

TEST(JsonWriter, LargeParametersWriteWhatQtWrites)
{
    // Many rows and long texts, so the output grows many times over, with escapes and UTF-8 at
    // every position relative to the growth.
    QVariantList rows;
    for (int i = 0; i < 3000; ++i)
        rows.append(QVariantMap{{"code", "EURUSD"}, {"bid", QStringLiteral("1.%1").arg(8000 + i)}, {"time", 1700000000000LL + i},
                                {"note", QString(i % 97, u'x') + (i % 3 ? QStringLiteral("\"\n") : QString::fromUtf8("é中"))}});
    const QVariantMap params{{"list", rows}, {"long", QString(70000, u'a') + u'\t' + QString::fromUtf8("€")}};
    EXPECT_EQ(LTJsonWriter::indented(params), qtJson(params));
}

TEST(JsonWriter, OnlyDictionariesAndArrays)
{
    for (const QVariant& v : {QVariant(), QVariant(5), QVariant(QStringLiteral("x")), QVariant(true)})
        EXPECT_TRUE(LTJsonWriter::indented(v).isEmpty());
}

} // namespace
