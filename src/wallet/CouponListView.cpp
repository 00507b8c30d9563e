/*
 * Shows one voucher as a card and keeps its button in step with the voucher's status. setMo stores
 * the voucher and runs reloadView, which picks the background and amount colour, has reloadBtn
 * restyle the button, then sets the tip, the height and the button's place. paintEvent reads what
 * these steps left in the members and places the amount by the button's real position. A press
 * goes through useAction to the host's callback.
 */
#include "wallet/CouponListView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CouponListMo.h"
#include "model/LTPublicData.h"
#include "platform/Resources.h"
#include "ui/TolTipButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace {
constexpr double kBtnW = 54, kBtnH = 18;

// The title's font: 16 points, smaller where its longest word would not fit its line.
QFont titleFont(const QString& text, double width)
{
    // Only the widest single word is measured, since the title can wrap between words but not
    // inside one.
    const QFont f16 = NSFont_LT::lt_autoFont(16);
    const QFontMetricsF fm(f16);
    QString longest;
    for (const QString& word : text.simplified().split(u' ', Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(word) > fm.horizontalAdvance(longest)) longest = word;
    return NSFont_LT::steppedToFit(f16, longest, width);
}

// The remark in at most two lines of the width, each cut with an ellipsis where it is too wide.
QStringList twoLines(const QString& text, const QFont& font, double width)
{
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line has no length until its width is set, so this comes before textLength is read.
        line.setLineWidth(width);
        if (lines.size() == 1) {
            // The second line takes the whole rest of the text, so the ellipsis shows that
            // something was cut.
            lines << QFontMetricsF(font).elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        lines << QFontMetricsF(font).elidedText(text.mid(line.textStart(), line.textLength()).trimmed(), Qt::ElideRight, width);
    }
    layout.endLayout();
    return lines;
}
} // namespace

CouponListView::CouponListView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_useBtn = new TolTipButton(this);
    m_useBtn->setImagePosition(LTPushButton::NoImage);
    m_useBtn->setFont(NSFont_LT::lt_autoBoldFontSize(14));
    m_useBtn->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
    m_useBtn->showTolBg = false;
    m_useBtn->setTitle(lsk("LSK_7_4"));
    m_btnFill = m_titleColor = theme().Light_Title();
    m_amountColor = theme().Dark_Title();
    // The action checks the QPointer, so it does nothing once the card is gone.
    QPointer<CouponListView> self(this);
    m_useBtn->setAction([self](QWidget*) { if (self) self->useAction(); });
    placeButton();
    reloadBtn();
}

// A third of the card, but at least 75: width 300 gives 100, width 180 gives 75.
double CouponListView::rightW() const { return std::max(75.0, width() / 3.0); }

QRectF CouponListView::buttonRect() const { return QRectF(m_useBtn->geometry()); }

void CouponListView::placeButton()
{
    // Centred in the right column, 9 above the bottom. On a card of 300 by 60 the button lands at
    // x 223, y 33.
    const double r = rightW();
    m_useBtn->setGeometry(QRectF(width() - r + (r - kBtnW) / 2, height() - 9 - kBtnH, kBtnW, kBtnH).toRect());
}

void CouponListView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    placeButton();
}

void CouponListView::setMo(const std::shared_ptr<CouponListMo>& mo)
{
    m_mo = mo;
    reloadView();
}

void CouponListView::changeThemeColor()
{
    // Cleared before the repaint, as textX and paintEvent read it: the text moves back from 24 to
    // 6.
    m_newbie = false;
    reloadView();
}

void CouponListView::newbieWinConfig()
{
    // Call this after setMo: reloadView sets the amount colour, the background and the button fill
    // again, while m_newbie stays set.
    m_newbie = true;
    m_amountColor = QColor(0x0C, 0x14, 0x2C);
    m_bgName = QStringLiteral("quan_bg_2");
    m_btnFill = theme().Blue_Title();
    NSView_SaveImg::lt_layerRadius(m_useBtn, 2, m_btnFill);
    update();
}

// The tip may show only while showUserInfo is off. The flag is read at this moment, so a change of
// it needs another call.
void CouponListView::configTolTip() { m_useBtn->canShow = !LTPublicData::sharedData().showUserInfo; }

void CouponListView::reloadView()
{
    if (!m_mo) {
        update();
        return;
    }
    if (QWidget* win = window()) {
        m_useBtn->windowView = win;
        if (LTPublicData::sharedData().keyWindow == win) m_useBtn->offectY = 39;
    }
    const bool unUse = m_mo->isUnUse();
    const QString bg = unUse ? QStringLiteral("quan_bg_1") : QStringLiteral("quan_bg_0");
    m_bgName = theme().isDay() ? bg : QStringLiteral("b_") + bg;
    m_amountColor = unUse ? theme().White_Title() : theme().Dark_Title();
    reloadBtn();
    // The hover tip: the validity or the used-up notice where the voucher has one, else the title the
    // button has now (after its state's look, so it never names the previous voucher's state).
    const QString tip = m_mo->tip_ftm();
    m_useBtn->tolTip = NSString_LTABStr::lt_notemptyString(tip) ? tip : m_useBtn->title();
    configTolTip();
    // Two heights: one line of remark, or more.
    const double textW = width() - rightW() - 12;
    const double remarkH = NSString_LTABStr::wq_labheightWidth(m_mo->remark, textW, NSFont_LT::lt_autoFont(16), 2);
    resize(width(), remarkH < 15 ? 60 : 66);
    // A hidden widget gets its resize event only before it is shown, so the button is moved here
    // at once.
    placeButton();
    update();
}

