/*
 * Draws the bar under an order form and reports its confirm click to the host. The host pushes
 * figures in through refreshAmount, which keeps them in members so that changeThemeColor can draw
 * the same ones again in new colours. The form kind picks the button's caption or hides the
 * button, the side picks red or green, and the no-deal flag overrides the figures and the caption.
 * No amount is computed here: the view formats what it is given.
 */
#include "order/components/MarketConfirmView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

namespace {

LTTextAttributes coloured(const QColor& color)
{
    LTTextAttributes a;
    a.foregroundColor = color;
    return a;
}
} // namespace

MarketConfirmView::MarketConfirmView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    confirmView = new QWidget(this);
    totalLab = new WQLabel(QRectF(12, 9, width() - 24, 18), confirmView);
    totalLab->setFont(NSFont_LT::lt_autoMediumFontSize(18));
    // A placeholder until the host sends the first figures.
    totalLab->setText(lsk("LSK_3_20") + QStringLiteral(" $-"));
    feeLab = new WQLabel(QRectF(12, 30, width() - 24, 14), confirmView);
    feeLab->setFont(NSFont_LT::lt_autoFont(16));
    feeLab->setTextColor(theme().Light_Title());
    feeLab->setText(WQLanguage::localizedStr(QStringLiteral("LSK_3_21"), {QStringLiteral("-")}));
    confirmBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { confirmAction(); });
    confirmBtn->setParent(confirmView);
    confirmBtn->setFont(NSFont_LT::lt_autoFont(18));
    NSButton_LTInit::lt_setTitleColor(confirmBtn, theme().White_Title());
    NSView_SaveImg::lt_layerRadius(confirmBtn, 4);
    confirmBtn->setTitle(lsk("LSK_3_22"));
    layoutSubs();
    applyBackground();
    setPrice(QStringLiteral("0.00"));
}

// The button is pinned to the bottom edge: in a view 100 high it runs from 58 to 88, which leaves
// 12 free below. The std::max keeps its width from going negative when the view is narrower than
// the two 12 margins.
void MarketConfirmView::layoutSubs()
{
    confirmView->setGeometry(rect());
    confirmBtn->setGeometry(12, height() - 42, std::max(0, width() - 24), 30);
}

void MarketConfirmView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    layoutSubs();
}

void MarketConfirmView::setType(uint type)
{
    m_type = type;
    buttonRefresh();
}

void MarketConfirmView::setCurMo(const std::shared_ptr<ProductInfoMO>& mo)
{
    m_curMo = mo;
    buttonRefresh();
}

// The price is kept for price() and not drawn; what shows is the caption. Kinds other than 0, 8
// and 6 keep the caption they have, and kind 3 gets its own in buttonRefresh.
void MarketConfirmView::setPrice(const QString& price)
{
    m_price = price;
    if (m_type == 0 || m_type == 8) confirmBtn->setTitle(lsk("LSK_3_22"));
    else if (m_type == 6) confirmBtn->setTitle(lsk("LSK_9_24"));
}

void MarketConfirmView::setIsSell(bool isSell)
{
    m_isSell = isSell;
    const QColor c = isSell ? theme().Red_Title() : theme().Green_Title();
    NSView_SaveImg::setLt_bgColor(confirmBtn, c);
    totalLab->setTextColor(c);
}

void MarketConfirmView::setIsEnable(bool enable)
{
    m_isEnable = enable;
    confirmBtn->setEnabled(enable);
    // Being disabled wins over the side: the grey is tested first, and red or green applies to an
    // enabled button.
    NSView_SaveImg::setLt_bgColor(confirmBtn, !enable ? theme().Line_BG() : m_isSell ? theme().Red_Title() : theme().Green_Title());
}

// The flag has to be stored before refreshAmount runs, because that method branches on it. Leaving
// the no-deal state enables the button but redraws no text: the figures return with the next
// refreshAmount, and the caption of kinds 0, 6 and 8 with the next setPrice.
void MarketConfirmView::setIsNoDeal(bool isNoDeal)
{
    m_isNoDeal = isNoDeal;
    setIsEnable(!isNoDeal);
    if (isNoDeal) refreshAmount(Decimal(), Decimal(), Decimal(), false);
}

void MarketConfirmView::setIsWhiteBG(bool white)
{
    m_isWhiteBG = white;
    applyBackground();
}

