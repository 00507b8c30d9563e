#include "order/panel/CopyPubView.h"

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
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }
const AccountInfoMO* account() { return LTPublicData::sharedData().accountInfo.get(); }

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
} // namespace

CopyPubView::CopyPubView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setMouseTracking(true);
    changeLanguage();
    configCheckIcon();
}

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
    if (!a || !a->canPubCopy) {
        hide();
        return false;
    }
    show();
    const bool can = amountCanPublish(isQuan, amount, a->aCopyLimit);
    setCanPub(can);
    if (can && !m_isCanleSelect) setIsSelect(true);
    return true;
}

QString CopyPubView::checkImageName() const
{
    const bool day = theme().isDay();
    if (!m_canPub) return day ? QStringLiteral("P_CBox_Rect") : QStringLiteral("B_P_CBox_Rect");
    if (m_isSelect) return day ? QStringLiteral("P_CBox_Rect1") : QStringLiteral("B_P_CBox_Rect1");
    return QStringLiteral("P_CBox_Rect2");
}

void CopyPubView::configCheckIcon()
{
    const AccountInfoMO* a = account();
    if (a && !a->aCopyLimit.isEmpty()) m_checkTip = m_canPub ? QString() : WQLanguage::localizedStr(QStringLiteral("LSK_9_5"), {a->aCopyLimit});
    if (a && !a->masterVoucher.isEmpty()) m_tipText = WQLanguage::localizedStr(QStringLiteral("LSK_9_3"), {a->masterVoucher});
    update();
}

void CopyPubView::tapCheeck()
{
    if (m_canPub) {
        if (m_isSelect) m_isCanleSelect = true;
        m_isSelect = !m_isSelect;
        if (const char* id = tapEvent(type, m_isSelect)) TrackManager::track(QString::fromLatin1(id));
    }
    configCheckIcon();
}

void CopyPubView::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    if (p.y() < 27 && p.x() < width() - 12) tapCheeck();
}

void CopyPubView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    if (QRectF(12, 12, 12, 12).contains(p) && !m_checkTip.isEmpty()) QToolTip::showText(event->globalPosition().toPoint(), m_checkTip, this);
    else if (QRectF(width() - 24, 37, 12, 12).contains(p)) QToolTip::showText(event->globalPosition().toPoint(), lsk("LSK_9_4"), this);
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
    if (!check.isNull()) p.drawImage(QRectF(12, 12, 12, 12), check);
    p.setPen(theme().Dark_Title());
    p.setFont(NSFont_LT::lt_autoFont(16));
    p.drawText(QRectF(30, 9, W - 42, 18), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    p.setPen(theme().Medium_Title());
    p.setFont(NSFont_LT::lt_autoFont(14));
    p.drawText(QRectF(30, 33, W - 54, 14), Qt::AlignLeft | Qt::AlignVCenter, m_tipText);
    const QRectF helpRect(W - 24, 35, 12, 12);
    if (Resources::hasImage(QStringLiteral("help"))) {
        p.drawImage(helpRect, NSImage_LT::lt_changeColor(Resources::image(QStringLiteral("help"), devicePixelRatioF()), theme().Medium_Title()));
    } else {
        // A drawn help mark where the image set has none.
        p.setPen(QPen(theme().Medium_Title(), 1));
        p.drawEllipse(helpRect.adjusted(0.5, 0.5, -0.5, -0.5));
        QFont f = NSFont_LT::lt_autoFont(14);
        f.setPixelSize(9);
        p.setFont(f);
        p.drawText(helpRect, Qt::AlignCenter, QStringLiteral("?"));
    }
}
