/*
 * Couples a chart header and a chart that do not know each other: the constructor installs
 * callbacks on both, and each forwards to the other side. Products arrive by three notifications
 * and reach both children through showProduct. A resize recuts the rounded outline and splits the
 * area between them.
 */
#include "chart/view/LTChartBox.h"

#include "chart/view/LTChartHead.h"
#include "chart/view/LTChartView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QBitmap>
#include <QPainter>

LTChartBox::LTChartBox(QWidget* parent) : LTChartBaseView(parent)
{
    setObjectName(QStringLiteral("LTChartBox"));
    m_chartHead = new LTChartHead(this);
    // Runs before the callbacks below exist, so the header stores and shows its period and pane
    // count without calling into m_cv, which is still null here.
    m_chartHead->setChartStyle(0);
    // These lambdas read m_cv when they are called, so they can be set before the chart is
    // created.
    m_chartHead->changeChartTimeInd = [this](int n) { m_cv->changeTimeIndicator(n); };
    m_chartHead->changeChartNum = [this](int n) { m_cv->changeNumberType(n); };
    m_chartHead->zoomBlock = [this](bool in) { m_cv->zoomAction(in); };
    m_chartHead->drawLineWindowShow = [this] { m_cv->configStockDraw(); };
    m_chartHead->showLineMenuBlock = [this](uint, QPointF p) { m_cv->showLineMenuAction_Normal(p.x(), p.y()); };

    m_cv = LTChartView::chartView_Normal(this);
    // A choice made in the chart makes a round trip: changeChartNumType stores it and then fires
    // changeChartNum, which calls changeNumberType on the chart. The period below travels the same
    // way.
    m_cv->rmMenuBlock_changeChartNum = [this](int n) { m_chartHead->changeChartNumType(n); };
    m_cv->rmMenuBlock_changeTimeInd = [this](int n) { m_chartHead->changeTimeInd(n); };
    m_cv->showHeadPriceBlock = [this](bool show) { m_chartHead->setShowPrice(show); };
    m_cv->hideSellBuy();

    auto& nc = NotificationCenter::defaultCenter();
    // Shows the product without writing selProductMO, unlike the two observers below.
    nc.addObserver(this, NFCK_ChangeProductMO, [this](const Notification& n) { showProduct(productOf(n.object)); });
    nc.addObserver(this, NFCK_ChangeOrder_SelCode, [this](const Notification& n) {
        const auto product = productOf(n.object);
        if (!product) return;  // a code that names no product changes nothing
        // The shared selection changes first, so code reached from showProduct that reads it finds
        // the new product.
        LTPublicData::sharedData().selProductMO = product;
        showProduct(product);
    });
    nc.addObserver(this, NFCK_FirstLoadingProducts, [this](const Notification& n) {
        const auto product = productOf(n.object);
        if (!product) return;
        LTPublicData::sharedData().selProductMO = product;
        showProduct(product);
    });
}

std::shared_ptr<QuotationMO> LTChartBox::productOf(const QVariant& object)
{
    // Most senders post the product record itself; a few post its code.
    if (auto q = object.value<std::shared_ptr<QuotationMO>>()) return q;
    const QString code = object.toString();
    if (code.isEmpty()) return nullptr;
    return LTPublicData::sharedData().productFromCode(code);
}

void LTChartBox::showProduct(const std::shared_ptr<QuotationMO>& mo)
{
    // A null product leaves the current one on show in both children.
    if (!mo) return;
    m_selMo = mo;
    m_chartHead->changeMO(mo);
    m_cv->configMO(mo);
}

void LTChartBox::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
}

void LTChartBox::resizeEvent(QResizeEvent*)
{
    const double W = width(), H = height();
    // The rounded corners as a clip of the whole box, header and chart included: no effect pass
    // over the live chart.
    QBitmap mask(size());
    // color0 lies outside the widget's shape and color1 inside; the mask has one bit per pixel, so
    // smoothing is off.
    mask.fill(Qt::color0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::color1);
    p.drawRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    p.end();
    setMask(mask);
    m_chartHead->configFrame(QRectF(0, 0, W, LTChartHead::kHeight));
    // A box 50 high under a 64-point header gives the chart height 0, not -14.
    m_cv->configFrame(QRectF(0, LTChartHead::kHeight, W, std::max(0.0, H - LTChartHead::kHeight)));
}

void LTChartBox::setShowing(bool showing)
{
    m_showing = showing;
    m_cv->setShowing(showing);
}

void LTChartBox::changeThemeColor()
{
    // While recolouring, the header also sends its stored period to the chart again through
    // changeChartTimeInd.
    m_chartHead->changeThemeColor();
    m_cv->changeThemeColor();
    update();
}

void LTChartBox::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), DayNightThemeManager::sharedData().White_MainBG()); }
