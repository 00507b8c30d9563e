/*
 * Shows a product's name, date and day prices beside a compare pane and lets the user pick another
 * product. configMO sets the product and asks for its day bars; the reply goes through
 * configCharts, which fills the four prices and keeps a copy of the newest bar, and configStockMO
 * then moves that copy with live ticks. The product chooser is made on first use over the whole
 * column, and a pick updates this view before the owner is told.
 */
#include "chart/windows/LTChartVSLeftView.h"
#include "foundation/Shorthands.h"

#include "chart/kline/LTStockManager.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "products/ChooseCodeView1.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {
// The order is open, high, low, close, the same as the values in configCharts; the two arrays
// share the row index.
const char* const kTipKeys[] = {"LSK_2_12", "LSK_2_16", "LSK_2_17", "LSK_2_13"};
// The price column ends at 117 + 75 = 192, the same right edge as the content at 12 + 180.
constexpr double kMar = 12, kContentW = 180, kTipW = 93, kTipH = 17, kPriceX = 117, kPriceW = 75;
// The chooser's parts above and below its rows: the search field, the favourites' heading and the
// list's bottom margin; and the height of one product row.
constexpr double kChooserTop = 32, kChooserFixedH = 30 + 30 + 6, kChooserRowH = 54;
} // namespace

LTChartVSLeftView::LTChartVSLeftView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_menuBtn = new LTPushButton(this);
    m_menuBtn->setImagePosition(LTPushButton::ImageRight);
    m_menuBtn->setFont(NSFont_LT::lt_autoFont(16));
    m_menuBtn->setTarget(this);
    m_menuBtn->setAction([this](QWidget*) { showMenu(); });
    NSView_SaveImg::setFrame(m_menuBtn, QRectF(kMar, 6, kContentW, 24));
    m_descLab = new WQLabel(QRectF(kMar, 36, kContentW, 14), this);
    m_descLab->setFont(NSFont_LT::lt_autoFont(14));
    m_timeLab = new WQLabel(QRectF(kMar, 56, kContentW, 14), this);
    m_timeLab->setFont(NSFont_LT::lt_autoFont(14));
    for (int i = 0; i < 4; ++i) {
        m_tips[i] = new WQLabel(QRectF(kMar, 0, kTipW, kTipH), this);
        m_tips[i]->setFont(NSFont_LT::lt_autoFont(14));
        m_tips[i]->minH = kTipH;
        m_labs[i] = new WQLabel(QRectF(kPriceX, 0, kPriceW, kTipH), this);
        m_labs[i]->setFont(NSFont_LT::lt_autoFont(14));
        m_labs[i]->minH = kTipH;
        m_labs[i]->adjustsFontSizeToFitWidth = true;
        m_labs[i]->setMaxFS(14);
        m_labs[i]->setTextAlignment(kTextAlignRight);
        m_labs[i]->setText(QStringLiteral("--"));
    }
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChangeBuySellLine, [this](const Notification&) { reqKLineCharts(); });
    // The feed may post its reconnection on its own thread: handled on the main thread.
    nc.addObserver(this, NFCK_SocketConnectSuccess, [this](const Notification&) {
        // Queued with this view as context, so Qt drops the call if the view is destroyed before
        // it runs.
        QMetaObject::invokeMethod(this, [this] { reqKLineCharts(); }, Qt::QueuedConnection);
    });
    nc.addObserver(this, NFCK_UpdateFullName, [this](const Notification&) {
        // Going through configMO renews the name and its layout, and also asks for the day bars
        // again.
        if (!mo) return;
        // A product no longer in the list keeps the pane's product: the chart and bar show it still.
        if (auto fresh = LTPublicData::sharedData().productFromCode(mo->code)) configMO(fresh);
    });
    configMO(nullptr);
    changeLanguage();
    changeThemeColor();
}

void LTChartVSLeftView::configMO(const std::shared_ptr<QuotationMO>& product)
{
    mo = product;
    if (product) {
        m_descLab->setText(product->webName);
        // Runs after the text is set, because it measures that text to place everything below it.
        configFrame_Desc();
        m_menuBtn->setTitle(product->code);
        reqKLineCharts();
    } else {
        m_descLab->setText(lsk("LSK_2_139"));
        configFrame_Desc();
        m_timeLab->setText(LTStockMO::today_ymd());
    }
}

