// The registration voucher record: built from a server dictionary, its expiry shown per language.
#include "foundation/WQLanguage.h"
#include "model/RegVoucherMo.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

class RegVoucher : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expiry is shown in local time, so the zone is pinned to UTC for the expected texts
        // to hold on any machine.
        m_savedTz = qgetenv("TZ");
        qputenv("TZ", "UTC");
        // Makes the C library read the changed TZ; setting the variable alone need not do so.
        tzset();
    }
    void TearDown() override
    {
        // A null array means TZ was not set at all, which differs from set but empty.
        if (m_savedTz.isNull()) qunsetenv("TZ");
        else qputenv("TZ", m_savedTz);
        tzset();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
    }
    QByteArray m_savedTz;
};

TEST_F(RegVoucher, ExpiryIsMillisecondsShownInTheLanguagesOrder)
{
    // 86400000 milliseconds are one day, so the expiry is 2 January 1970, 00:00: day first with a
    // slash in English and German, month first with a dash in Chinese.
    const auto mo = RegVoucherMo::objWithDict(QVariantMap{{"amount", "50"}, {"voucherId", "v-1"}, {"recentExpire", "86400000"},
                                                          {"count", 2}, {"recentExpireCount", 1}, {"isCheck", true}});
    ASSERT_TRUE(mo);
    EXPECT_EQ(mo->amount, "50");
    EXPECT_EQ(mo->count, 2);
    EXPECT_EQ(mo->recentExpireCount, 1);
    EXPECT_TRUE(mo->isCheck);
    struct Case {
        const char* language;
        const char* shown;
    } cases[] = {{"en-US", "02/01 00:00"}, {"de-DE", "02/01 00:00"}, {"zh-CN", "01-02 00:00"}, {"zh-TW", "01-02 00:00"}};
    for (const Case& c : cases) {
        WQLanguage::setLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(mo->newbieTimeStr(), QLatin1String(c.shown)) << c.language;
    }
}

} // namespace
