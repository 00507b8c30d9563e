/*
 * Draws a labelled box in place of a real view and remembers whether it was told to work. The
 * height picks one of two layouts, and a press goes either to the owner's callback or on to the
 * parent widget.
 */
#include "shell/ShellPlaceholderView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"

#include <QMouseEvent>
#include <QPainter>

ShellPlaceholderView::ShellPlaceholderView(const QString& className, const QRectF& frame, QWidget* parent)
    : LTBaseView(frame, parent), m_className(className)
{
    setObjectName(className);
    changeThemeColor();
}

void ShellPlaceholderView::showView(bool show)
{
    m_working = show;
    setHidden(!show);
}

void ShellPlaceholderView::changeThemeColor() { update(); }

void ShellPlaceholderView::paintEvent(QPaintEvent*)
{
    const auto& theme = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts a one-pixel pen on pixel centres, which keeps antialiased lines
    // sharp.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QString size = QStringLiteral("%1 × %2").arg(width()).arg(height());
    if (height() < 48) {
        // A thin stand-in (a ticker in a status bar) carries its name and size on one line.
        p.setFont(NSFont_LT::lt_fontSize(10));
        p.setPen(theme.Light_Title());
        p.drawText(QRectF(rect()).adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, m_className + QStringLiteral("  ·  ") + size);
        return;
    }
    p.fillRect(rect(), theme.White_MainBG());
    p.setPen(QPen(theme.Line_BG3(), 1, Qt::DashLine));
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 4, 4);
    QFont nameFont = NSFont_LT::baseFont(13, QFont::Medium);
    QFont sizeFont = NSFont_LT::lt_fontSize(11);
    const double lineH = QFontMetricsF(nameFont).height();
    // The name ends at mid-height and the size starts 2 below it: with height 100 and a line of
    // 16, the name takes 34 to 50 and the size 52 to 68.
    const QRectF nameRect(0, height() / 2.0 - lineH, width(), lineH);
    p.setFont(nameFont);
    p.setPen(theme.Dark_Title());
    p.drawText(nameRect, Qt::AlignHCenter | Qt::AlignBottom, m_className);
    p.setFont(sizeFont);
    p.setPen(theme.Light_Title());
    p.drawText(QRectF(0, height() / 2.0 + 2, width(), lineH), Qt::AlignHCenter | Qt::AlignTop, size);
}

void ShellPlaceholderView::mousePressEvent(QMouseEvent* event)
{
    if (clickAction) {
        clickAction();
        event->accept();
        return;
    }
    // Ignoring the event lets Qt offer the press to the parent widget.
    event->ignore();
}