void LTChartVSLeftView::configFrame_Desc()
{
    const QFontMetricsF fm(m_descLab->font());
    // The rectangle is far taller than needed, so only the width limits the text and the result is
    // its full wrapped height.
    const double textH = fm.boundingRect(QRectF(0, 0, kContentW, 1e5), Qt::TextWordWrap, m_descLab->text()).height();
    NSView_SaveImg::setFrame(m_descLab, QRectF(kMar, 36, kContentW, std::max(14.0, textH + 6)));
    // QRect's bottom is one less than top plus height, hence the 1. A text 34 high gives a label
    // of 40 from 36 to 76, the time at 82 and the price rows at 102, 119, 136 and 153.
    const double timeY = m_descLab->geometry().bottom() + 1 + 6;
    NSView_SaveImg::setFrame(m_timeLab, QRectF(kMar, timeY, kContentW, 14));
    double y = timeY + 14 + 6;
    for (int i = 0; i < 4; ++i, y += kTipH) {
        NSView_SaveImg::setFrame(m_tips[i], QRectF(kMar, y, kTipW, kTipH));
        NSView_SaveImg::setFrame(m_labs[i], QRectF(kPriceX, y, kPriceW, kTipH));
    }
}

void LTChartVSLeftView::reqKLineCharts()
{
    if (!mo || mo->code.isEmpty()) return;
    NSView_SaveImg::showLoadingView(this);
    // The reply applies only to the product it was asked for.
    const auto ticket = m_dayGuard.next(this);
    RequestCenter::reqKLineCharts(mo->excode, mo->code, QStringLiteral("day"), ticket.wrap([this](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(this);
        // A failed reply only takes the loading view away; the prices already shown stay.
        if (r.success()) configCharts(LTStockMO::objsWithList(r.resArr(), LTStockManager::currentParams()));
    }));
}

QString LTChartVSLeftView::fmt(double v) const { return LTUtils::decimalFormat(v, mo ? mo->sell : QString()); }

void LTChartVSLeftView::configCharts(const LTStockMOList& bars)
{
    const size_t n = bars.size();
    // The bar before the newest gives the previous close. With fewer than two bars it is 0, so a
    // positive close counts as not fallen and is green.
    lastClosePrice = n >= 2 ? bars[n - 2]->closePrice : 0;
    // A copy, because configStockMO changes it with each tick and the reply's own bars must not
    // change with it.
    smo = n > 0 ? std::make_shared<LTStockMO>(*bars.back()) : nullptr;
    auto& th = theme();
    m_timeLab->setText(smo ? smo->pricetime_ymd() : QString());
    const double values[] = {smo ? smo->openPrice : 0, smo ? smo->highestPrice : 0, smo ? smo->lowestPrice : 0, smo ? smo->closePrice : 0};
    for (int i = 0; i < 4; ++i) m_labs[i]->setText(fmt(values[i]));
    // The open is coloured by how it stands to the close, the close by how it stands to the
    // previous close. With open 10, close 12 and previous close 11, the open is red and the close
    // green.
    m_labs[0]->setTextColor(smo && smo->openPrice < smo->closePrice ? th.Red_Title() : th.Green_Title());
    m_labs[1]->setTextColor(th.Green_Title());
    m_labs[2]->setTextColor(th.Red_Title());
    m_labs[3]->setTextColor(smo && smo->closePrice < lastClosePrice ? th.Red_Title() : th.Green_Title());
}

void LTChartVSLeftView::configStockMO(const std::shared_ptr<LTStockMO>& bar)
{
    // Without a day bar there is nothing to update; with one, the tick's price moves the day's close
    // and widens its range. The pane's bar may be of another period: only its close is the tick.
    if (!bar || !smo) return;
    const double price = bar->closePrice;
    smo->closePrice = price;
    m_labs[3]->setText(fmt(price));
    // With a high of 12 and a low of 9, a price of 13 rewrites the close and the high; a price of
    // 10 rewrites only the close.
    if (price > smo->highestPrice) {
        smo->highestPrice = price;
        m_labs[1]->setText(fmt(price));
    }
    if (price < smo->lowestPrice) {
        smo->lowestPrice = price;
        m_labs[2]->setText(fmt(price));
    }
}

