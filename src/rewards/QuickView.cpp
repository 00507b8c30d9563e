#include "rewards/QuickView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"

#include <QPainter>

QuickView::QuickView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("QuickView"));
    m_height = frame.height();
}

void QuickView::setViewHeight(double height)
{
    m_height = std::max(0.0, height);
    if (m_topShowAction) m_topShowAction();
}

void QuickView::paintEvent(QPaintEvent*)
{
    auto& t = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.fillRect(rect(), t.White_MainBG());
    p.setPen(t.Light_Title());
    p.setFont(NSFont_LT::lt_fontSize(11));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("QuickView"));
}
