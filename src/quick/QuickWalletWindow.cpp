/*
 * Lays out a compensation notice from a closed order's fields and scales its texts to fit fixed
 * frames. The setter only stores the order; showing the window or changing the language runs
 * configData, which writes the texts, fits the fonts and ends by applying the theme colours.
 * Closing sends the seen report first and then hands over to the base class. The frames are
 * computed once, in createView, so a longer text has to shrink and cannot push its neighbours
 * down.
 */
#include "quick/QuickWalletWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/HoldHisMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/Resources.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/WindowTitltBar.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {
// Shared by the credit text and the badge's fallback tint, and the same by day and by night.
const QColor kCreditColour(255, 129, 0);

// A borderless button without an image serves as a text line; mouse events pass through it, so it
// does not react to clicks.
LTPushButton* label(QWidget* parent, const QFont& font, int align = kTextAlignLeft)
{
    auto* b = new LTPushButton(parent);
    b->setBordered(false);
    b->setImagePosition(LTPushButton::NoImage);
    b->setFont(font);
    b->setAlignment(align);
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    return b;
}

// Heading and explanation: plain text, wrapped and shrunk to fit their frames.
QLabel* wrapLabel(QWidget* parent, const QFont& font)
{
    auto* l = new QLabel(parent);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Tries pixel sizes from maxPx down and keeps the first whose wrapped text is no taller than the
// label. If none fits, the last size tried stays: a long heading called with 18 and 12 ends at 12.
// The label's geometry and text must be set beforehand, as both are measured.
void fitText(QLabel* label, double maxPx, double minPx)
{
    QFont f = label->font();
    for (double px = maxPx; px >= minPx; px -= 1) {
        f.setPixelSize(int(px));
        // The height of 10000 leaves the wrapped text room to grow, so the result is its full
        // height at the label's width.
        const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap | Qt::AlignCenter, label->text());
        if (need.height() <= label->height()) break;
    }
    label->setFont(f);
}

// The badge: its image when the bundle has it, else a rounded tint.
class CreditBadge final : public LTBaseView {
public:
    using LTBaseView::LTBaseView;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QImage img = Resources::image(QStringLiteral("q_quanBG"), 2.0);
        if (!img.isNull()) {
            p.drawImage(QRectF(rect()), img);
            return;
        }
        QColor tint = kCreditColour;
        // 28 of 255 is about 11 % opacity, so the credit text in the same colour still stands out
        // on it.
        tint.setAlpha(28);
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
};
} // namespace

QString QuickWalletWindow::tagFor(const QString& orderId) { return QStringLiteral("QuickWalletWindow_") + orderId; }

QuickWalletWindow::QuickWalletWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    createView();
    changeThemeColor();
}

void QuickWalletWindow::createView()
{
    QWidget* c = continerView;
    const double W = c->width();
    m_titleLab = wrapLabel(c, NSFont_LT::lt_autoBoldFontSize(18));
    m_titleLab->setGeometry(48, 9, int(W - 96), 38);
    m_msgLab = wrapLabel(c, NSFont_LT::lt_autoFont(16));
    m_msgLab->setGeometry(48, 47, int(W - 96), 48);
    // The explanation ends at 47 + 48 = 95; the badge follows after an 18 px gap, at 113.
    m_creditBG = new CreditBadge(QRectF((W - 204) / 2, 95 + 18, 204, 60), c);
    m_creditLab = label(m_creditBG, NSFont_LT::lt_autoMediumFontSize(40));
    // This 124 px width is the limit configData shrinks the amount to.
    m_creditLab->setGeometry(74, 0, 124, 60);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap: a badge
    // at 113, 60 high, has its bottom at 172, and this box starts at 191.
    m_orderView = new LTBaseView(QRectF(42, m_creditBG->geometry().bottom() + 1 + 18, W - 84, 131), c);
    // Row tops fall at 12, 41, 70 and 99; the last row ends at 116 of the box's 131 px.
    for (int i = 0; i < 4; ++i) {
        m_tips[i] = label(m_orderView, NSFont_LT::lt_autoFont(16));
        m_tips[i]->setGeometry(12, 12 + 29 * i, 93, 17);
        m_values[i] = label(m_orderView, NSFont_LT::lt_autoFont(16));
        m_values[i]->setGeometry(108, 12 + 29 * i, int(m_orderView->width() - 108 - 6), 17);
    }
}

void QuickWalletWindow::showAction()
{
    BaseWindow::showAction();
    configData();
}