void CouponListView::reloadBtn()
{
    if (!m_mo) {
        NSView_SaveImg::lt_layerRadius(m_useBtn, 2, m_btnFill);
        m_useBtn->setContentTintColor(m_titleColor);
        return;
    }
    const auto& t = theme();
    // The title is settled first because the font below is fitted to it, within 50 points. Status
    // 5 shares its title with status 1 but is drawn faded.
    switch (m_mo->status) {
    case 1: m_useBtn->setTitle(lsk("LSK_7_4")); m_titleColor = t.White_Title(); m_btnFill = QColor(0xFF, 0x9C, 0x00); break;
    case 2:
    case 100: m_useBtn->setTitle(lsk("LSK_7_5")); m_titleColor = t.Blue_Title(); m_btnFill = Qt::transparent; break;
    case 3:
    case 6: m_useBtn->setTitle(lsk("LSK_3_107")); m_titleColor = t.Light_Title(); m_btnFill = Qt::transparent; break;
    case 4: m_useBtn->setTitle(lsk("LSK_7_6")); m_titleColor = t.White_Title(); m_btnFill = t.Blue_Title(); break;
    case 5: m_useBtn->setTitle(lsk("LSK_7_4")); m_titleColor = QColor::fromRgbF(1, 1, 1, 0.4); m_btnFill = QColor::fromRgbF(1, 1, 1, 0.3); break;
    default: break;  // another state keeps the look it had
    }
    // A title longer than the button steps its font down before it is cut.
    m_useBtn->setFont(NSFont_LT::steppedToFit(NSFont_LT::lt_autoBoldFontSize(14), m_useBtn->title(), kBtnW - 4));
    m_useBtn->setContentTintColor(m_titleColor);
    NSView_SaveImg::lt_layerRadius(m_useBtn, 2, m_btnFill);
}

void CouponListView::useAction()
{
    if (m_mo && m_show) m_show(m_mo);
}

QString CouponListView::titleText() const { return m_mo ? m_mo->remark : QString(); }
QString CouponListView::timeText() const { return m_mo ? m_mo->expired_ftm() : QString(); }
QString CouponListView::amountText() const
{
    return m_mo ? QStringLiteral("$%1").arg(NSString_LTABStr::fmtStr_ceil_s2(m_mo->amount)) : QStringLiteral("$100");
}
bool CouponListView::newIconShown() const { return m_mo && m_mo->isNewIcon; }

void CouponListView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap bg = Resources::pixmap(m_bgName);
    if (!bg.isNull()) p.drawPixmap(rect(), bg);
    if (newIconShown()) p.drawPixmap(QRect(1, 1, 24, 12), Resources::pixmap(QStringLiteral("quan_new")));
    // Without a voucher the background is all that is drawn, so the "$100" of amountText does not
    // reach the screen.
    if (!m_mo) return;
    // textW gives back what x is shifted by, so the text ends at the same edge in both looks: at
    // width 300, 6 + 188 and 24 + 170 both make 194.
    const double r = rightW(), x = textX(), textW = width() - r - 12 - (x - 6);
    const QColor titleColor = m_newbie ? QColor(0x0C, 0x14, 0x2C) : theme().Dark_Title();
    const QFont f16 = titleFont(titleText(), textW);
    p.setFont(f16);
    p.setPen(titleColor);
    const QStringList lines = twoLines(titleText(), f16, textW);
    const double lineH = QFontMetricsF(f16).height() + 2;
    // The lines are centred in the top 53 points: two lines of 21 start at 5.5, a single one at
    // 16.
    const double top = (53 - lines.size() * lineH) / 2;
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(x, top + i * lineH, textW, lineH), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    const QFont f12 = NSFont_LT::lt_autoFont(12);
    p.setFont(f12);
    p.setPen(theme().Light_Title());
    p.drawText(QRectF(x, height() - 12 - 12, m_newbie ? width() - x - r : textW, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(f12).elidedText(timeText(), Qt::ElideRight, textW));
    const QFont f24 = NSFont_LT::lt_autoSBoldFontSize(24);
    p.setFont(f24);
    p.setPen(m_amountColor);
    // Placed from the button's y, so the amount stays 5 above it: with the button at 33 it runs
    // from 5 to 28.
    const QRectF amount(width() - r, m_useBtn->y() - 5 - 23, r, 23);
    p.drawText(amount, Qt::AlignCenter, QFontMetricsF(f24).elidedText(amountText(), Qt::ElideRight, r));
}
