#include "shell/LeftItemView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

namespace {
bool isWebAddress(const QString& name)
{
    return name.startsWith(QLatin1String("http://")) || name.startsWith(QLatin1String("https://"));
}
} // namespace

LeftItemView::LeftItemView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void LeftItemView::setTitle(const QString& title)
{
    m_title = title;
    update();
}

void LeftItemView::setIsSelect(bool select)
{
    m_isSelect = select;
    update();
}

void LeftItemView::setShowLab(bool show)
{
    m_showLab = show;
    update();
}

void LeftItemView::setIsNew(bool isNew)
{
    m_isNew = isNew;
    update();
}

void LeftItemView::setShowRedPoint(bool show)
{
    m_dotText = QString();
    m_dotShown = show;
    update();
}

void LeftItemView::setShowRedPoint_doll(bool show)
{
    m_dotText = QStringLiteral("$");
    m_dotShown = show;
    update();
}

double LeftItemView::iconSide() const { return (m_isBigIcon || isWebAddress(m_imgSel)) ? 30.0 : 18.0; }

QRectF LeftItemView::iconRect() const
{
    const double s = iconSide();
    // With the title shown the pair (icon, 6-point gap, title) is what is centred.
    const double cy = height() / 2.0 - 8.0;
    return QRectF(width() / 2.0 - s / 2.0, cy - s / 2.0, s, s);
}

QString LeftItemView::shownIcon() const { return (m_isSelect || m_hover) ? m_imgSel : m_img; }

void LeftItemView::paintEvent(QPaintEvent*)
{
    const auto& theme = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool lit = m_isSelect || m_hover;
    if (lit) p.fillRect(rect(), QColor::fromRgbF(1, 1, 1, 0.1));
    if (m_isSelect) p.fillRect(QRectF(0, 0, 2, height()), theme.Blue_Title());

    QRectF icon = iconRect();
    const QString name = shownIcon();
    if (!name.isEmpty() && !isWebAddress(name)) {
        const QPixmap pm = Resources::pixmap(name, devicePixelRatioF());
        if (!pm.isNull()) p.drawPixmap(icon, pm, QRectF(pm.rect()));
    }
    if (m_showLab && !m_title.isEmpty()) {
        p.setFont(NSFont_LT::lt_fontSize(9));
        p.setPen(lit ? theme.White_Title() : QColor::fromRgbF(1, 1, 1, 0.5));
        QTextOption opt(Qt::AlignHCenter | Qt::AlignTop);
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        p.drawText(QRectF(2, icon.bottom() + 6, width() - 4, 24), m_title, opt);
    }
    if (m_isNew) {
        const QPixmap badge = Resources::pixmap(QStringLiteral("LB_new"), devicePixelRatioF());
        if (!badge.isNull()) p.drawPixmap(QRectF(width() / 2.0 - 15, 0, 30, 19), badge, QRectF(badge.rect()));
    }
    if (m_dotShown) {
        const QPointF c(width() / 2.0 + 9, height() / 2.0 - 15);
        const double d = m_dotText.isEmpty() ? 8 : 11;
        const QRectF dot(c.x() - d / 2, c.y() - d / 2, d, d);
        p.setPen(Qt::NoPen);
        p.setBrush(theme.Red_BG());
        p.drawEllipse(dot);
        if (!m_dotText.isEmpty()) {
            p.setPen(theme.White_Title());
            p.setFont(NSFont_LT::lt_boldFontSize(8));
            p.drawText(dot, Qt::AlignCenter, m_dotText);
        }
    }
}

void LeftItemView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (tapAction) tapAction(NSView_SaveImg::aTag(this));
}

void LeftItemView::enterEvent(QEnterEvent*)
{
    m_hover = true;
    update();
}

void LeftItemView::leaveEvent(QEvent*)
{
    m_hover = false;
    update();
}
