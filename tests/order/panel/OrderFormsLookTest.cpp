// The four order forms as a person sees them, in both themes, for a product that can be dealt and
// for one that cannot: the confirm button follows dealability, the form is as tall as its last
// row, and a screenshot of each is saved to be looked at.
#include "support/Hub.h"
#include "support/TestSupport.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "order/panel/LimitOrderNewView.h"
#include "order/panel/LimitOrderView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/MarketOrderView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QApplication>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>

#include <functional>
#include <memory>

namespace {


const char* kProduct = R"({"code":"EURUSD","name":"EURUSD","sell":"1.08750","buy":"1.08765","pointStep":"0.00001",
    "calculatePoint":10,"entrustOffset":"15","entrustMinOffset":"15","lever":"100","buyRate":"62",
    "specs":[{"id":"501","weight":"1000","yk":"0.1","minNumber":"0.01","maxNumber":"50","price":"50","sxf":"5","sxfDiscount":"0.5"},
             {"id":"502","weight":"1000","yk":"0.2","minNumber":"0.01","maxNumber":"50","price":"100","sxf":"5"}]})";

struct Form {
    const char* name;
    bool newMode;
    std::function<std::unique_ptr<LTBaseView>()> make;
    std::function<LTPushButton*(LTBaseView*)> sure;
    std::function<QWidget*(LTBaseView*)> bottom;
};

template <class V>
Form form(const char* name, bool newMode)
{
    return Form{name, newMode, [] { return std::make_unique<V>(QRectF(0, 0, 240, 594)); },
                [](LTBaseView* v) { return static_cast<V*>(v)->sureBtn; },
                [](LTBaseView* v) { return static_cast<V*>(v)->pv_bottom; }};
}

struct LookCase {
    Form form;
    bool dealable;
};

class OrderFormsLook : public ::testing::TestWithParam<LookCase> {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        m_wasDay = DayNightThemeManager::sharedData().isDay();
        auto sel = std::make_shared<QuotationMO>();
        sel->code = QStringLiteral("EURUSD");
        sel->name = QStringLiteral("EURUSD");
        sel->tradeFlag = GetParam().dealable ? 1 : 0;
        sel->sell = QStringLiteral("1.08750");
        sel->buy = QStringLiteral("1.08765");
        hub().selProductMO = sel;
        hub().pmoCache.insert(QStringLiteral("EURUSD"),
                              ProductInfoMO::objWithDict(QJsonDocument::fromJson(kProduct).toVariant().toMap()));
        auto info = std::make_shared<AccountInfoMO>();
        info->freeMargin = QStringLiteral("120");
        info->balance = QStringLiteral("120");
        info->canPubCopy = true;
        info->aCopyLimit = QStringLiteral("0");
        hub().accountInfo = info;
        hub().isNewTradeMode = GetParam().form.newMode;
    }
    void TearDown() override
    {
        setDay(m_wasDay);
        hub().pmoCache.clear();
        hub().accountInfo.reset();
        hub().selProductMO.reset();
        hub().isNewTradeMode = false;
    }
    static void setDay(bool day)
    {
        DayNightThemeManager::sharedData().setIsDay(day);
        NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
    }
    bool m_wasDay = false;
};

TEST_P(OrderFormsLook, ConfirmFollowsDealabilityAndTheFormEndsAtItsLastRow)
{
    const LookCase& c = GetParam();
    const auto view = c.form.make();
    view->show();
    TestSupport::spin(30);
    // No text caret in the pictures: its blink would make two runs differ.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    // The new market form counts every product as dealable in the new trade mode; the limit forms
    // follow the product's flag in both modes.
    const bool canPress = c.dealable || QLatin1String(c.form.name) == QLatin1String("market-new");
    EXPECT_EQ(c.form.sure(view.get())->isEnabled(), canPress);
    EXPECT_EQ(view->height(), c.form.bottom(view.get())->geometry().bottom() + 1);
    for (bool day : {true, false}) {
        setDay(day);
        TestSupport::spin(30);
        const QString name = QStringLiteral("orderform-%1-%2-%3")
                                 .arg(QString::fromLatin1(c.form.name), c.dealable ? "deal" : "nodeal", day ? "day" : "night");
        EXPECT_FALSE(TestSupport::saveScreenshot(view.get(), name).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, OrderFormsLook, ::testing::Values(
    LookCase{form<MarketOrderView>("market-old", false), true}, LookCase{form<MarketOrderView>("market-old", false), false},
    LookCase{form<LimitOrderView>("limit-old", false), true}, LookCase{form<LimitOrderView>("limit-old", false), false},
    LookCase{form<MarketOrderNewView>("market-new", true), true}, LookCase{form<MarketOrderNewView>("market-new", true), false},
    LookCase{form<LimitOrderNewView>("limit-new", true), true}, LookCase{form<LimitOrderNewView>("limit-new", true), false}),
    [](const auto& info) { return QString::fromLatin1(info.param.form.name).replace('-', '_').toStdString() + (info.param.dealable ? "_deal" : "_nodeal"); });

// The share-of-traders line under the side buttons, in every language the client ships: its text
// stays inside its label, so a row of background is left between it and the buttons above and the
// lot row below.
class OrderFormsShareLine : public OrderFormsLook {};

TEST_P(OrderFormsShareLine, StaysClearOfTheSideButtonsInEveryLanguage)
{
    const char* const codes[] = {"en-US", "zh-CN", "zh-TW", "pt-PT", "it-IT", "es-ES", "de-DE", "fr-FR", "vi-VN"};
    QImage sheet(240, 60 * int(std::size(codes)), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    int row = 0;
    for (const char* code : codes) {
        WQLanguage::setLanguage(QLatin1String(code));
        const auto view = GetParam().form.make();
        view->show();
        TestSupport::spin(30);
        auto* line = view->findChild<WQLabel*>(QStringLiteral("rateLab"));
        ASSERT_NE(line, nullptr);
        const QRect r = line->geometry();
        const QImage shot = view->grab().toImage();
        // Row r.top() - 1 is the buttons' last row; the label's first and last rows must be as
        // empty as the margin left of the label.
        for (const int y : {r.top(), r.bottom()}) {
            const QRgb empty = shot.pixel(2, y);
            int ink = 0;
            for (int x = r.left(); x <= r.right(); ++x) ink += shot.pixel(x, y) != empty;
            EXPECT_EQ(ink, 0) << code << " \"" << line->attributedStringValue()->string().toStdString() << "\" at "
                              << line->font().pixelSize() << " px touches row " << y;
        }
        QPainter(&sheet).drawImage(QPoint(0, 60 * row++), shot.copy(0, r.top() - 30, 240, 60));
    }
    sheet.save(QStringLiteral("/tmp/qv-share-line-%1.png").arg(QLatin1String(GetParam().form.name)));
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

INSTANTIATE_TEST_SUITE_P(NewForms, OrderFormsShareLine, ::testing::Values(
    LookCase{form<MarketOrderNewView>("market-new", true), true}, LookCase{form<LimitOrderNewView>("limit-new", true), true}),
    [](const auto& info) { return QString::fromLatin1(info.param.form.name).replace('-', '_').toStdString(); });

} // namespace
