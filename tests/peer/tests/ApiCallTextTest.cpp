// A request parameter read as text: numbers come out in the digits the sender wrote, so a lot of 0.1
// sent as a JSON number reads "0.1" and passes the lot checks.
#include "support/CaseNames.h"
#include "ApiCall.h"
#include "PeerMarket.h"
#include "PeerTrading.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* json;   // the parameters as the request carried them
    const char* text;   // what "v" reads as
};

class ApiCallText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ApiCallText, ReadsANumberInTheDigitsItWasSentIn)
{
    ApiCall call;
    call.params = QJsonDocument::fromJson(GetParam().json).object();
    EXPECT_EQ(call.text(QStringLiteral("v")), QLatin1String(GetParam().text)) << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(Values, ApiCallText, ::testing::Values(
    TextCase{R"({"v": 0.1})", "0.1"},
    TextCase{R"({"v": 0.3})", "0.3"},
    TextCase{R"({"v": 0.07})", "0.07"},
    TextCase{R"({"v": 1.1})", "1.1"},
    TextCase{R"({"v": 12})", "12"},
    TextCase{R"({"v": 1700000000000})", "1700000000000"},
    TextCase{R"({"v": "0.10"})", "0.10"},
    TextCase{R"({"v": true})", "1"},
    TextCase{R"({})", ""}), TestSupport::CaseByFields());

// A market order of a tenth of a lot sent as a number, as the order panel sends it, is taken.
TEST(ApiCallText, ATenthOfALotSentAsANumberIsTaken)
{
    PeerMarket market;
    PeerTrading trading{market};
    trading.addUser(QStringLiteral("u"), QStringLiteral("t"));
    auto* account = trading.accountOf(QStringLiteral("u"));
    const auto* product = market.product(QStringLiteral("EURUSD"));
    ASSERT_TRUE(account && product);
    for (const char* json : {R"({"number": 0.1})", R"({"number": 0.3})", R"({"number": 1.1})"}) {
        ApiCall call;
        call.params = QJsonDocument::fromJson(json).object();
        const auto r = trading.open(*account, product->id, QStringLiteral("2"), call.text(QStringLiteral("number")), QString(),
                                    QString(), false, false, QStringLiteral("100"));
        EXPECT_TRUE(r.ok()) << json << ": " << r.error.toStdString();
    }
    EXPECT_EQ(account->positions.size(), 3);
}

} // namespace