void MarketConfirmView::applyBackground()
{
    const QColor bg = m_isWhiteBG ? theme().White_BtnBG() : theme().Light_BG();
    NSView_SaveImg::setLt_bgColor(this, bg);
    NSView_SaveImg::setLt_bgColor(confirmView, bg);
}

void MarketConfirmView::refreshAmount(const Decimal& amount, const Decimal& fee, const Decimal& allfee, bool isQuan)
{
    // Stored before the early returns below, so a theme change repeats the latest call whichever
    // branch it took.
    m_amount = amount;
    m_fee = fee;
    m_allfee = allfee;
    m_isQuan = isQuan;
    feeLab->setHidden(LTPublicData::sharedData().isNewTradeMode);
    if (m_isNoDeal) {
        totalLab->setTextColor(theme().Dark_Title());
        totalLab->setText(QStringLiteral("-"));
        feeLab->setText(WQLanguage::localizedStr(QStringLiteral("LSK_3_21"), {QStringLiteral("0")}));
        confirmBtn->setTitle(lsk("LSK_3_109"));
        return;
    }
    // "%.4f" first, then rounded down to cents: 12.99996 shows as 13.00.
    const Decimal four = amount.rounded(4, Decimal::RoundingMode::Plain);
    const QString money = QStringLiteral("$") + LTDecimalText::twoPlaces(four, Decimal::RoundingMode::Down);
    const QColor direction = m_isSell ? theme().Red_Title() : theme().Green_Title();
    const QString title = lsk("LSK_3_20");
    LTAttributedString total(title + u' ' + money, coloured(direction));
    // The whole line starts in the direction colour, then the caption's characters are set back to
    // the dark one, which leaves the amount coloured.
    if (!title.isEmpty()) total.addAttributes({0, title.size()}, coloured(theme().Dark_Title()));
    totalLab->setTextColor(direction);
    totalLab->setText(total.string());
    totalLab->setAttributedStringValue(total);

    // With vouchers the fee reads 0 whatever was passed in; the real fee stays in m_fee and
    // m_allfee.
    if (isQuan) {
        feeLab->setText(WQLanguage::localizedStr(QStringLiteral("LSK_3_21"), {QStringLiteral("0")}));
        buttonRefresh();
        return;
    }
    const QString feeText = LTDecimalText::places(fee, 2, Decimal::RoundingMode::Plain);
    const QString line = WQLanguage::localizedStr(QStringLiteral("LSK_3_21"), {feeText});
    LTAttributedString styled(line, coloured(theme().Light_Title()));
    // The unrounded values are compared. A fee of 7.25 against a full fee of 10.75 gives a blue
    // $7.25 followed by a struck-through $10.75; equal fees give one light figure.
    const bool discounted = !(fee == allfee);
    const qint64 at = line.indexOf(QStringLiteral("$") + feeText);
    // The extra 1 covers the dollar sign. A translation that does not put "$" right before the
    // number gives -1, and the line then keeps its light colour.
    if (at >= 0) styled.addAttributes({at, feeText.size() + 1}, coloured(discounted ? theme().Blue_Title() : theme().Light_Title()));
    if (discounted) {
        const QString full = QStringLiteral("$") + LTDecimalText::places(allfee, 2, Decimal::RoundingMode::Plain);
        styled.append(NSString_LTABStr::lt_deleteLineColor(full, theme().Light_Title()));
    }
    feeLab->setText(styled.string());
    feeLab->setAttributedStringValue(styled);
    buttonRefresh();
}

void MarketConfirmView::buttonRefresh()
{
    confirmView->show();
    if (m_type == 5) confirmBtn->hide();
    else if (m_type == 3) confirmBtn->setTitle(lsk("LSK_3_35"));
}

void MarketConfirmView::confirmAction()
{
    // Without a callback from the host a click does nothing.
    if (createOrderAction) createOrderAction(m_type);
}

void MarketConfirmView::changeThemeColor()
{
    applyBackground();
    totalLab->setTextColor(theme().Dark_Title());
    feeLab->setTextColor(theme().Light_Title());
    // Runs last, because it lays the direction colour over the total that was just set dark.
    refreshAmount(m_amount, m_fee, m_allfee, m_isQuan);
}
