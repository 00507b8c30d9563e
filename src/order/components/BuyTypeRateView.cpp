/*
 * Draws a product's sell and buy shares as one thin bar with a percentage under each end. The
 * setters store the product or the chosen side and then run reload, which derives the sell share
 * from the buy share and sizes both segments from it. Theme changes go through changeThemeColor,
 * which shares configLabColors with reload, so the chosen side's label keeps the dark title colour
 * after either call.
 */
#include "order/components/BuyTypeRateView.h"
#include "foundation/Shorthands.h"

#include "order/components/PrintfText.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTDecimalText.h"
#include "model/ProductInfoMO.h"
#include "ui/WQLabel.h"

#include <cmath>

namespace {

QString percentText(double value) { return PrintfText::number("%.0f", value); }
} // namespace

BuyTypeRateView::BuyTypeRateView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = width();
    rateView = new QWidget(this);
    rateView->setGeometry(0, 0, int(w), 5);
    sellRateView = new QWidget(rateView);
    sellRateView->setGeometry(0, 0, int(w / 2), 5);
    buyRateView = new QWidget(rateView);
    buyRateView->setGeometry(int(w / 2), 0, int(w - w / 2), 5);
    sellRateLab = new WQLabel(QRectF(0, 8, w / 2, 9), this);
    buyRateLab = new WQLabel(QRectF(w / 2, 8, w / 2, 9), this);
    buyRateLab->setTextAlignment(1);
    for (WQLabel* l : {sellRateLab, buyRateLab}) l->setFont(NSFont_LT::lt_autoFont(12));
    changeThemeColor();
    reload();
}

void BuyTypeRateView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    m_pmo = pmo;
    reload();
}

void BuyTypeRateView::setIsSell(bool isSell)
{
    m_isSell = isSell;
    reload();
}

void BuyTypeRateView::configLabColors()
{
    sellRateLab->setTextColor(m_isSell ? theme().Dark_Title() : theme().Light_Title());
    buyRateLab->setTextColor(m_isSell ? theme().Light_Title() : theme().Dark_Title());
}

void BuyTypeRateView::reload()
{
    sellRateView->setVisible(m_isSell);
    buyRateView->setVisible(!m_isSell);
    configLabColors();
    // Without a product the chosen side is still applied, while the texts and widths stay as they
    // were.
    if (!m_pmo) return;
    // A share that is no number counts as 0; an empty one splits the bar in halves.
    const Decimal b = m_pmo->buyRate.isEmpty() ? Decimal(50) : LTDecimalText::value(m_pmo->buyRate);
    const Decimal s = Decimal(100) - b;
    buyRateLab->setText(WQLanguage::localizedStr(QStringLiteral("LSK_7_15"), {percentText(b.toDouble())}));
    sellRateLab->setText(WQLanguage::localizedStr(QStringLiteral("LSK_7_15"), {percentText(s.toDouble())}));
    const double w = width();
    // At a width of 200 and a buy rate of 62, s is 38 and sellW is 76, so the buy segment starts
    // at 76 and is 124 wide.
    const int sellW = int(std::lround(s.toDouble() * w / 100));
    sellRateView->setGeometry(0, 0, sellW, 5);
    // Starting at sellW leaves no rounding gap between the segments. A negative buy rate makes
    // sellW wider than the bar, and the max then holds this width at 0.
    buyRateView->setGeometry(sellW, 0, std::max(0, int(w) - sellW), 5);
}

void BuyTypeRateView::changeThemeColor()
{
    NSView_SaveImg::lt_layerRadius(rateView, 2.5, theme().Medium_BG());
    NSView_SaveImg::setLt_bgColor(sellRateView, theme().Red_Title());
    NSView_SaveImg::setLt_bgColor(buyRateView, theme().Green_Title());
    configLabColors();
}
