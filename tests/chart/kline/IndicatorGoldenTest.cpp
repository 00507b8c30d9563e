// The full pass against values computed independently by golden/make_golden.py.
#include "KLineTestUtil.h"

#include "chart/kline/LTStockMO.h"
#include "platform/DefaultsStore.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace {

struct Fixture {
    QStringList columns;
    QList<QStringList> rows;
};

// Reads a fixture and stores its settings (under the bare keys: nobody is logged in).
Fixture loadFixture(const QString& name)
{
    // A file that can't be opened gives a Fixture with no rows, which the row count assertion of
    // the first test reports.
    Fixture f;
    QFile file(TestSupport::sourcePath("tests/chart/kline/golden/" + name));
    if (!file.open(QIODevice::ReadOnly)) return f;
    QTextStream in(&file);
    // The first line holds one marker character and then space-separated key=value pairs. They go
    // into the shared store before the bars are built, because the tests pass no periods to
    // objsWithList.
    const QString settings = in.readLine().mid(1).trimmed();
    for (const QString& pair : settings.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList kv = pair.split(u'=');
        DefaultsStore::shared().setValue(kv.at(0), kv.at(1));
    }
    f.columns = in.readLine().split(u',');
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.isEmpty()) f.rows.append(line.split(u','));
    }
    return f;
}

// Looks a column up by name through doubleFields(). SAR_Lasttrend is a flag outside that list of
// doubles, so it is compared as 1 or 0. An unknown column records a failure, since the returned 0
// could match an expected 0.
double fieldValue(const LTStockMO& bar, const QString& name)
{
    if (name == u"SAR_Lasttrend") return bar.SAR_Lasttrend ? 1 : 0;
    for (const auto& [fieldName, member] : LTStockValues::doubleFields())
        if (name == QLatin1String(fieldName)) return bar.*member;
    ADD_FAILURE() << "no field " << name.toStdString();
    return 0;
}

class Golden : public ::testing::TestWithParam<const char*> {};

TEST_P(Golden, FullPassMatchesIndependentValuesOfEveryLine)
{
    const Fixture f = loadFixture(QString::fromLatin1(GetParam()));
    ASSERT_GT(f.rows.size(), 200);
    QVariantList raw;
    for (const QStringList& r : f.rows)
        raw.append(KLineTest::rawBar(r[0].toLongLong(), r[1].toLongLong(), r[2], r[3], r[4], r[5]));

    LTStockMOList bars = LTStockMO::objsWithList(raw);
    ASSERT_EQ(bars.size(), size_t(f.rows.size()));

    int mismatches = 0;
    for (int i = 0; i < f.rows.size(); ++i) {
        // Columns 0 to 5 are the input given to rawBar, so the comparison starts at 6.
        for (int col = 6; col < f.columns.size(); ++col) {
            const double expected = f.rows[i][col].toDouble();
            const double actual = fieldValue(*bars[size_t(i)], f.columns[col]);
            // The count goes up just for values that differ, as && stops early on a match. The
            // first 20 are printed in detail and the rest still reach the total checked below.
            if (!KLineTest::close(actual, expected) && ++mismatches <= 20)
                ADD_FAILURE() << "bar " << i << " " << f.columns[col].toStdString() << ": engine "
                              << KLineTest::fmt(actual).toStdString() << ", expected "
                              << KLineTest::fmt(expected).toStdString();
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_P(Golden, SecondPassOverItsOwnOutputChangesNothing)
{
    const Fixture f = loadFixture(QString::fromLatin1(GetParam()));
    QVariantList raw;
    for (const QStringList& r : f.rows)
        raw.append(KLineTest::rawBar(r[0].toLongLong(), r[1].toLongLong(), r[2], r[3], r[4], r[5]));
    LTStockMOList bars = LTStockMO::objsWithList(raw);
    // Copies of the bars, not of the pointers: the second pass writes into the same objects, and
    // copied pointers would compare each bar with itself.
    std::vector<LTStockMO> first;
    for (const auto& b : bars) first.push_back(*b);

    LTStockMO::updateIndicatorsWithList(bars);
    for (size_t i = 0; i < bars.size(); ++i) {
        for (const auto& [name, member] : LTStockValues::doubleFields())
            ASSERT_EQ((*bars[i]).*member, first[i].*member) << "bar " << i << " " << name;
        ASSERT_EQ(bars[i]->SAR_Lasttrend, first[i].SAR_Lasttrend) << "bar " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Golden, ::testing::Values("fx_default.csv", "crypto_custom.csv"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('.')); });

} // namespace
