/*
 * Shows one package entry and counts down to its end once a second. setMo reads the seconds left
 * and starts the timer; countDownConfig writes the label, repaints just that strip and, when the
 * count is used up, posts NFCK_ReloadCoupons. The layout is a chain: fittedText cuts and measures
 * the text, textRect takes its height, countDownRect sits below it and buttonRect lines up with
 * that, so a second line of text pushes count and button down together. Painting, presses and tips
 * read the same rects.
 */
#include "wallet/CouponListView3.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/SchemeCenter.h"
#include "wallet/CouponListMo3.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

QFont textFont() { return NSFont_LT::lt_autoFont(15); }
QFont countFont() { return NSFont_LT::lt_autoFont(14); }

// The text as it fits in at most two wrapped lines of that width and no more than that height, cut
// with "…" when it needs more.
QString inTwoLines(const QString& text, const QFont& font, double width, double height)
{
    const QFontMetricsF fm(font);
    // The half point absorbs rounding, so two exact lines still count as fitting.
    const double most = std::min(fm.lineSpacing() * 2, height) + 0.5;
    auto fits = [&](const QString& s) { return fm.boundingRect(QRectF(0, 0, width, 1e4), Qt::TextWordWrap, s).height() <= most; };
    if (fits(text)) return text;
    // Binary search for the longest start of the text that still fits with the "…". mid rounds up
    // because lo = mid must move on: at lo 3 and hi 4, rounding down would give 3 again and never
    // end.
    qsizetype lo = 0, hi = text.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fits(text.left(mid).trimmed() + u'…')) lo = mid;
        else hi = mid - 1;
    }
    // If no text fits beside it, "…" alone comes back.
    return text.left(lo).trimmed() + u'…';
}

} // namespace

CouponListView3::CouponListView3(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setCursor(Qt::ArrowCursor);
}

void CouponListView3::setMo(const std::shared_ptr<CouponListMo3>& mo)
{
    m_mo = mo;
    if (!mo) {
        update();
        return;
    }
    m_countDownSecNum = mo->countDownSecNum();
    // An entry already over, or without an end, starts no count, so a card that was not counting
    // posts no reload for it.
    if (m_countDownSecNum > 0) {
        // A new count replaces a step already scheduled; the first step runs at once.
        m_timer.start(this, 1.0, [this] { countDownConfig(); });
        countDownConfig();
    }
    update();
}

void CouponListView3::countDownConfig()
{
    // A count of 3 shows 3 at once, then 2 and 1; the step after that finds 0 and ends the count.
    if (m_countDownSecNum < 1) {
        // The label keeps its last text.
        m_timer.stop();
        // The timer is stopped before the post, so a count started by a listener during it would
        // not be stopped here.
        NotificationCenter::defaultCenter().post(NFCK_ReloadCoupons);
        return;
    }
    m_countDownText = NSString_LTABStr::countDownStrWithNum(m_countDownSecNum);
    --m_countDownSecNum;
    // Each second changes the count alone: the old digits and the new ones, not the button beside them.
    const QRectF box = countDownRect();
    const double textW = std::ceil(QFontMetricsF(countFont()).horizontalAdvance(m_countDownText)) + 2;
    const QRectF now(box.x(), box.y(), std::min(box.width(), textW), box.height());
    // Joined with the strip painted last, since a shorter new text would otherwise leave old
    // digits standing.
    update(now.united(m_countPainted).toAlignedRect());
    m_countPainted = now;
}

QString CouponListView3::shownText() const
{
    const QString text = m_mo ? m_mo->content : QString();
    return text.size() >= 51 ? QStringLiteral("%1...").arg(text.left(50)) : text;
}

QString CouponListView3::imageName() const
{
    // && binds tighter than ?:, so a card without an entry gets coupon3_2.
    return m_mo && (m_mo->limited || !NSString_LTABStr::lt_emptyString(m_mo->addAmountEndTime)) ? QStringLiteral("coupon3_1")
                                                                                              : QStringLiteral("coupon3_2");
}

