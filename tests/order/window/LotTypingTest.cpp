// The lot rows of the new trade mode's forms, in the order panel and in the order window: every
// typed change of the lot is the product's last lot at once, a value the row brings back into its
// bounds too, so a later rebuild of the lot list does not bring back an older one.
#include "support/Hub.h"
#include "support/TestSupport.h"

#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/panel/LimitOrderNewView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/window/CopyLimitOrderNewView.h"
#include "order/window/CopyMarketOrderNewView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/WQTextField.h"

#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {


const char* kEurusd = R"({"code":"EURUSD","name":"EURUSD","sell":"1.08750","buy":"1.08765","pointStep":"0.00001",
    "calculatePoint":10,"entrustOffset":"15","entrustMinOffset":"15","lever":"100",
    "levers":[{"lever":"50"},{"lever":"100","choosed":true},{"lever":"200"}],
    "specs":[{"id":"501","weight":"1000","yk":"0.1","minNumber":"0.01","maxNumber":"50","price":"50","sxf":"5"}]})";

std::shared_ptr<ProductInfoMO> eurusd()
{
    return ProductInfoMO::objWithDict(QJsonDocument::fromJson(kEurusd).toVariant().toMap());
}

// A form with its lot row and the lot it would order.
struct Form {
    std::unique_ptr<QWidget> widget;
    LotLevelView* lotView = nullptr;
    LotLevelView* levelView = nullptr;
    std::function<double()> lot;
};

template <class F>
Form formOf(std::unique_ptr<F> f, bool feed)
{
    Form out;
    if (feed) f->setPmo(hub().pmoCache.value(QStringLiteral("EURUSD")));
    out.lotView = f->lotView;
    out.levelView = f->levelView;
    F* raw = f.get();
    out.lot = [raw] { return raw->lot(); };
    out.widget = std::move(f);
    return out;
}

struct FormCase {
    const char* name;
    std::function<Form()> make;
};
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class TypedLot : public ::testing::TestWithParam<FormCase> {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        hub().isNewTradeMode = true;
        auto sel = std::make_shared<QuotationMO>();
        sel->code = sel->name = QStringLiteral("EURUSD");
        sel->tradeFlag = 1;
        hub().selProductMO = sel;
        hub().pmoCache.insert(QStringLiteral("EURUSD"), eurusd());
    }
    void TearDown() override
    {
        hub().pmoCache.clear();
        hub().isNewTradeMode = false;
    }
    static QString last() { return hub().lastLotWithCode(QStringLiteral("EURUSD")); }
};

} // namespace

TEST_P(TypedLot, EachTypedChangeAndABoundBecomeTheLastLot)
{
    Form form = GetParam().make();
    ASSERT_NE(form.lotView, nullptr);
    ASSERT_DOUBLE_EQ(form.lotView->maxValue, 50);
    WQTextField* field = form.lotView->details_leftLab;
    QStringList told;
    QObject watcher;
    NotificationCenter::defaultCenter().addObserver(&watcher, NFCK_ChangedLots, [&](const Notification&) { told << last(); });

    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("0.5"));
    // Still typing: the lot is taken and kept already.
    EXPECT_EQ(last(), "0.5") << GetParam().name;
    EXPECT_DOUBLE_EQ(form.lot(), 0.5) << GetParam().name;

    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("80"));
    EXPECT_EQ(last(), "80") << GetParam().name;
    // The end of editing brings it down to the largest lot.
    form.lotView->controlTextDidEndEditing();
    EXPECT_EQ(field->text(), "50") << GetParam().name;
    EXPECT_EQ(last(), "50") << GetParam().name;
    EXPECT_DOUBLE_EQ(form.lot(), 50) << GetParam().name;
    ASSERT_FALSE(told.isEmpty()) << GetParam().name;
    EXPECT_EQ(told.last(), "50") << GetParam().name;

    // A language change builds the lot list again from the last lot.
    NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
    EXPECT_DOUBLE_EQ(form.lot(), 50) << GetParam().name;
}
INSTANTIATE_TEST_SUITE_P(Forms, TypedLot, ::testing::Values(
    FormCase{"panel_market", [] { return formOf(std::make_unique<MarketOrderNewView>(QRectF(0, 0, 240, 594)), false); }},
    FormCase{"panel_limit", [] { return formOf(std::make_unique<LimitOrderNewView>(QRectF(0, 0, 240, 594)), false); }},
    FormCase{"window_market", [] { return formOf(std::make_unique<CopyMarketOrderNewView>(QRectF(0, 0, 300, 700)), true); }},
    FormCase{"window_limit", [] { return formOf(std::make_unique<CopyLimitOrderNewView>(QRectF(0, 0, 300, 700)), true); }}),
    [](const ::testing::TestParamInfo<FormCase>& i) { return std::string(i.param.name); });

TEST_F(TypedLot, ThePanelsMarketFormTellsWhenItsLeverageListOpens)
{
    MarketOrderNewView form(QRectF(0, 0, 240, 594));
    ASSERT_GE(form.levelView->list().size(), 2);
    TrackManager::clearTrackedEvents();
    form.levelView->moreAction();
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{"2_12_3"});
}
