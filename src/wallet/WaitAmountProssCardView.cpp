/*
 * Turns one trading goal into texts, rectangles and heights, then paints them. bindMo does the
 * measuring and stores the results in the card's fields, and paintEvent takes its positions from
 * there, so a changed goal or width needs another bindMo. A theme change rebuilds the coloured
 * next-step lines and repaints. The trade button is a child widget placed by the same layout.
 */
#include "wallet/WaitAmountProssCardView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/WaitAmountMoreMO.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTradeH = 33;
QColor textColor() { return theme().isDay() ? QColor(0x0C, 0x14, 0x2C) : QColor(0xF2, 0xF4, 0xF7); }

// The text with the first occurrence of `value` in Blue_Title.
LTAttributedString withBlueValue(const QString& text, const QString& value)
{
    LTAttributedString out(text);
    // A translation that lacks the value gives -1 and stays plain. An empty value is found at 0,
    // so it needs its own test to avoid a zero-length range.
    const qsizetype at = text.indexOf(value);
    if (at >= 0 && !value.isEmpty()) {
        LTTextAttributes blue;
        blue.foregroundColor = theme().Blue_Title();
        out.addAttributes({at, value.size()}, blue);
    }
    return out;
}

// Every text of the card but the title is drawn in one size, wrapped within its room.
LTTextRenderOptions textOptions(const QColor& ink)
{
    // Measuring and painting both take their font from here, so the heights that bindMo reserves
    // match the lines that paintEvent draws.
    LTTextRenderOptions options;
    options.defaultFont = NSFont_LT::lt_autoFont(15);
    options.defaultColor = ink;
    return options;
}

double textHeight(const LTAttributedString& text, double width)
{
    if (text.isEmpty() || width <= 0) return 0;
    return std::ceil(text.layoutFor(width, textOptions(textColor()))->size().height());
}
} // namespace

WaitAmountProssCardView::WaitAmountProssCardView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    const double w = frame.width();
    trackRect = QRectF(18, 43 + 15 + 12, w - 36, 6);
    amountRect = QRectF(18, trackRect.bottom() + 9, w - 36, 15);
    prossRect = amountRect;
    tradeRect = QRectF(0, prossRect.bottom() + 12, w, kTradeH);
    tradeBtn = new LTPushButton(this);
    tradeBtn->setFont(NSFont_LT::lt_autoFont(15));
    QPointer<WaitAmountProssCardView> self(this);
    tradeBtn->setAction([self](QWidget*) { if (self) self->tradeAction(); });
    tradeBtn->hide();
    changeThemeColor();
}

// needTrade has to be set beforehand, since setNeedTrade stores the flag without a new layout. A
// null goal replaces the stored one, which disables tradeAction, but the last texts and frames
// stay.
void WaitAmountProssCardView::bindMo(const std::shared_ptr<WaitAmountMoreMO>& goal)
{
    mo = goal;
    if (!goal) return;
    const double w = width();
    title = goal->title;
    sentence = goal->tradeSendAmount_ftm();
    trackRect = QRectF(18, 43 + 15 + 12, w - 36, 6);
    // The track clips the fill: a rate above 1 is a full bar, never more.
    fillWidth = trackRect.width() * std::clamp(goal->taskCompleRate(), 0.0, 1.0);

    amountText = NSString_LTABStr::lt_notemptyString(goal->taskTradeAmount) ? QStringLiteral("$") + goal->taskTradeAmount : QStringLiteral("$-");
    // The amount's room is capped at 156: a text 80 wide gets 86, and on a card 400 wide it starts
    // at 296, which leaves 278 for the progress text.
    const double amountW = std::min(QFontMetricsF(NSFont_LT::lt_autoFont(15)).horizontalAdvance(amountText), 150.0) + 6;
    amountRect = QRectF(w - 18 - amountW, trackRect.bottom() + 9, amountW, 15);
    prossText = goal->taskProssAbs();
    // A progress text longer than its room beside the goal amount wraps there instead of running into it.
    const double prossW = amountRect.x() - 18;
    const double prossTextH = std::max(amountRect.height(), textHeight(prossText, prossW));
    // The track ends at 76, this box starts at 79 and the text at 85. A text 40 high gives max(27,
    // 6 + 40 + 6) = 52, so the box ends at 131, 6 below the text.
    prossRect = QRectF(18, trackRect.bottom() + 3, prossW, std::max(amountRect.height() + 12, amountRect.y() - trackRect.bottom() - 3 + prossTextH + 6));

    tradeShown = needTrade;
    reloadTradeView();
    // A title too long for the button is drawn a step smaller; one that still does not fit widens
    // the button to the left, its right edge kept 18 inside the card, and the lines give way.
    const double tradeW = tradeBtn->fitTitle(NSFont_LT::lt_autoFont(15), 66, 4);
    // The lines end 8 points before the trade button.
    lineRoom = std::min(249.0, w - 18 - tradeW - 8.0 - 18.0);
    promptH = std::max(kTradeH / 2, textHeight(promptText, lineRoom));
    releaseH = std::max(kTradeH / 2, textHeight(releaseText, lineRoom));
    // Each line gets at least 16.5, so two short lines fill the minimum of 33; heights of 40 and
    // 20 give 60, and the button, 30 high, sits 15 below the top.
    tradeRect = QRectF(0, prossRect.bottom() + 12, w, std::max(kTradeH, promptH + releaseH));
    tradeBtn->setGeometry(QRectF(w - 18 - tradeW, tradeRect.y() + (tradeRect.height() - 30) / 2, tradeW, 30).toRect());
    tradeBtn->setVisible(tradeShown);
    // The card sets its own height here: without a trade area it ends 18 below the progress box,
    // and tradeRect is computed but left out.
    NSView_SaveImg::setLt_h(this, (tradeShown ? tradeRect.bottom() : prossRect.bottom()) + 18);
    update();
}

