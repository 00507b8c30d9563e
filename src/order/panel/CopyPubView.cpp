/*
 * Runs and paints the tick box that offers an order for copying. The host form hands its amount to
 * applyPublishRule, which hides the box or decides whether it can be ticked, while clicks arrive
 * through tapCheeck. As long as the box shows, both paths end in configCheckIcon, which rebuilds
 * the tips from the shared account record and asks for a repaint. A click changes m_isSelect only
 * while m_canPub is set, and m_isCanleSelect remembers that the user unticked the box, so that
 * later amounts do not tick it again.
 */
#include "order/panel/CopyPubView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {
const AccountInfoMO* account() { return LTPublicData::sharedData().accountInfo.get(); }

// `ticked` is the state after the click. A form type without events gives null, which the caller
// tests before tracking.
const char* tapEvent(uint type, bool ticked)
{
    switch (type) {
    case 0: return ticked ? "2_1_30" : "2_1_31";
    case 3: return ticked ? "2_4_30" : "2_4_31";
    case 17: return ticked ? "2_6_30" : "2_6_31";
    case 18: return ticked ? "2_7_29" : "2_7_30";
    default: return nullptr;
    }
}

// The events of the pointer entering the check icon and the help icon.
const char* hoverEvent(uint type, bool help)
{
    switch (type) {
    case 0: return help ? "2_1_33" : "2_1_32";
    case 3: return help ? "2_4_32" : "2_4_31";
    case 17: return help ? "2_6_33" : "2_6_32";
    case 18: return help ? "2_7_32" : "2_7_31";
    default: return nullptr;
    }
}

const QRectF checkRect(12, 12, 12, 12);
// Kept at the right edge: in a box 240 wide the icon covers x 216 to 228 and y 35 to 47.
QRectF helpRect(double width) { return QRectF(width - 24, 35, 12, 12); }
} // namespace

CopyPubView::CopyPubView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    // Without tracking, Qt sends move events only while a button is held, and the hover tips would
    // not appear.
    setMouseTracking(true);
    changeLanguage();
    configCheckIcon();
}

// Losing the right to publish also clears the tick; gaining it does not set one, which
// applyPublishRule does as a separate step.
void CopyPubView::setCanPub(bool canPub)
{
    m_canPub = canPub;
    if (!canPub) m_isSelect = false;
    configCheckIcon();
}

void CopyPubView::setIsSelect(bool isSelect)
{
    m_isSelect = isSelect;
    configCheckIcon();
}

// The comparison is strict: with a limit of "100", an amount of 100 is refused and 100.01 is
// accepted. A comparison without a result counts as not above the limit.
bool CopyPubView::amountCanPublish(bool isQuan, const Decimal& amount, const QString& aCopyLimit)
{
    if (isQuan) return false;
    Decimal limit = Decimal::fromString(aCopyLimit.trimmed());
    if (limit.isNaN()) limit = Decimal();
    const auto cmp = amount.compare(limit);
    return cmp && *cmp > 0;
}

bool CopyPubView::applyPublishRule(bool isQuan, const Decimal& amount)
{
    const AccountInfoMO* a = account();
    // The hidden box keeps its tick, so a reader of isSelect must also test whether the box is
    // hidden.
    if (!a || !a->canPubCopy) {
        hide();
        return false;
    }
    show();
    const bool can = amountCanPublish(isQuan, amount, a->aCopyLimit);
    setCanPub(can);
    // With a limit of 100, an amount going 150, 80, 120 gives ticked, cleared, ticked again. If
    // the user unticked it at 150, it stays unticked at 120.
    if (can && !m_isCanleSelect) setIsSelect(true);
    return true;
}

QString CopyPubView::checkImageName() const
{
    const bool day = theme().isDay();
    // Tested before the tick, so a box that cannot be ticked shows its own picture whatever
    // m_isSelect holds.
    if (!m_canPub) return day ? QStringLiteral("P_CBox_Rect") : QStringLiteral("B_P_CBox_Rect");
    if (m_isSelect) return day ? QStringLiteral("P_CBox_Rect1") : QStringLiteral("B_P_CBox_Rect1");
    return QStringLiteral("P_CBox_Rect2");
}

