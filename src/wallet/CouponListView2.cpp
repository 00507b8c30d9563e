#include "wallet/CouponListView2.h"

#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "wallet/CouponCardPaint.h"
#include "wallet/CouponListBannerMo.h"

#include <QMouseEvent>
#include <QPainter>

CouponListView2::CouponListView2(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent) {}

void CouponListView2::setMo(const std::shared_ptr<CouponListBannerMo>& mo)
{
    m_mo = mo;
    update();
}

QRectF CouponListView2::buttonRect() const { return CouponCardPaint::buttonRect(rect()); }

void CouponListView2::useAction()
{
    if (!m_mo) return;
    if (!m_mo->link.isEmpty()) {
        SchemeCenter::schemeWithStr(m_mo->link);
        if (m_use) m_use(m_mo->type);
        return;
    }
    if (m_mo->type == 3) WindowCenter::showRechargeWindow(QString());
    else if (m_mo->type == 1) WindowCenter::showBalanceTradeOrderWin();
    else TrackManager::track(QStringLiteral("8_3_6"));
}

void CouponListView2::mousePressEvent(QMouseEvent* event)
{
    if (buttonRect().contains(event->position())) useAction();
}

void CouponListView2::paintEvent(QPaintEvent*)
{
    if (!m_mo) return;
    QPainter p(this);
    const char* key = m_mo->type == 3 ? "LSK_5_44" : "LSK_7_4";
    CouponCardPaint::paint(p, rect(), CouponCardPaint::fixedColors(), m_mo->currencySymbol + m_mo->amount, m_mo->title,
                           m_mo->remark, WQLanguage::ltLocalizedStr(QString::fromLatin1(key)));
}
