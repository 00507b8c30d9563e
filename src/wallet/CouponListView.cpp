#include "wallet/CouponListView.h"

#include "foundation/WQLanguage.h"
#include "model/CouponListMo.h"
#include "wallet/CouponCardPaint.h"

#include <QMouseEvent>
#include <QPainter>

CouponListView::CouponListView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent) {}

void CouponListView::setMo(const std::shared_ptr<CouponListMo>& mo)
{
    m_mo = mo;
    resize(width(), 60);
    configTolTip();
    update();
}

void CouponListView::newbieWinConfig()
{
    m_fixedColors = true;
    update();
}

void CouponListView::configTolTip() { setToolTip(m_mo ? m_mo->remark : QString()); }

QRectF CouponListView::buttonRect() const { return CouponCardPaint::buttonRect(rect()); }

void CouponListView::useAction()
{
    if (m_mo && m_show) m_show(m_mo);
}

void CouponListView::mousePressEvent(QMouseEvent* event)
{
    if (buttonRect().contains(event->position())) useAction();
}

void CouponListView::paintEvent(QPaintEvent*)
{
    if (!m_mo) return;
    QPainter p(this);
    CouponCardPaint::paint(p, rect(), m_fixedColors ? CouponCardPaint::fixedColors() : CouponCardPaint::themeColors(),
                           QStringLiteral("$") + m_mo->amount, m_mo->title, m_mo->remark,
                           WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_4")));
}
