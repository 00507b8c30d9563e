/*
 * Paints a gift card by hand and reacts to presses inside a painted button; there is no child
 * widget. setMo and changeLanguage both go through configUseBtn, which settles the button title
 * before the repaint that draws it. The rect methods place the parts for paintEvent, and
 * buttonRect also serves mousePressEvent, so the pressed area matches the drawn one. useAction
 * sends a press to the gift's link or, without one, decides by the gift's type.
 */
#include "wallet/CouponListView2.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/CouponListBannerMo.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/TopBannerMO.h"
#include "net/TrackManager.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "wallet/PaywayWindow.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// These four stay the same in day and night; the description and the button's text take theme
// colours.
const QColor kFill(0xFF, 0xF9, 0xEA);
const QColor kBoard(0xFF, 0xE8, 0xB1);  // border and corner discs
const QColor kButton(0xFF, 0x9C, 0x00);
const QColor kInk(0x0C, 0x14, 0x2C);
} // namespace

CouponListView2::CouponListView2(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    // Sets the first button title. The call reaches this class's own override, as virtual calls in
    // a constructor do.
    changeLanguage();
}

void CouponListView2::setMo(const std::shared_ptr<CouponListBannerMo>& mo)
{
    m_mo = mo;
    configUseBtn();
    update();
}

void CouponListView2::changeLanguage()
{
    LTBaseView::changeLanguage();
    // A type without a title of its own keeps the current one, from the start "LSK_7_4".
    if (m_btnTitle.isEmpty()) m_btnTitle = lsk("LSK_7_4");
    configUseBtn();
    update();
}

void CouponListView2::configUseBtn()
{
    if (!m_mo) {
        m_btnTitle = lsk("LSK_7_4");
        return;
    }
    switch (m_mo->type) {
    case 1: m_btnTitle = lsk("LSK_7_4"); break;
    case 2: m_btnTitle = lsk("LSK_7_25"); break;
    case 3: m_btnTitle = lsk("LSK_5_44"); break;
    default: break;
    }
}

QString CouponListView2::titleText() const { return m_mo ? m_mo->title : QStringLiteral("-"); }
QString CouponListView2::descText() const { return m_mo ? m_mo->remark : QStringLiteral("-"); }

QString CouponListView2::amountText() const
{
    if (!m_mo) return QStringLiteral("$0.00");
    // At most four decimals, no trailing zeros: 25.50 is $25.5; no amount is the symbol and 0.
    const QString amount = NSString_LTABStr::lt_emptyString(m_mo->amount) ? QString() : NSString_LTABStr::doubleStringNullZero(m_mo->amount);
    return m_mo->currencySymbol + (amount.isEmpty() ? QStringLiteral("0") : amount);
}

// At width 300 the title ends at 210 and the description at 225; amount and button share the
// column from 228 to 282.
QRectF CouponListView2::titleRect() const { return QRectF(18, 12, width() - 108, 23); }
QRectF CouponListView2::descRect() const { return QRectF(18, 32, width() - 93, 30); }
QRectF CouponListView2::amountRect() const { return QRectF(width() - 72, 12, 54, 23); }
QRectF CouponListView2::buttonRect() const { return QRectF(width() - 72, 39, 54, 18); }

QFont CouponListView2::descFont() const
{
    // A description still too tall at 12 is cut by the clip in paintEvent.
    const QFont regular = NSFont_LT::lt_autoFont(14);
    return NSString_LTABStr::lt_boundingH(descText(), descRect().width(), regular) > 30 ? NSFont_LT::lt_autoFont(12) : regular;
}

QFont CouponListView2::amountFont() const
{
    // There are just these two sizes, and paintEvent does not shorten the amount.
    const QFont big = NSFont_LT::lt_autoBoldFontSize(24);
    return QFontMetricsF(big).horizontalAdvance(amountText()) > amountRect().width() ? NSFont_LT::lt_autoBoldFontSize(15) : big;
}

void CouponListView2::useAction()
{
    if (!m_mo) return;
    // A link wins over the type, and m_use runs only on this path.
    if (!m_mo->link.isEmpty()) {
        SchemeCenter::schemeWithStr(m_mo->link);
        if (m_use) m_use(m_mo->type);
        return;
    }
    auto& hub = LTPublicData::sharedData();
    if (m_mo->type == 3) {
        // With the profile task pending the profile page comes first; the deposit keeps its source.
        const auto banner = std::dynamic_pointer_cast<TopBannerMO>(hub.topBannerMO);
        // The cast yields null for an empty hub entry or one of another class, and the deposit
        // window then opens.
        if (banner && banner->type == 1) {
            hub.ncgRechargeSource = m_mo->rechargeSource;
            WindowCenter::showCompleteWeb(6);
        } else {
            PaywayWindow::showWindow(m_mo->rechargeAmountSort, m_mo->rechargeSource, m_mo->packageId, m_mo->currency);
        }
    } else if (m_mo->type == 1) {
        // Without a selected product the order window gets an empty code.
        WindowCenter::showCreateOrderWindow(hub.selProductMO ? hub.selProductMO->code : QString());
    } else {
        // Type 2 and unlisted types are only tracked here.
        TrackManager::track(QStringLiteral("8_3_6"));
    }
}

void CouponListView2::mousePressEvent(QMouseEvent* event)
{
    // Acts on the press itself, with whichever mouse button.
    if (buttonRect().contains(event->position())) useAction();
}

void CouponListView2::paintEvent(QPaintEvent*)
{
    const auto& theme = DayNightThemeManager::sharedData();
    const QRectF bounds(rect());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(bounds, 6, 6);
    p.fillPath(card, kFill);
    // The clip trims the border and the corner discs to the card's rounded outline.
    p.setClipPath(card);
    // A 4-point border inside the edge, and a disc in each corner.
    p.setPen(QPen(kBoard, 4));
    p.setBrush(Qt::NoBrush);
    // A pen 4 wide, centred on a rect inset by 2, covers the outer 4 points exactly.
    p.drawRoundedRect(bounds.adjusted(2, 2, -2, -2), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(kBoard);
    for (const double x : {0.0, bounds.width() - 16})
        for (const double y : {0.0, bounds.height() - 16}) p.drawEllipse(QRectF(x, y, 16, 16));

    const QRectF title = titleRect();
    const QFont titleFont = NSFont_LT::lt_autoFont(16);
    p.setFont(titleFont);
    p.setPen(kInk);
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(titleFont).elidedText(titleText(), Qt::ElideRight, title.width()));
    // The narrower clip is meant for the description alone; restore brings back the card's clip,
    // or the amount and the button would be cut away.
    p.save();
    p.setClipRect(descRect(), Qt::IntersectClip);
    p.setFont(descFont());
    p.setPen(theme.Medium_Title());
    p.drawText(descRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, descText());
    p.restore();
    p.setFont(amountFont());
    p.setPen(kInk);
    p.drawText(amountRect(), Qt::AlignCenter, amountText());

    const QRectF button = buttonRect();
    p.setPen(Qt::NoPen);
    p.setBrush(kButton);
    p.drawRoundedRect(button, 3, 3);
    const QFont buttonFont = NSFont_LT::lt_autoFont(12);
    p.setFont(buttonFont);
    p.setPen(theme.White_Title());
    p.drawText(button, Qt::AlignCenter, QFontMetricsF(buttonFont).elidedText(m_btnTitle, Qt::ElideRight, button.width() - 4));
}
