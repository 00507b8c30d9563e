#include "OrderFixture.h"

#include "order/components/MarketStopView.h"
#include "order/components/StepTextFiled.h"

#include "foundation/QtPrinters.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "support/TestSupport.h"
#include "ui/LTPushButton.h"
#include "ui/WQTextField.h"

namespace {

const char* kMarketStopViewEurusd = R"({"code":"EURUSD","sell":"1.2000","buy":"1.2000","pointStep":"0.0001","calculatePoint":1,
    "specs":[{"id":"7","minSl":"1","maxSl":"0","minSp":"1","maxSp":"500","yk":"2.4"}]})";

class EarlierStopEditor : public OrderTest {
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        pmo = productFromJson(kMarketStopViewEurusd);
        view.setIsSell(false);
        view.setPmo(pmo);
        view.setSpecsmo(pmo->firstSpecs());
    }
    void toggle(LTPushButton* box)
    {
        box->setChecked(!box->isChecked());
        view.imgTitleBtnAction(box);
    }
    MarketStopView view{QRectF(0, 0, 216, 27)};
    std::shared_ptr<ProductInfoMO> pmo;
};

} // namespace

TEST_F(EarlierStopEditor, OneSideOnShowsBothColumnsWithTheOtherDisabled)
{
    QList<long long> shown;
    view.showStopAction = [&](long long s) { shown << s; };
    toggle(view.stopLossBtn);
    EXPECT_EQ(view.height(), 114);
    EXPECT_FALSE(view.profit_pipstxf->isHidden());
    EXPECT_FALSE(view.profit_pipstxf->isEnable());
    EXPECT_TRUE(view.loss_pipstxf->isEnable());
    toggle(view.stopLossBtn);
    EXPECT_EQ(view.height(), 27);
    EXPECT_TRUE(view.loss_pipstxf->isHidden());
    EXPECT_EQ(shown, (QList<long long>{1, 0}));
}

TEST_F(EarlierStopEditor, AZeroMaximumIsARealMaximum)
{
    toggle(view.stopLossBtn);
    EXPECT_TRUE(view.isErrorStop());  // the minimum 1 already lies above the maximum 0
}

TEST_F(EarlierStopEditor, SteppingTheAmountAddsOnePointsValue)
{
    toggle(view.stopProfitBtn);
    view.tapField(view.profit_taketxf);
    view.profit_taketxf->txf->setText(QStringLiteral("+$12"));
    view.profit_taketxf->upDownValue(true);
    EXPECT_EQ(view.profit_pipstxf->txf->text(), "6");
    EXPECT_EQ(view.profit_taketxf->txf->text(), "+$14.4");
    EXPECT_EQ(view.stopProfit(), "6");
}

TEST_F(EarlierStopEditor, BackInRangeTheErrorGoes)
{
    toggle(view.stopProfitBtn);
    view.tapField(view.profit_pipstxf);
    view.profit_pipstxf->txf->setText(QStringLiteral("900"));
    emit view.profit_pipstxf->txf->textEdited(QStringLiteral("900"));
    EXPECT_TRUE(view.isErrorStop());
    view.profit_pipstxf->txf->setText(QStringLiteral("50"));
    emit view.profit_pipstxf->txf->textEdited(QStringLiteral("50"));
    EXPECT_FALSE(view.isErrorStop());
    EXPECT_EQ(view.profit_pricetxf->txf->text(), "1.2050");
}

TEST_F(EarlierStopEditor, ScreenshotsInBothThemes)
{
    QWidget host;
    MarketStopView shown(QRectF(0, 0, 216, 27), &host);
    shown.setIsSell(false);
    shown.setPmo(pmo);
    shown.setSpecsmo(pmo->firstSpecs());
    shown.stopProfitBtn->setChecked(true);
    shown.imgTitleBtnAction(shown.stopProfitBtn);
    shown.tapField(shown.profit_pricetxf);
    shown.profit_pipstxf->txf->setText(QStringLiteral("900"));
    shown.tapField(shown.profit_pipstxf);
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
        host.resize(216, shown.height());
        showOnThemeBackground(host);
        EXPECT_TRUE(shown.isErrorStop());
        EXPECT_FALSE(TestSupport::saveScreenshot(&host, day ? "order_earlier_stop_editor_day" : "order_earlier_stop_editor_night").isEmpty());
    }
}
