/*
 * Shows the reward that came with an order and fits the window's height to it. showWindow reuses
 * or makes the window; setMo stores the record, has createQuanView build the blocks and then
 * configMO fill and measure them. The constructor runs configText and changeThemeColor before a
 * record or a block exists, so both paths test for null. Texts that wrap are measured again on a
 * language change, and what lies below them moves along.
 */
#include "order/panel/OrderSuccessWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "order/panel/OrderSuccessMO.h"
#include "order/panel/OrderSuccessParts.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>

namespace {
constexpr double kMargin = 30;
using OrderSuccessParts::textButton;

double textHeight(const QString& text, const QFont& font, double width)
{
    // An empty text still takes one line's height. Otherwise the text wraps at width, under a
    // 10000 high bound that leaves room for the lines; pass the label's own width, or the measured
    // lines differ from the drawn ones.
    if (text.isEmpty()) return QFontMetricsF(font).height();
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap | Qt::AlignHCenter, text).height();
}

} // namespace

OrderSuccessWindow::OrderSuccessWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    m_W = contentRect.width();
    changeTitleBarH32();
    QWidget* c = continerView;
    m_titLab = textButton(c, NSFont_LT::lt_autoMediumFontSize(18));
    m_titLab->setGeometry(int(kMargin), 18, int(m_W - 60), 19);
    m_priceLab = textButton(c, NSFont_LT::lt_autoFont(14));
    m_priceLab->setGeometry(int(kMargin), 18 + 19 + 6, int(m_W - 60), 15);
    m_lineView = new QWidget(c);
    // QRect::bottom() is one less than y plus height, hence the + 1: the price ends at 43 + 15 =
    // 58 and the line sits at 70.
    m_lineView->setGeometry(int(kMargin), m_priceLab->geometry().bottom() + 1 + 12, int(m_W - 60), 1);
    m_jlLab = new WQLabel(QRectF(kMargin, NSView_SaveImg::lt_bottom(m_lineView) + 12, m_W - 60, 17), c);
    m_jlLab->setFont(NSFont_LT::lt_autoFont(16));
    m_jlLab->setTextAlignment(kTextAlignCenter);
    configText();
    changeThemeColor();
}

OrderSuccessWindow* OrderSuccessWindow::getTipWindow()
{
    return qobject_cast<OrderSuccessWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("OrderSuccessWindow")));
}

OrderSuccessWindow* OrderSuccessWindow::showWindow(const std::shared_ptr<OrderSuccessMO>& mo)
{
    OrderSuccessWindow* w = getTipWindow();
    if (!w) w = new OrderSuccessWindow(QRectF(0, 0, 330, 290));
    w->setMo(mo);
    w->showing = true;
    w->showAction();
    return w;
}

void OrderSuccessWindow::setMo(const std::shared_ptr<OrderSuccessMO>& mo)
{
    m_mo = mo;
    // The order matters: createQuanView sets m_hasAward from the new record and makes the labels
    // that configMO fills.
    createQuanView();
    configMO();
}

void OrderSuccessWindow::createQuanView()
{
    m_hasAward = m_mo && NSString_LTABStr::lt_notemptyString(m_mo->credit);
    QWidget* c = continerView;
    // Deleting the voucher block also deletes its child button and labels, so their pointers are
    // stale until they are set again below.
    delete m_quanBg;
    m_quanBg = new QWidget(c);
    m_quanBg->setObjectName(QStringLiteral("quanBg"));
    // 111 is the height with a sub text 12 high: 80 + 12 + 19. configMO replaces it with the
    // measured one.
    m_quanBg->setGeometry(int(kMargin), int(NSView_SaveImg::lt_bottom(m_jlLab) + 12), int(m_W - 60), 111);
    m_quanLab = textButton(m_quanBg, NSFont_LT::lt_autoBoldFontSize(20));
    m_quanLab->setGeometry(int(kMargin), 18, int(m_W - 120), 17);
    m_changeBtn = textButton(m_quanBg, NSFont_LT::lt_autoFont(14));
    m_changeBtn->setObjectName(QStringLiteral("changeBtn"));
    m_changeBtn->setGeometry(51, 18 + 17 + 9, int(m_W - 60 - 102), 30);
    m_changeBtn->setAction([this](QWidget*) { changeActon(); });
    m_quanSubLab = new WQLabel(QRectF(kMargin, 44 + 30 + 6, m_W - 120, 12), m_quanBg);
    m_quanSubLab->setFont(NSFont_LT::lt_autoFont(14));
    m_quanSubLab->setTextAlignment(kTextAlignCenter);
    // The credit block, once made, is kept and only hidden when a later record has no credit, so
    // m_awardBg can be set while m_hasAward is false.
    if (m_hasAward && !m_awardBg) {
        m_awardBg = new QWidget(c);
        m_awardBg->setObjectName(QStringLiteral("awardBg"));
        m_awardLab = textButton(m_awardBg, NSFont_LT::lt_autoBoldFontSize(24));
        m_awardLab->setGeometry(int(kMargin), 19, int(m_W - 120), 20);
        m_awardSubLab = textButton(m_awardBg, NSFont_LT::lt_autoFont(14));
        m_awardSubLab->setGeometry(int(kMargin), 19 + 20 + 12, int(m_W - 120), 12);
    }
    if (m_awardBg) {
        m_awardBg->setGeometry(int(kMargin), int(NSView_SaveImg::lt_bottom(m_quanBg) + 12), int(m_W - 60), 83);
        m_awardBg->setVisible(m_hasAward);
    }
    m_quanBg->show();
    changeWindowH((m_hasAward ? NSView_SaveImg::lt_bottom(m_awardBg) : NSView_SaveImg::lt_bottom(m_quanBg)) + 30 + 24);
    // New widgets get their colours here, after their geometry is set, since the button's gradient
    // uses its width.
    changeThemeColor();
}