QString LTChartVSLeftView::valueText(int row) const { return row >= 0 && row < 4 ? m_labs[row]->text() : QString(); }
QString LTChartVSLeftView::dateText() const { return m_timeLab->text(); }
QString LTChartVSLeftView::descText() const { return m_descLab->text(); }
// Qt's isVisible also needs the parents to be shown, so this is false while the pane itself is
// hidden.
bool LTChartVSLeftView::menuShown() const { return m_codeBgView && m_codeBgView->isVisible(); }

void LTChartVSLeftView::showMenu()
{
    if (!m_codeBgView) {
        // Covers the whole column behind the chooser, so a click beside the chooser closes it. The
        // chooser is its child and is shown and hidden with it.
        m_codeBgView = new LTPushButton(this);
        m_codeBgView->setImagePosition(LTPushButton::NoImage);
        m_codeBgView->setTarget(this);
        m_codeBgView->setAction([this](QWidget*) { hideCodeAction(); });
        m_codeView = new ChooseCodeView1(chooserFrame(), m_codeBgView);
        m_codeView->setTyp(4);
        m_codeView->setChooseCodeAction([this] { codeViewSelMo(); });
    }
    m_codeBgView->setGeometry(rect());
    NSView_SaveImg::setFrame(m_codeView, chooserFrame());
    m_codeBgView->show();
    m_codeBgView->raise();
    m_codeView->setCode(mo ? mo->code : QString());
    if (showBorderBlock) showBorderBlock(true);
}

// The chooser reaches down the column as far as whole rows fit above its bottom margin (at least one
// row), so the list shows as many products as the pane has room for and none cut through its text.
QRectF LTChartVSLeftView::chooserFrame() const
{
    // A column 500 high leaves 500 - 32 - 6 - 66 = 396, room for 7 rows of 54, so the chooser is
    // 66 + 378 = 444 high and ends at 476. A column too low gives a negative room, and the max
    // still keeps one row.
    const double room = height() - kChooserTop - 6 - kChooserFixedH;
    const int rows = std::max(1, int(std::floor(room / kChooserRowH)));
    return QRectF(kMar, kChooserTop, kContentW, kChooserFixedH + rows * kChooserRowH);
}

void LTChartVSLeftView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    // Before the first showMenu there is no chooser to fit; showMenu sizes it from the column's
    // current height.
    if (!m_codeBgView) return;
    m_codeBgView->setGeometry(rect());
    NSView_SaveImg::setFrame(m_codeView, chooserFrame());
}

void LTChartVSLeftView::hideCodeAction()
{
    if (!m_codeBgView) return;
    m_codeBgView->hide();
    m_codeView->cleanData();
}

void LTChartVSLeftView::codeViewSelMo()
{
    if (!m_codeView || !m_codeView->curMo()) return;
    // Held in a local because the chooser is cleared below while the product is still needed for
    // the owner's callback.
    const auto product = m_codeView->curMo()->quoMo();
    if (!product) return;
    configMO(product);
    m_codeView->cleanData();
    if (changeMoBlock) changeMoBlock(product);
    hideCodeAction();
    if (showBorderBlock) showBorderBlock(true);
}

void LTChartVSLeftView::changeLanguage()
{
    for (int i = 0; i < 4; ++i) m_tips[i]->setText(lsk(kTipKeys[i]));
    // With a product the description is that product's own name, so only the empty state's prompt
    // and date are written again.
    if (!mo) {
        m_descLab->setText(lsk("LSK_2_139"));
        configFrame_Desc();
        m_timeLab->setText(LTStockMO::today_ymd());
    }
}

void LTChartVSLeftView::changeThemeColor()
{
    auto& th = theme();
    NSView_SaveImg::setLt_bgColor(this, th.White_MainBG());
    NSView_SaveImg::lt_layerRadius(m_menuBtn, 3, th.Line_BG());
    m_menuBtn->setContentTintColor(th.Dark_Title());
    m_menuBtn->setImage(Resources::image(th.isDay() ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu"), devicePixelRatioF()));
    m_descLab->setTextColor(th.Medium_Title());
    m_timeLab->setTextColor(th.Dark_Title());
    // The values get their rise and fall colours back with the next day reply.
    for (int i = 0; i < 4; ++i) {
        m_tips[i]->setTextColor(th.Dark_Title());
        m_labs[i]->setTextColor(th.Dark_Title());
    }
    // Null until the menu is first opened.
    if (m_codeView) m_codeView->changeThemeColor();
}
