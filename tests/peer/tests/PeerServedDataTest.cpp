// What the broker serves by default reads like a broker's: one form of a product's change in per
// cent in list records and feed lines, trade messages whose wording and amounts agree, named tasks
// and sign-in buttons, and texts in the language a request names.
#include "PeerMarket.h"
#include "PeerMessages.h"
#include "PeerQuoteBook.h"
#include "PeerRewards.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

namespace {

// Checks the texts and figures the broker's market, messages and rewards classes serve by default,
// calling those classes directly with no broker running. The market test drives PeerMarket and a
// PeerQuoteBook built on it from one settable clock and reads a feed line's ninth comma-separated
// field, which comes out empty when the line is shorter. The parameterised tests ask for the same
// task list and trade messages in several languages. The remaining tests walk whole lists, so an
// entry added later is held to the same rules.
QString changeOfFeedLine(const QByteArray& line) { return QString::fromLatin1(line.split(',').value(8)); }

TEST(PeerServedData, ListRecordsAndFeedLinesSendTheSameChangeInPerCent)
{
    PeerMarket market;
    qint64 now = 1'765'000'000'000;
    // The clock captures now by reference, so advancing now in the loop header moves the market on
    // without another call. The record and the feed line of a product are both taken before the
    // next advance, at one and the same instant.
    market.setClock([&now] { return now; });
    PeerQuoteBook book(market);
    // The sign is optional but the two decimals and the per cent sign are not, so "0.5%", "+0.50%"
    // and an empty text are all refused.
    static const QRegularExpression percent(QStringLiteral(R"(^-?\d+\.\d\d%$)"));
    // Several moments of the day, so that rises and falls both come by.
    for (int step = 0; step < 6; ++step, now += 2'345'000) {
        for (const PeerMarket::Product& p : market.products()) {
            const QString listed = market.quotationRecord(p).value(u"mp").toString();
            // Asking by product code makes the book produce that product's next line.
            const QString fed = changeOfFeedLine(book.nextLine(p.code));
            EXPECT_TRUE(percent.match(listed).hasMatch()) << p.code.toStdString() << " " << listed.toStdString();
            EXPECT_EQ(fed, listed) << p.code.toStdString();
        }
    }
}

TEST(PeerServedData, ChangeInPerCentRoundsTowardsZero)
{
    struct Case { qint64 change, previousClose; const char* text; };
    // 13 of 10838 is 0.1199 per cent and gives 0.11, where rounding to nearest would give 0.12.
    // -175 of 108500 is -0.1613 and gives -0.16, where rounding down would give -0.17. -5 of
    // 108500 is -0.0046 and must lose its minus sign along with its digits. A previous close of 0
    // gives "0.00%" instead of a division by zero.
    const Case cases[] = {{13, 10838, "0.11%"}, {-175, 108500, "-0.16%"}, {-5, 108500, "0.00%"}, {0, 0, "0.00%"}, {250, 1000, "25.00%"}};
    for (const Case& c : cases)
        EXPECT_EQ(PeerMarket::changePercentText(c.change, c.previousClose), QLatin1String(c.text)) << c.change << "/" << c.previousClose;
}

TEST(PeerServedData, TradeMessagesSayHowEachPositionClosedWithTwoDecimalAmounts)
{
    PeerMessages messages(QStringLiteral("https://site.test/"), QStringLiteral("https://other.test/"));
    static const QRegularExpression amount(QStringLiteral(R"(^-?\d+\.\d\d$)"));
    const QJsonArray list = messages.list(QStringLiteral("trade"), QStringLiteral("en-US"));
    ASSERT_FALSE(list.isEmpty());
    for (const QJsonValue& v : list) {
        const QJsonObject m = v.toObject();
        const QString pl = m.value(u"profitLoss").toString();
        const QString content = m.value(u"content").toString();
        EXPECT_TRUE(amount.match(pl).hasMatch()) << pl.toStdString();
        // Both "0.00" and "-0.00" convert to a value equal to 0.0, so neither form gets through.
        EXPECT_NE(pl.toDouble(), 0.0) << "a closed trade of no result reads as a fault";
        // The sign of the amount decides which wording is expected: "-12.50" must come with the
        // stop loss, "12.50" with the take profit.
        EXPECT_TRUE(content.contains(pl.startsWith(u'-') ? u"by its stop loss at " : u"by its take profit at ")) << pl.toStdString() << ": " << content.toStdString();
        EXPECT_TRUE(content.contains(m.value(u"productCode").toString())) << content.toStdString();
        EXPECT_TRUE(content.contains(m.value(u"orderId").toString())) << content.toStdString();
    }
}

// firstTask is compared as a whole, lossMessageStart only as the beginning of the message, so a
// row may stop before wording it does not want to pin down.
struct LanguageCase { const char* language; const char* firstTask; const char* lossMessageStart; };

class PeerServedTexts : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(PeerServedTexts, TasksAndMessagesComeInTheRequestsLanguage)
{
    const LanguageCase& c = GetParam();
    // The language is the only thing that varies between rows; the tab stays "0", whose first task
    // is the one the rows name.
    const QJsonArray rows = PeerRewards::defaultList(QStringLiteral("0"), QLatin1String(c.language)).value(u"infoList").toArray();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().toObject().value(u"taskName").toString(), QString::fromUtf8(c.firstTask));

