#include "shell/LeftItemView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"

#include <QMouseEvent>
#include <QPainter>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {
// The gap between the icon and the title, and how far a short tab may narrow it and shrink the icon.
constexpr double kTitleGap = 6, kLeastTitleGap = 2, kLeastIconSide = 12;

bool isWebAddress(const QString& name)
{
    return name.startsWith(QLatin1String("http://")) || name.startsWith(QLatin1String("https://"));
}

// The height of the tallest of the title's lines as laid out, with the fallback font a script takes
// (a Chinese title's line is taller than the font's own).
double linesHeight(const QStringList& lines, const QFont& font)
{
    double h = QFontMetricsF(font).height();
    for (const QString& text : lines) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(1.0e6);
            h = std::max(h, line.height());
        }
        layout.endLayout();
    }
    return h;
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

QFont LeftItemView::titleFontToFit() const
{
    // A word longer than the item (a German compound) steps the size down before it is cut.
    const double w = std::max(1.0, width() - 4.0);
    const QStringList words = m_title.simplified().split(u' ', Qt::SkipEmptyParts);
    QFont font = NSFont_LT::lt_fontSize(9);
    for (int px = 9; px >= 7; --px) {
        font = NSFont_LT::lt_fontSize(px);
        const QFontMetricsF fm(font);
        if (std::all_of(words.begin(), words.end(), [&](const QString& word) { return fm.horizontalAdvance(word) <= w; })) break;
    }
    return font;
}

QStringList LeftItemView::titleLines(const QFont& font) const
{
    const double w = std::max(1.0, width() - 4.0);
    const QFontMetricsF fm(font);
    QTextLayout layout(m_title.simplified(), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(w);
        lines << layout.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (lines.size() > 2) lines = QStringList{lines.at(0), QStringList(lines.mid(1)).join(u' ')};
    for (QString& line : lines) line = fm.elidedText(line, Qt::ElideRight, w);
    lines.removeAll(QString());
    return lines;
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
    // The title in at most two lines under the icon, broken between words; a word or a rest that
    // does not fit ends in an ellipsis; a word longer than the item first steps the size down. In a
    // tab too short for its icon's own place the icon first comes down inside the tab; where the
    // title would then pass the tab's bottom, the icon moves up, the gap narrows and last the icon
    // grows smaller, so that icon and title stand whole and apart inside the tab.
    const QFont titleFont = titleFontToFit();
    const QStringList lines = m_showLab ? titleLines(titleFont) : QStringList();
    const double lineH = linesHeight(lines, titleFont);
    if (icon.top() < 0) icon.moveTop(0);
    double gap = kTitleGap;
    if (double over = icon.bottom() + gap + lineH * double(lines.size()) - height(); !lines.isEmpty() && over > 0) {
        const double lift = std::min(over, icon.top());
        icon.translate(0, -lift);
        over -= lift;
        const double narrower = std::min(over, kTitleGap - kLeastTitleGap);
        gap -= narrower;
        over -= narrower;
        const double side = std::max(kLeastIconSide, icon.width() - over);
        icon = QRectF(width() / 2.0 - side / 2.0, icon.top(), side, side);
    }
    const double titleTop = icon.bottom() + gap;
    const QString name = shownIcon();
    if (!name.isEmpty() && !isWebAddress(name)) {
        const QPixmap pm = Resources::pixmap(name, devicePixelRatioF());
        if (!pm.isNull()) p.drawPixmap(icon, pm, QRectF(pm.rect()));
    }
    if (!lines.isEmpty()) {
        p.setFont(titleFont);
        p.setPen(lit ? theme.White_Title() : QColor::fromRgbF(1, 1, 1, 0.5));
        for (qsizetype i = 0; i < lines.size(); ++i)
            p.drawText(QRectF(0, titleTop + lineH * double(i), width(), lineH), Qt::AlignHCenter | Qt::AlignTop, lines.at(i));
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