void QuickWalletWindow::hideAction()
{
    // The notice is reported seen once, so the tab does not open it again at its next showing.
    if (m_data && !m_reported && !m_data->ID.isEmpty()) {
        // Set before the request leaves and not reset when it fails, so closing again sends
        // nothing. The reply handler captures nothing and so does not depend on the window still
        // existing.
        m_reported = true;
        RequestCenter::reqOptionNotifyShowWithOrderId(m_data->ID, [](const LTResponse&) {});
    }
    // Comes last because the window is marked to be released when closed, and the report above
    // still needs its members.
    BaseWindow::hideAction();
}

// Refills everything, since translated texts have other widths and need their sizes fitted again.
void QuickWalletWindow::changeLanguage() { configData(); }

// Without an order only the window title is set and the other texts stay as they are.
void QuickWalletWindow::configData()
{
    setWinTitle(lsk("LSK_AppName"));
    if (!m_data) return;
    const HoldHisMO& d = *m_data;
    const QString comp = NSString_LTABStr::lt_notemptyString(d.compensateAmount) ? d.compensateAmount : QStringLiteral("0");
    m_titleLab->setText(WQLanguage::localizedStr(QStringLiteral("LSK_13_32"), {d.contract, comp}));
    fitText(m_titleLab, 18, 12);
    m_msgLab->setText(lsk("LSK_13_31"));
    fitText(m_msgLab, 16, 11);
    const QString unit = lsk("LSK_3_25");
    LTTextAttributes big;
    // The amount shrinks until it fits the badge.
    double px = 40;
    const QString amountText = QStringLiteral("$%1 ").arg(comp);
    // Amount and unit share one line, so their widths are added: 40 px with a 20 px unit, then 38
    // with 19, down to 16 with 8. At 16 the loop ends even if the line is still too wide.
    while (px > 16 && QFontMetricsF(NSFont_LT::lt_autoMediumFontSize(px)).horizontalAdvance(amountText) +
                          QFontMetricsF(NSFont_LT::lt_autoSFontSize(std::min(20.0, px / 2))).horizontalAdvance(unit) > m_creditLab->width())
        px -= 2;
    big.font = NSFont_LT::lt_autoMediumFontSize(px);
    big.foregroundColor = kCreditColour;
    LTAttributedString credit(amountText, big);
    LTTextAttributes small = big;
    small.font = NSFont_LT::lt_autoSFontSize(std::min(20.0, px / 2));
    credit.append(LTAttributedString(unit, small));
    m_creditLab->setAttributedTitle(credit);
    // Captions and values are paired by index, so both must keep the same order.
    const char* tips[] = {"LSK_13_24", "LSK_3_16", "LSK_3_76", "LSK_3_49"};
    for (int i = 0; i < 4; ++i) m_tips[i]->setTitle(lsk(tips[i]));
    m_values[0]->setTitle(QStringLiteral("$") + d.amount_ftm());
    m_values[1]->setTitle(d.profitLoss_fmt());
    m_values[2]->setTitle(d.closePrice);
    m_values[3]->setTitle(d.fee_ftm());
    changeThemeColor();
}

void QuickWalletWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = theme();
    NSView_SaveImg::setLt_bgColor(continerView, t.White_MainBG());
    if (titleBar) NSView_SaveImg::setLt_bgColor(titleBar, t.Light1_BG());
    // The labels exist only once createView has run; before that only the backgrounds can be
    // coloured.
    if (!m_titleLab) return;
    auto tint = [](QLabel* l, const QColor& c) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, c);
        l->setPalette(pal);
    };
    tint(m_titleLab, t.Dark_Title());
    tint(m_msgLab, t.Light_Title());
    m_creditLab->setContentTintColor(kCreditColour);
    NSView_SaveImg::lt_layerRadius(m_orderView, 3, t.Light_BG());
    for (int i = 0; i < 4; ++i) {
        m_tips[i]->setContentTintColor(t.Light_Title());
        // Row 1, the profit or loss, has a colour of its own.
        m_values[i]->setContentTintColor(i == 1 ? t.Red_Title() : t.Dark_Title());
    }
}

QString QuickWalletWindow::titleText() const { return m_titleLab->text(); }
// Falls back to the plain title as long as no attributed credit has been set.
QString QuickWalletWindow::creditText() const
{
    const auto& abs = m_creditLab->attributedTitle();
    return abs ? abs->string() : m_creditLab->title();
}
QString QuickWalletWindow::valueText(int row) const { return row >= 0 && row < 4 ? m_values[row]->title() : QString(); }
