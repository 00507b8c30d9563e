/*
 * Shows a light bubble with the amount and credit of a gift offer and remembers that the user
 * closed it today. showMaskWithAmount first asks hasShowMask whether a close is on record, then
 * formats both numbers; configMessage joins them into the text that paintEvent draws. shut stores
 * the date under the key hasShowMask reads back, both taken from maskKey. The offer itself lives
 * in LTPublicData.
 */
#include "wallet/RechargeMaskView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/RechargeGiftMO.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {
const QColor kBubble(0xD2, 0xF5, 0xE7);
}

RechargeMaskView::RechargeMaskView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("RechargeMaskView"));
    closeBtn = new LTPushButton(this);
    closeBtn->setImagePosition(LTPushButton::ImageOnly);
    closeBtn->setImage(Resources::image(QStringLiteral("DL_Closed")));
    QPointer<RechargeMaskView> self(this);
    closeBtn->setAction([self](QWidget*) { if (self) self->shut(); });
    // Places the close button once before a real resize arrives; the null event skips the base
    // class call.
    resizeEvent(nullptr);
    hide();
}

QString RechargeMaskView::maskKey()
{
    const auto& offer = LTPublicData::sharedData().rechargeGiftMo;
    // Without an offer of type 2 or 3 the key is empty, so a close is neither stored nor found.
    // Type 2 for user 77 gives "RechargeMaskView_2_77".
    if (!offer || (offer->rechargeType != 2 && offer->rechargeType != 3)) return QString();
    return QStringLiteral("RechargeMaskView_%1_%2").arg(offer->rechargeType).arg(LTUser::userId());
}

bool RechargeMaskView::hasShowMask() const
{
    const QString key = maskKey();
    if (key.isEmpty()) return false;
    const QString closedOn = NSUserDefaults_LT::lt_stringFoKey(key);
    // The stored value is the day of the close, so it stops matching tomorrow and needs no
    // cleanup.
    return NSString_LTABStr::lt_notemptyString(closedOn) && closedOn == NSDate_LT::todayYMD();
}

void RechargeMaskView::showMaskWithAmount(const QString& amountText, const QString& creditText, const QString&)
{
    if (!LTPublicData::sharedData().rechargeGiftMo) return;
    if (hasShowMask()) {
        hide();
        return;
    }
    // A text that is no number formats to nothing: the placeholders stand in.
    const auto ceilTwo = [](const QString& t) { return LTDecimalText::isNumber(t) ? NSString_LTABStr::fmtStr_ceil_s2(t) : QString(); };
    const QString a = ceilTwo(amountText);
    const QString c = ceilTwo(creditText);
    // The texts carry their own "$".
    amount = WQLanguage::localizedStr(QStringLiteral("LSK_14_14"), {a.isEmpty() ? QStringLiteral("-") : a});
    credit = WQLanguage::localizedStr(QStringLiteral("LSK_14_15"), {c.isEmpty() ? QStringLiteral("-") : c});
    configMessage();
    show();
    update();
}

void RechargeMaskView::configMessage()
{
    const QString text = QStringLiteral("%1 %2").arg(amount, credit);
    message = LTAttributedString(text);
    // The search starts behind the amount, so a credit text that also occurs inside the amount is
    // not coloured there.
    const qsizetype at = text.indexOf(credit, amount.size());
    if (at >= 0 && !credit.isEmpty()) {
        LTTextAttributes green;
        green.foregroundColor = DayNightThemeManager::sharedData().Green_Title();
        message.addAttributes({at, credit.size()}, green);
    }
}

void RechargeMaskView::shut()
{
    hide();
    const QString key = maskKey();
    if (!key.isEmpty()) NSUserDefaults_LT::lt_setObj(NSDate_LT::todayYMD(), key);
}

void RechargeMaskView::resizeEvent(QResizeEvent* event)
{
    if (event) LTBaseView::resizeEvent(event);
    const double bubbleH = height() - 12;
    // Centres the 12 by 12 button in the bubble, which leaves out 6 above and 6 below. At height
    // 44 the bubble is 32 high and the button's y is 6 + 10 = 16.
    NSView_SaveImg::setFrame(closeBtn, QRectF(width() - 6 - 12, 6 + (bubbleH - 12) / 2, 12, 12));
}

void RechargeMaskView::changeThemeColor()
{
    // The green is stored in the message's attributes, so a theme change has to rebuild the text;
    // a repaint alone would keep the old colour.
    if (!message.isEmpty()) configMessage();
    update();
}

void RechargeMaskView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(15, 6);
    arrow.lineTo(21, 0);
    arrow.lineTo(27, 6);
    arrow.closeSubpath();
    p.fillPath(arrow, kBubble);
    QPainterPath bubble;
    const QRectF box(0, 6, width(), height() - 12);
    bubble.addRoundedRect(box, 3, 3);
    p.fillPath(bubble, kBubble);
    LTTextRenderOptions options;
    options.defaultFont = NSFont_LT::lt_autoMediumFontSize(16);
    // The bubble stays light in both themes, so its text keeps the day ink.
    options.defaultColor = QColor(0x25, 0x2C, 0x58);
    options.wrap = false;
    // The 29 is 12 on the left and 17 on the right, where the close button sits.
    const double textH = message.boundingSize(QSizeF(box.width() - 29, box.height())).height();
    message.draw(p, QRectF(12, box.y() + (box.height() - textH) / 2, box.width() - 29, textH), options);
}
