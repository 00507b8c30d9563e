/*
 * Builds a gift card in two stages: createView makes the fixed parts once, then bindMO fills them
 * and stacks them downwards, each placed from the bottom of the one above, so the order of its
 * steps matters. configItems rebuilds the description lines and derives the card's own height from
 * them. A gift with an end time also gets a band over its icon, whose text cutdown refreshes from
 * a one-second timer if a user was logged in at binding.
 */
#include "newbie/NCGiftItem.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Date.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "model/NCGiftMO.h"
#include "platform/Clock.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

namespace {
bool isDay() { return DayNightThemeManager::sharedData().curThemeIsDay(); }
// Picks by the theme at the moment of the call, so a style sheet built from it keeps its colours
// until it is set again.
QString css(const char* day, const char* night) { return QString::fromLatin1(isDay() ? day : night); }

// The red-to-pink band over the icon of a time-limited gift.
class TimeBand final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, QColor(0xFF, 0x8A, 0x41));
        g.setColorAt(1, QColor(0xFF, 0x18, 0x65));
        p.fillRect(rect(), g);
    }
};

// Types 1 and 6 share a caption, 3 has its own, and any other value falls back to the default.
const char* buttonKey(qint64 type)
{
    switch (type) {
    case 1: case 6: return "LSK_7_4";
    case 3: return "LSK_5_44";
    default: return "LSK_11_19";
    }
}
} // namespace

NCGiftItem::NCGiftItem(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent) { createView(); }

void NCGiftItem::createView()
{
    const double W = width();
    m_iv = new LTBaseIV(this);
    m_iv->setGeometry(24, 24, 72, 72);
    m_titLab = new QLabel(this);
    m_titLab->setGeometry(QRectF(108, 24, W - 132, 22).toRect());
    m_subLab = new QLabel(this);
    m_subLab->setWordWrap(true);
    m_subLab->setFont(NSFont_LT::baseFontAuto(14, QFont::Normal));
    m_subLab->setGeometry(QRectF(108, 24 + 22 + 3, W - 132, 15).toRect());
    m_btn = new LTPushButton(this);
    m_btn->setImagePosition(LTPushButton::NoImage);
    m_btn->setFont(NSFont_LT::baseFontAuto(13, QFont::Normal));
    m_btn->setCursor(Qt::PointingHandCursor);
    m_btn->setAction([this](QWidget*) { btnAction(); });
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("descBox"));
    m_bgView->setAttribute(Qt::WA_StyledBackground);
    configColor();
}

// Leaves out the description lines, which take their colour when configItems creates them.
void NCGiftItem::configColor()
{
    const QString text = css("#0C142C", "#F2F4F7");
    m_titLab->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(text));
    m_subLab->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(text));
    NSView_SaveImg::lt_layerRadius(m_btn, 3, QColor(css("#2E62FF", "#4790FF")));
    m_btn->setContentTintColor(QColor(Qt::white));
    m_bgView->setStyleSheet(QStringLiteral("#descBox { background: %1; border-radius: 3px; }").arg(css("#F3F4F9", "#2E333D")));
}

void NCGiftItem::bindMO(const std::shared_ptr<NCGiftMO>& gift)
{
    m_gmo = gift;
    // A null gift is stored, but the widgets keep what they last showed.
    if (!gift) return;
    const double W = width();
    m_iv->setImage(Resources::image(gift->iconImgName_fmt(), 2));
    const QString amount = gift->currencySymbol + gift->amount;
    QFont big = NSFont_LT::baseFontAuto(24, QFont::DemiBold);
    QFont small = NSFont_LT::baseFontAuto(14, QFont::DemiBold);
    m_titLab->setTextFormat(Qt::RichText);
    // The label reads rich text, so amount and title are escaped; a "<" in either would otherwise
    // be taken as markup.
    m_titLab->setText(QStringLiteral("<span style=\"font-size:%1px; font-weight:600;\">%2</span>"
                                     "<span style=\"font-size:%3px; font-weight:600;\"> %4</span>")
                          .arg(big.pixelSize()).arg(amount.toHtmlEscaped()).arg(small.pixelSize()).arg(gift->title.toHtmlEscaped()));
    m_titLab->setGeometry(QRectF(108, 24, W - 132, std::max(22.0, QFontMetricsF(big).height())).toRect());
    const QString remark = gift->remark.isEmpty() ? QStringLiteral("-") : gift->remark;
    m_subLab->setText(remark);
    const double subH = NSString_LTABStr::lt_boundingH(remark, W - 132, m_subLab->font());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 here and below. A title
    // at 24 with height 22 has its bottom at 45, so the remark starts at 45 + 1 + 3 = 49.
    m_subLab->setGeometry(QRectF(108, m_titLab->geometry().bottom() + 1 + 3, W - 132, subH).toRect());
    const QString title = WQLanguage::ltLocalizedStr(QString::fromLatin1(buttonKey(gift->type)));
    m_btn->setTitle(title);
    const double bw = QFontMetricsF(m_btn->font()).horizontalAdvance(title) + 27;
    m_btn->setGeometry(QRectF(108, m_subLab->geometry().bottom() + 1 + 9, bw, 24).toRect());
    // 96 is the lower edge of the icon (24 + 72), so the box clears both icon and button. A remark
    // from 49 with height 15 puts the button at 73 to 97, and the box starts at 97 + 12 = 109.
    const double boxY = std::max<double>(m_btn->geometry().bottom() + 1, 96) + 12;
    m_bgView->setGeometry(QRectF(24, boxY, W - 48, 15).toRect());
    configItems();
    if (!gift->giftCountdownTime.isEmpty()) {
        createTimeLab();
        if (LTUser::hasLogin()) {
            m_timer.start(this, 1.0, [this] { cutdown(); });
        }
        // Fills in the time at once instead of after the first second. It runs after the timer's
        // start, so a gift that has already ended stops the timer right here. Without a login the
        // text is set just this once.
        cutdown();
    }
}