    PeerMessages messages(QStringLiteral("https://site.test/"), QStringLiteral("https://other.test/"));
    const QJsonObject loss = messages.list(QStringLiteral("trade"), QLatin1String(c.language)).first().toObject();
    // The expected text is that of a loss, so the first trade message has to be one. With a gain
    // in first place, or no message, the test stops here instead of comparing unrelated wording.
    ASSERT_TRUE(loss.value(u"profitLoss").toString().startsWith(u'-'));
    EXPECT_TRUE(loss.value(u"content").toString().startsWith(QString::fromUtf8(c.lossMessageStart))) << loss.value(u"content").toString().toStdString();
}

// The last two rows hold the fallback: a request that names no language, or one that is not known,
// gets the English texts.
INSTANTIATE_TEST_SUITE_P(Languages, PeerServedTexts, ::testing::Values(
    LanguageCase{"en-US", "Complete your profile", "Your EURUSD position 880000 was closed by its stop loss at 1.08095."},
    LanguageCase{"de-DE", "Profil vervollständigen", "Ihre EURUSD-Position 880000 wurde durch ihren Stop-Loss zu 1.08095"},
    LanguageCase{"fr-FR", "Complétez votre profil", "Votre position EURUSD 880000"},
    LanguageCase{"zh-CN", "完善个人资料", "您的EURUSD持仓880000已触发止损，成交价1.08095"},
    LanguageCase{"zh-TW", "完善個人資料", "您的EURUSD持倉880000已觸發止損，成交價1.08095"},
    LanguageCase{"vi-VN", "Hoàn thiện hồ sơ", "Vị thế EURUSD 880000"},
    LanguageCase{"", "Complete your profile", "Your EURUSD position"},
    LanguageCase{"xx-YY", "Complete your profile", "Your EURUSD position"}));

TEST(PeerServedData, TaskTabsNameEveryTaskOnceAndNoneByNumber)
{
    // Matches placeholder names such as "Task 3" or "Step 12" as a whole, so a real name that
    // merely contains a number is allowed.
    static const QRegularExpression numbered(QStringLiteral(R"(^(Task|Step) \d+$)"));
    for (const QJsonValue& tab : PeerRewards::defaultTabs(QStringLiteral("en-US"))) {
        const QString value = tab.toObject().value(u"tabValue").toString();
        // A new set for each tab: a name must be unique within its tab, while two tabs may share
        // one.
        QSet<QString> names;
        int count = 0;
        for (const QJsonValue& row : PeerRewards::defaultList(value, QStringLiteral("en-US")).value(u"infoList").toArray()) {
            const QString name = row.toObject().value(u"taskName").toString();
            EXPECT_FALSE(name.isEmpty() || numbered.match(name).hasMatch()) << "tab " << value.toStdString() << ": " << name.toStdString();
            names.insert(name);
            ++count;
            // The steps of a combined task need real names too, but they are not put in the set,
            // so a step may carry the same name as a task.
            for (const QJsonValue& step : row.toObject().value(u"combinationList").toArray()) {
                const QString stepName = step.toObject().value(u"taskName").toString();
                EXPECT_FALSE(stepName.isEmpty() || numbered.match(stepName).hasMatch()) << stepName.toStdString();
            }
        }
        // A set drops repeats: three rows with two different names give a size of 2 against a
        // count of 3.
        EXPECT_EQ(names.size(), count) << "tab " << value.toStdString() << " repeats a task name";
    }
}

TEST(PeerServedData, SignInOffersNamedButtonsAndAMoneyRewardByDefault)
{
    PeerRewards rewards;
    // The number of buttons is a setting of the rewards object and has to be set before signResult
    // is asked.
    rewards.buttons = 3;
    for (const char* language : {"en-US", "de-DE", "zh-CN"}) {
        const QJsonArray buttons = rewards.signResult(QLatin1String(language)).value(u"buttonList").toArray();
        ASSERT_EQ(buttons.size(), 3);
        QSet<QString> texts;
        for (const QJsonValue& b : buttons) {
            const QString text = b.toObject().value(u"buttonText").toString();
            EXPECT_FALSE(text.isEmpty() || text.startsWith(u"Follow-up")) << language << ": " << text.toStdString();
            texts.insert(text);
        }
        // Three buttons must leave three texts in the set, so two buttons with the same label
        // fail.
        EXPECT_EQ(texts.size(), 3) << language;
    }
    EXPECT_EQ(rewards.unReceiveCredit().value(u"signRewradType").toInt(), 0) << "no \"$?\" badge unless a test asks for one";
}

} // namespace