QRectF CouponListView3::buttonRect() const
{
    // 18 high, at least 48 wide, its middle on the countdown's.
    const QString title = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_44"));
    // A title 40 wide gives 52; one 30 wide would give 42 and is raised to 48.
    const double w = std::max(48.0, std::ceil(QFontMetricsF(NSFont_LT::lt_autoFont(13)).horizontalAdvance(title)) + 12);
    return QRectF(width() - 12 - w, countDownRect().center().y() - 9, w, 18);
}

void CouponListView3::btnAction()
{
    if (!m_mo) return;
    // The press is tracked even when there is no link to follow.
    TrackManager::track(m_mo->limited ? QStringLiteral("8_14_2") : QStringLiteral("8_14_1"));
    if (!NSString_LTABStr::lt_emptyString(m_mo->btnLink)) SchemeCenter::schemeWithStr(m_mo->btnLink);
}

void CouponListView3::mousePressEvent(QMouseEvent* event)
{
    if (buttonRect().contains(event->position())) btnAction();
}

bool CouponListView3::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip) return LTBaseView::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    if (m_mo && !m_mo->content.isEmpty() && textRect().contains(help->pos())) QToolTip::showText(help->globalPos(), m_mo->content.toHtmlEscaped(), this);
    else QToolTip::hideText();
    return true;
}

QRectF CouponListView3::countDownRect() const
{
    // 6 under the text, from beside the image to 12 from the right edge.
    const double h = std::ceil(QFontMetricsF(countFont()).height());
    // The width stops at 0 on a card narrower than 78.
    return QRectF(66, textRect().bottom() + 6, std::max(0.0, double(width()) - 66 - 12), h);
}

const QString& CouponListView3::fittedText() const
{
    const QString text = shownText();
    const double textW = std::max(0.0, double(width()) - 66 - 12);
    // m_fitWidth starts at -1, which textW cannot equal, so the first call fits even an empty
    // text. The font is not part of the comparison.
    if (text != m_fitFor || textW != m_fitWidth) {
        m_fitFor = text;
        m_fitWidth = textW;
        const QFont font = textFont();
        m_fitted = inTwoLines(text, font, textW, 1e4);
        m_fittedH = m_fitted.isEmpty() ? 0
                                      : std::ceil(QFontMetricsF(font).boundingRect(QRectF(0, 0, textW, 1e4), Qt::TextWordWrap, m_fitted).height());
    }
    return m_fitted;
}

QRectF CouponListView3::textRect() const
{
    // Has to run first: it refreshes m_fitWidth and m_fittedH, which the next line reads.
    fittedText();
    return QRectF(66, 12, m_fitWidth, m_fittedH);
}

void CouponListView3::paintEvent(QPaintEvent* event)
{
    if (!m_mo) return;
    const QRectF painted(event->rect());
    const auto& t = DayNightThemeManager::sharedData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), t.White_MainBG2());
    p.fillRect(QRectF(6, height() - 0.5, width() - 12, 0.5), t.Line_BG());
    const QImage image = Resources::image(imageName());
    if (!image.isNull()) p.drawImage(QRectF(11, 11, 54, 51), image);
    p.setPen(t.Dark_Title());
    p.setFont(textFont());
    // At most two lines: the countdown and the button sit under them.
    const QRectF textRect = this->textRect();
    // The text ends above the count; a repaint of the count alone leaves it.
    if (painted.intersects(textRect)) p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, fittedText());
    if (!m_countDownText.isEmpty()) {
        p.setPen(t.Red_Title());
        p.setFont(countFont());
        p.drawText(countDownRect(), Qt::AlignLeft | Qt::AlignVCenter, m_countDownText);
    }
    const QRectF b = buttonRect();
    p.setPen(Qt::NoPen);
    p.setBrush(t.Blue_Title());
    p.drawRoundedRect(b, 3, 3);
    p.setPen(QColor(Qt::white));
    p.setFont(NSFont_LT::lt_autoFont(13));
    const QString btn = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_44"));
    // buttonRect adds 12 to the title's width and only 6 are held back here, so the title fits
    // uncut.
    p.drawText(b, Qt::AlignCenter, p.fontMetrics().elidedText(btn, Qt::ElideRight, int(b.width()) - 6));
}