void NCGiftItem::configItems()
{
    // Deleted directly so that a second binding does not stack new lines over the old ones;
    // findChildren returns a list of its own, which deleting does not disturb.
    for (QLabel* l : m_bgView->findChildren<QLabel*>()) delete l;
    const QFont font = NSFont_LT::baseFontAuto(12, QFont::Normal);
    double y = 8;
    if (m_gmo && !m_gmo->descList.isEmpty()) {
        y = 6;
        const double w = m_bgView->width() - 26;
        const QFontMetricsF fm(font);
        for (qsizetype i = 0; i < m_gmo->descList.size(); ++i) {
            auto* l = new QLabel(m_bgView);
            l->setWordWrap(true);
            l->setFont(font);
            l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(css("#7E82A3", "#F2F4F7")));
            l->setText(m_gmo->descList.at(i));
            // A long description is cut at five lines.
            const double h = std::min(NSString_LTABStr::lt_boundingH(m_gmo->descList.at(i), w, font), fm.lineSpacing() * 5);
            l->setGeometry(QRectF(13, y, w, h).toRect());
            NSView_SaveImg::setATag(l, 100 + i);
            y += h + 4;
        }
        // Two lines of height 15 take y from 6 to 25 to 44; with these 2 the box is 46 high, and
        // the last gap of 4 becomes a bottom margin of 6 like the one at the top. Without
        // descriptions the box is just 8 high.
        y += 2;
    }
    NSView_SaveImg::setLt_h(m_bgView, y);
    // Reads the box's geometry, so the box must have its final height by now.
    NSView_SaveImg::setLt_h(this, m_bgView->geometry().bottom() + 1 + 24);
}

void NCGiftItem::createTimeLab()
{
    // Created at most once; a later binding reuses the band and changes only its text.
    if (m_timeBg) return;
    // As a child of the icon the band uses the icon's coordinates and covers its top 18 rows.
    m_timeBg = new TimeBand(m_iv);
    m_timeBg->setGeometry(0, 0, m_iv->width(), 18);
    m_timeLab = new QLabel(m_timeBg);
    m_timeLab->setGeometry(m_timeBg->rect());
    m_timeLab->setAlignment(Qt::AlignCenter);
    m_timeLab->setFont(NSFont_LT::baseFontAuto(12, QFont::DemiBold));
    m_timeLab->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    m_timeBg->show();
}

// Takes the end as a decimal string of milliseconds; empty or non-numeric text and a time in the
// past all give 0. Both times are cut to whole seconds before subtracting: an end of 10900 at 9100
// gives 10 - 9 = 1, and at 10100 it gives 0 although 800 ms remain.
qint64 NCGiftItem::remainingSeconds(const QString& end)
{
    bool ok = false;
    const qint64 endMs = end.toLongLong(&ok);
    if (!ok) return 0;
    return std::max<qint64>(0, endMs / 1000 - Clock::nowMs() / 1000);
}

void NCGiftItem::cutdown()
{
    // The timer can still fire after a null gift was bound, so the gift is checked on each tick.
    if (!m_gmo || !m_timeLab) return;
    const qint64 left = remainingSeconds(m_gmo->giftCountdownTime);
    m_timeLab->setText(NSString_LTABStr::countDownHMS(left));
    // At the end the band keeps reading 00:00:00 and the clock stops.
    if (left == 0) m_timer.stop();
}

// The callback is optional, and it receives null if no gift is bound.
void NCGiftItem::btnAction()
{
    if (clickBlock) clickBlock(m_gmo);
}