QString OrderSuccessWindow::priceText() const { return m_mo ? QStringLiteral("%1@%2").arg(m_mo->code, m_mo->createPrice) : QString(); }

// The plain text form of voucherTitle, with the same choice between notice and count; change the
// two together.
QString OrderSuccessWindow::quanText() const
{
    if (!m_mo) return QString();
    const auto& t = m_mo->treasure;
    if (t && t->isLimit) return lsk("LSK_3_176");
    return QStringLiteral("%1   %2").arg(t ? t->voucherNum : QString(), lsk("LSK_3_173"));
}

QString OrderSuccessWindow::awardText() const
{
    if (!m_mo || !m_hasAward) return QString();
    return QStringLiteral("%1  %2").arg(QStringLiteral("+$") + m_mo->credit, lsk("LSK_3_25"));
}

void OrderSuccessWindow::configMO()
{
    // configText comes here from the constructor too, when there is neither record nor block.
    if (!m_mo || !m_quanBg) return;
    m_priceLab->setTitle(priceText());
    const auto& t = m_mo->treasure;
    m_quanLab->setAttributedTitle(OrderSuccessParts::voucherTitle(t.get()));
    m_changeBtn->setTitle(lsk("LSK_3_174"));
    m_quanSubLab->setText(t ? t->prizeDescribe : QString());
    // The heights follow from top to bottom. A sub text 34 high makes the voucher block 80 + 34 +
    // 19 = 133 high; the credit block then goes 12 below it, and the window height is the last
    // block's bottom plus 54.
    const double subH = textHeight(m_quanSubLab->text(), NSFont_LT::lt_autoFont(14), m_W - 120);
    NSView_SaveImg::setLt_h(m_quanSubLab, subH);
    NSView_SaveImg::setLt_h(m_quanBg, NSView_SaveImg::lt_bottom(m_quanSubLab) + 19);
    if (m_hasAward) {
        m_awardLab->setAttributedTitle(OrderSuccessParts::creditTitle(m_mo->credit));
        m_awardSubLab->setTitle(lsk("LSK_3_181"));
        NSView_SaveImg::setLt_y(m_awardBg, NSView_SaveImg::lt_bottom(m_quanBg) + 12);
        changeWindowH(NSView_SaveImg::lt_bottom(m_awardBg) + 54);
    } else {
        changeWindowH(NSView_SaveImg::lt_bottom(m_quanBg) + 54);
    }
}

void OrderSuccessWindow::configText()
{
    setWinTitle(lsk("LSK_3_23"));
    m_titLab->setTitle(lsk("LSK_3_23"));
    m_jlLab->setText(lsk("LSK_3_179"));
    NSView_SaveImg::setLt_h(m_jlLab, textHeight(m_jlLab->text(), NSFont_LT::lt_autoFont(16), m_W - 60) + 6);
    // The reward text may wrap to another number of lines in another language, so the voucher
    // block moves first and configMO then places the credit block under it.
    if (m_quanBg) NSView_SaveImg::setLt_y(m_quanBg, NSView_SaveImg::lt_bottom(m_jlLab) + 12);
    configMO();
}

void OrderSuccessWindow::changeLanguage()
{
    configText();
    configMO();
}

void OrderSuccessWindow::changeActon()
{
    OrderSuccessParts::followRewardLink(m_mo.get());
    hideAction();
}

void OrderSuccessWindow::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
}

void OrderSuccessWindow::hideAction()
{
    showing = false;
    BaseWindow::hideAction();
}

void OrderSuccessWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_bgColor(continerView, theme().White_MainBG3());
    m_titLab->setContentTintColor(theme().Dark_Title());
    m_priceLab->setContentTintColor(theme().Dark_Title());
    NSView_SaveImg::setLt_bgColor(m_lineView, theme().WinBar_BG());
    m_jlLab->setTextColor(theme().Dark_Title());
    if (m_quanBg) {
        // The voucher and credit blocks are tinted cards in place of their bitmap backgrounds.
        NSView_SaveImg::lt_layerRadius(m_quanBg, 6, QColor(0xFD, 0xEC, 0xF2));
        m_quanLab->setContentTintColor(OrderSuccessParts::voucherTint());
        m_quanSubLab->setTextColor(OrderSuccessParts::voucherTint());
        OrderSuccessParts::paintVoucherButton(m_changeBtn);
    }
    if (m_awardBg) {
        NSView_SaveImg::lt_layerRadius(m_awardBg, 6, QColor(0xFF, 0xF4, 0xE0));
        m_awardLab->setContentTintColor(OrderSuccessParts::creditTint());
        m_awardSubLab->setContentTintColor(OrderSuccessParts::creditTint());
    }
}