void WaitAmountProssCardView::reloadTradeView()
{
    tradeBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_88")));
    NSView_SaveImg::lt_layerRadius(tradeBtn, 3, theme().Blue_Title());
    tradeBtn->setContentTintColor(theme().White_Title());
    if (!mo) return;
    const QString next = QStringLiteral("$") + mo->nowTradeAmount;
    promptText = withBlueValue(WQLanguage::localizedStr(QStringLiteral("LSK_18_14"), {next}), next);
    const QString gain = QStringLiteral("+$") + mo->nowGetAmount;
    releaseText = withBlueValue(WQLanguage::localizedStr(QStringLiteral("LSK_18_15"), {gain}), gain);
}

void WaitAmountProssCardView::tradeAction()
{
    if (!mo) return;
    if (NSString_LTABStr::lt_notemptyString(mo->link)) SchemeCenter::schemeWithStr(mo->link);
    else WindowCenter::showCreateOrderWindow(QString());
}

void WaitAmountProssCardView::changeThemeColor()
{
    NSView_SaveImg::lt_layerRadius(this, 3, theme().Line_BG(), 1,
                                   theme().isDay() ? QColor(0xEE, 0xF0, 0xF5) : QColor(0x26, 0x2B, 0x35));
    // The highlight colour is stored inside the two lines, so repainting alone would keep the old
    // theme's blue.
    reloadTradeView();
    update();
}

void WaitAmountProssCardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const QColor ink = textColor();
    p.setPen(ink);
    p.setFont(NSFont_LT::lt_autoMediumFontSize(18));
    p.drawText(QRectF(18, 9, w - 18, 37), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(NSFont_LT::lt_autoFont(15));
    p.drawText(QRectF(18, 43, w - 36, 15), Qt::AlignLeft | Qt::AlignVCenter, sentence);

    QPainterPath track;
    track.addRoundedRect(trackRect, 3, 3);
    p.fillPath(track, theme().isDay() ? QColor(0xDE, 0xE2, 0xEB) : QColor(0x3A, 0x40, 0x48));
    if (fillWidth > 0) {
        p.save();
        // Clipping to the rounded track shapes the bar's ends, so a very short fill shows no
        // square corners outside it.
        p.setClipPath(track);
        p.fillRect(QRectF(trackRect.topLeft(), QSizeF(fillWidth, trackRect.height())), theme().Blue_Title());
        p.restore();
    }

    LTTextRenderOptions options = textOptions(ink);
    // Drawing starts at the amount's top, not at the box's, which lies 6 higher, so the first line
    // begins level with the goal amount.
    prossText.draw(p, QRectF(prossRect.x(), amountRect.y(), prossRect.width(), prossRect.bottom() - amountRect.y()), options);
    p.setPen(ink);
    p.setFont(options.defaultFont);
    p.drawText(amountRect, Qt::AlignRight | Qt::AlignVCenter, amountText);

    if (tradeShown) {
        options.defaultColor = theme().Dark_Title();
        promptText.draw(p, QRectF(18, tradeRect.y(), lineRoom, promptH), options);
        releaseText.draw(p, QRectF(18, tradeRect.y() + promptH, lineRoom, releaseH), options);
    }
}
