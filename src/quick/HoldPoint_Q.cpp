#include "quick/HoldPoint_Q.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "net/TrackManager.h"
#include "platform/DisplaySettings.h"
#include "platform/Resources.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}
} // namespace

std::array<QColor, 5> QuickMarkStyle::colors()
{
    return {theme().Green_TitleAlpha(0.8), theme().Red_TitleAlpha(0.8), withAlpha(QColor(0x5A, 0x44, 0xE5), 0.8),
            withAlpha(QColor(0xFF, 0x6E, 0x00), 0.8), theme().BlueA_Title(0.6)};
}

std::array<QString, 5> QuickMarkStyle::imgNames()
{
    std::array<QString, 5> names{QStringLiteral("dotLine_green"), QStringLiteral("dotLine_red"), QStringLiteral("dotLine_purple"),
                                 QStringLiteral("dotLine_orange"), QStringLiteral("dotLine_bule")};
    if (DisplaySettings::redUpValue()) std::swap(names[0], names[1]);
    return names;
}

HoldPoint_Q::HoldPoint_Q(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent), m_centerX(frame.x())
{
    m_colors = QuickMarkStyle::colors();
    m_point = QRectF(0, 0, frame.height(), frame.height());
    setCursor(Qt::PointingHandCursor);
}

QColor HoldPoint_Q::color() const { return m_colors[std::min<size_t>(m_tipTyp, m_colors.size() - 1)]; }

void HoldPoint_Q::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    m_centerX = rect.x();
    m_point = QRectF(0, 0, rect.height(), rect.height());
}

void HoldPoint_Q::setHoldMO(const std::shared_ptr<HoldMO>& hold)
{
    m_hold = hold;
    configUI();
}

void HoldPoint_Q::setShowHighlight(bool highlight)
{
    m_highlight = highlight;
    configUI();
}

void HoldPoint_Q::setExpandPoint(bool expand)
{
    m_expand = expand;
    configUI();
    if (m_expandBlock && m_hold) m_expandBlock(m_expand || m_highlight, m_hold, m_tipTyp);
}

void HoldPoint_Q::clickPoint()
{
    TrackManager::track(QStringLiteral("18_3_8"));
    m_highlight = !m_highlight;
    configUI();
    if (m_clickBlock && m_hold) m_clickBlock(m_expand || m_highlight, m_hold, m_tipTyp);
}

void HoldPoint_Q::configUI()
{
    m_tipTyp = m_hold && m_hold->buyType == 2 ? 0 : 1;
    if (m_arrowName != arrowName()) {
        m_arrowName = arrowName();
        m_arrow = Resources::image(m_arrowName, 2.0);
    }
    if (m_hold && (m_expand || m_highlight)) {
        m_text = m_expand ? QStringLiteral("$%1  |  %2").arg(m_hold->amount, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_13_12")))
                          : QStringLiteral("$%1").arg(m_hold->amount);
        const QFontMetricsF fm(NSFont_LT::lt_autoFont(14));
        config_textBtn_w(std::ceil(fm.horizontalAdvance(m_text)) + 12);
    } else {
        m_text.clear();
        config_textBtn_w(0);
    }
    update();
}

void HoldPoint_Q::config_textBtn_w(double w)
{
    const double h = height();
    if (!m_expand && !m_highlight) {
        NSView_SaveImg::setFrame(this, QRectF(m_centerX - h / 2, y(), h, h));
        m_point = QRectF(0, 0, h, h);
        m_textRect = QRectF();
        return;
    }
    m_point = QRectF(2, 0, h, h);
    const double total = 2 + h + mar + w;
    NSView_SaveImg::setFrame(this, QRectF(m_centerX - total / 2, y(), total, h));
    m_textRect = QRectF(2 + h + mar, 0, w, h);
}

void HoldPoint_Q::changeThemeColor()
{
    m_colors = QuickMarkStyle::colors();
    update();
}

void HoldPoint_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double h = height();
    QPainterPath bg;
    bg.addRoundedRect(QRectF(rect()), h / 2, h / 2);
    p.fillPath(bg, color());
    if (!m_arrow.isNull()) {
        const QSizeF s = m_arrow.size() / 2.0;
        const QRectF r(m_point.center().x() - s.width() / 2, m_point.center().y() - s.height() / 2, s.width(), s.height());
        p.drawImage(r, m_arrow);
    }
    if (!m_text.isEmpty()) {
        p.setFont(NSFont_LT::lt_autoFont(14));
        p.setPen(theme().White_Title());
        p.drawText(m_textRect, Qt::AlignLeft | Qt::AlignVCenter, m_text);
    }
}

void HoldPoint_Q::mousePressEvent(QMouseEvent* event) { event->accept(); }

void HoldPoint_Q::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) clickPoint();
}
