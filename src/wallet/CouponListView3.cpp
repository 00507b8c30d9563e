#include "wallet/CouponListView3.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/SchemeCenter.h"
#include "wallet/CouponListMo3.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
qint64 remainingSeconds(const QString& endMs)
{
    bool ok = false;
    const qint64 end = endMs.toLongLong(&ok);
    if (!ok) return -1;
    return std::max<qint64>(0, end / 1000 - Clock::nowMs() / 1000);
}
} // namespace

CouponListView3::CouponListView3(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setCursor(Qt::ArrowCursor);
}

void CouponListView3::setMo(const std::shared_ptr<CouponListMo3>& mo)
{
    m_mo = mo;
    m_timer.stop();
    if (mo && remainingSeconds(mo->expireTime) > 0) m_timer.start(this, 1.0, [this] { tick(); });
    update();
}

void CouponListView3::tick()
{
    if (!m_mo || remainingSeconds(m_mo->expireTime) <= 0) {
        m_timer.stop();
        NotificationCenter::defaultCenter().post(NFCK_ReloadCoupons);
    }
    update();
}

QString CouponListView3::countdownText() const
{
    const qint64 s = m_mo ? remainingSeconds(m_mo->expireTime) : -1;
    return s < 0 ? QString() : NSString_LTABStr::countDownHMS(s);
}

QRectF CouponListView3::buttonRect() const { return QRectF(width() - 12 - 72, 27, 72, 24); }

void CouponListView3::btnAction()
{
    if (!m_mo) return;
    TrackManager::track(m_idx == 0 ? QStringLiteral("8_14_1") : QStringLiteral("8_14_2"));
    if (!m_mo->link.isEmpty()) SchemeCenter::schemeWithStr(m_mo->link);
}

void CouponListView3::mousePressEvent(QMouseEvent* event)
{
    if (buttonRect().contains(event->position())) btnAction();
}

void CouponListView3::paintEvent(QPaintEvent*)
{
    if (!m_mo) return;
    const auto& t = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), t.White_MainBG());
    p.setPen(t.Line_BG());
    p.drawLine(QPointF(12, height() - 0.5), QPointF(width() - 12, height() - 0.5));
    const double textW = width() - 24 - 72 - 8;
    p.setPen(t.Dark_Title());
    p.setFont(NSFont_LT::lt_autoMediumFontSize(16));
    const QString head = (m_mo->amount.isEmpty() ? QString() : QStringLiteral("$") + m_mo->amount + QLatin1Char(' ')) + m_mo->title;
    p.drawText(QRectF(12, 10, textW, 18), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(head, Qt::ElideRight, int(textW)));
    p.setPen(t.Light_Title());
    p.setFont(NSFont_LT::lt_autoFont(13));
    p.drawText(QRectF(12, 31, textW, 16), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_mo->content, Qt::ElideRight, int(textW)));
    const QString left = countdownText();
    if (!left.isEmpty()) {
        p.setPen(t.Orange_Title());
        p.drawText(QRectF(12, 51, textW, 16), Qt::AlignLeft | Qt::AlignVCenter, left);
    }
    const QRectF b = buttonRect();
    p.setPen(Qt::NoPen);
    p.setBrush(t.aBlue_BG());
    p.drawRoundedRect(b, 3, 3);
    p.setPen(QColor(Qt::white));
    p.setFont(NSFont_LT::lt_autoFont(13));
    const QString btn = m_mo->btnText.isEmpty() ? WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_4")) : m_mo->btnText;
    p.drawText(b, Qt::AlignCenter, p.fontMetrics().elidedText(btn, Qt::ElideRight, int(b.width()) - 6));
}