void CopyPubView::configCheckIcon()
{
    const AccountInfoMO* a = account();
    // The tip explains why the box cannot be ticked, so it is emptied once it can be;
    // mouseMoveEvent then neither shows a tip nor tracks the check icon.
    if (a && !a->aCopyLimit.isEmpty()) m_checkTip = m_canPub ? QString() : WQLanguage::localizedStr(QStringLiteral("LSK_9_5"), {a->aCopyLimit});
    if (a && !a->masterVoucher.isEmpty()) m_tipText = WQLanguage::localizedStr(QStringLiteral("LSK_9_3"), {a->masterVoucher});
    update();
}

void CopyPubView::tapCheeck()
{
    if (m_canPub) {
        // Set on unticking and not cleared by ticking again; only setIsCanleSelect(false) lets the
        // rule tick the box by itself once more.
        if (m_isSelect) m_isCanleSelect = true;
        m_isSelect = !m_isSelect;
        if (const char* id = tapEvent(type, m_isSelect)) TrackManager::track(QString::fromLatin1(id));
    }
    configCheckIcon();
}

void CopyPubView::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    // The clickable band covers the icon and the title line; the voucher tip and the help icon lie
    // below it.
    if (p.y() < 27 && p.x() < width() - 12) tapCheeck();
}

void CopyPubView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    const QPoint at = event->globalPosition().toPoint();
    // An icon tells of the pointer only while it has a tip to show; its event goes once per entry.
    const bool inCheck = checkRect.contains(p) && !m_checkTip.isEmpty();
    const QString helpTip = lsk("LSK_9_4");
    const bool inHelp = helpRect(width()).contains(p) && !helpTip.isEmpty();
    if (inCheck && !m_inCheck) {
        if (const char* id = hoverEvent(type, false)) TrackManager::track(QString::fromLatin1(id));
        QToolTip::showText(at, m_checkTip, this);
    }
    if (inHelp && !m_inHelp) {
        if (const char* id = hoverEvent(type, true)) TrackManager::track(QString::fromLatin1(id));
        QToolTip::showText(at, helpTip, this);
    }
    if ((m_inCheck && !inCheck) || (m_inHelp && !inHelp)) QToolTip::hideText();
    m_inCheck = inCheck;
    m_inHelp = inHelp;
}

void CopyPubView::leaveEvent(QEvent*)
{
    if (m_inCheck || m_inHelp) QToolTip::hideText();
    // The entry tests in mouseMoveEvent compare with these flags, so a flag left set would
    // suppress the tip on the next visit.
    m_inCheck = m_inHelp = false;
}

void CopyPubView::changeLanguage()
{
    m_title = lsk("LSK_9_2");
    const AccountInfoMO* a = account();
    if (a && !a->masterVoucher.isEmpty()) m_tipText = WQLanguage::localizedStr(QStringLiteral("LSK_9_3"), {a->masterVoucher});
    update();
}

void CopyPubView::changeThemeColor() { update(); }

void CopyPubView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double W = width();
    p.fillRect(QRectF(12, 0, W - 24, 1), theme().Line_BG());
    const QImage check = Resources::image(checkImageName(), devicePixelRatioF());
    if (!check.isNull()) p.drawImage(checkRect, check);
    p.setPen(theme().Dark_Title());
    p.setFont(NSFont_LT::lt_autoFont(16));
    p.drawText(QRectF(30, 9, W - 42, 18), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    p.setPen(theme().Medium_Title());
    p.setFont(NSFont_LT::lt_autoFont(14));
    p.drawText(QRectF(30, 33, W - 54, 14), Qt::AlignLeft | Qt::AlignVCenter, m_tipText);
    const QRectF help = helpRect(W);
    if (Resources::hasImage(QStringLiteral("help"))) {
        p.drawImage(help, NSImage_LT::lt_changeColor(Resources::image(QStringLiteral("help"), devicePixelRatioF()), theme().Medium_Title()));
    } else {
        // A drawn help mark where the image set has none.
        p.setPen(QPen(theme().Medium_Title(), 1));
        // Half a pixel inward keeps the one-pixel outline inside the icon's rectangle.
        p.drawEllipse(help.adjusted(0.5, 0.5, -0.5, -0.5));
        QFont f = NSFont_LT::lt_autoFont(14);
        f.setPixelSize(9);
        p.setFont(f);
        p.drawText(help, Qt::AlignCenter, QStringLiteral("?"));
    }
}
