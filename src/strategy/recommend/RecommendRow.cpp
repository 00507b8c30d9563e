/*
 * Provides the common body of a list row: a coloured box holding one-line labels, and the
 * arithmetic that divides a width into columns. A subclass constructs the base, then hands its
 * label array to makeLabels, which creates the labels and calls the subclass's configLayout; later
 * resizes call it again. planColumns works from texts and widths alone, so rows given the same
 * input get the same columns. fitLabel is the last resort for a single text that is still too
 * wide.
 */
#include "strategy/recommend/RecommendRow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/LTSubBase.h"
#include "ui/WQLabel2.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// Insets and gaps of a row too narrow for the usual ones.
constexpr double kNarrowInset = 8;
constexpr double kNarrowGap = 4;
} // namespace

RecommendRow::RecommendRow(const QRectF& frame, QWidget* parent, const QString& identifier) : LTBaseTableRow(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    this->identifier = identifier;
    vw = frame.width();
    vh = frame.height();
    box = new LTSubBase(this);
    // Mouse events pass through the box to the row beneath it.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RecommendRow::makeLabels(std::span<WQLabel2*> labels)
{
    // Only a view of the subclass's array is kept, so the array must live as long as the row. The
    // loop writes the new labels into it by reference, and configLayout needs them there.
    m_labels = labels;
    for (auto*& lab : m_labels) {
        lab = new WQLabel2(QRectF(), box);
        lab->setFont(NSFont_LT::lt_autoFont(16));
        lab->setTextAlignment(kTextAlignLeft);
    }
    configLayout();
    configTextColor();
    setBoxColor(norBgColor());
}

void RecommendRow::resizeEvent(QResizeEvent* event)
{
    LTBaseTableRow::resizeEvent(event);
    // A resize can come from setFrame in the constructor, before the box exists and while
    // configLayout is still pure virtual.
    if (box) configLayout();
}

void RecommendRow::configTextColor()
{
    const QColor c = DayNightThemeManager::sharedData().Dark_Title();
    for (auto* lab : m_labels) lab->setTextColor(c);
}

void RecommendRow::configColorTip()
{
    configTextColor();
    // The title row has no hover or choice of its own; without this it kept the colour of the
    // theme it was made in.
    setBoxColor(norBgColor());
}

void RecommendRow::setBoxColor(const QColor& color)
{
    m_boxColor = color;
    NSView_SaveImg::setLt_bgColor(box, color);
}

QColor RecommendRow::selBgColor()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    QColor c = day ? QColor(46, 98, 255) : QColor(35, 45, 62);
    c.setAlphaF(day ? 0.1f : 1.0f);
    return c;
}

QColor RecommendRow::enterBgColor()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    QColor c = day ? QColor(46, 98, 255) : QColor(35, 45, 62);
    c.setAlphaF(day ? 0.06f : 0.6f);
    return c;
}

QColor RecommendRow::norBgColor() { return DayNightThemeManager::sharedData().White_MainBG(); }

RecommendRow::ColumnPlan RecommendRow::planColumns(double w, std::span<const QString> widest, std::span<const double> usual, double inset,
                                                   double gap, int flex)
{
    const qsizetype n = qsizetype(widest.size());
    const QFont usualFont = NSFont_LT::lt_autoFont(16);
    const int top = usualFont.pixelSize();
    // Three quarters, rounded up: a usual size of 16 gives 51 / 4 = 12, so the sizes 16 to 12 are
    // tried; 15 also gives 12.
    const int least = (top * 3 + 3) / 4;
    ColumnPlan plan;
    for (int px = top; px >= least; --px) {
        QFont font = usualFont;
        font.setPixelSize(px);
        const QFontMetricsF fm(font);
        std::vector<double> need(size_t(n), 0.0);
        // Rounding up and adding 1 leaves slack so that a text does not miss its column by a
        // fraction; an empty column needs nothing.
        for (qsizetype i = 0; i < n; ++i) need[size_t(i)] = widest[i].isEmpty() ? 0 : std::ceil(fm.horizontalAdvance(widest[i])) + 1;
        const double sum = std::accumulate(need.begin(), need.end(), 0.0);
        // A `usual` list of another length than the columns is passed over.
        bool fitsUsual = qsizetype(usual.size()) == n;
        for (qsizetype i = 0; fitsUsual && i < n; ++i) fitsUsual = need[size_t(i)] <= usual[i];
        if (fitsUsual) return {font, inset, gap, std::vector<double>(usual.begin(), usual.end())};
        // Tighter spacing is tried before a smaller font. For three columns in 300 with inset 12
        // and gap 6 the room is 264, and 276 with the narrow values. Texts needing 270 fit the
        // second: the spare 6 goes to the flex column, or 2 to each when flex is negative.
        for (const auto& [in, between] : {std::pair{inset, gap}, std::pair{kNarrowInset, kNarrowGap}}) {
            const double room = w - 2 * in - double(n - 1) * between;
            if (sum > room) continue;
            plan = {font, in, between, need};
            if (flex >= 0 && flex < n) plan.widths[size_t(flex)] += room - sum;
            else for (double& width : plan.widths) width += (room - sum) / double(n);
            return plan;
        }
        // Nothing fitted at any size. Needs of 200, 100 and 100 in a room of 276 become 138, 69
        // and 69. When all texts are empty the room is split evenly, which avoids dividing by
        // zero.
        if (px == least) {
            const double room = std::max(0.0, w - 2 * kNarrowInset - double(n - 1) * kNarrowGap);
            plan = {font, kNarrowInset, kNarrowGap, std::vector<double>(size_t(n), 0.0)};
            for (qsizetype i = 0; i < n; ++i) plan.widths[size_t(i)] = sum > 0 ? room * need[size_t(i)] / sum : room / double(n);
        }
    }
    return plan;
}

// Reads the label's present text and width, so both must be set before the call.
void RecommendRow::fitLabel(WQLabel2* lab, const QFont& font)
{
    QFont fitted = font;
    if (QFontMetricsF(fitted).horizontalAdvance(lab->text()) > lab->width()) fitted = NSFont_LT::steppedToFit(fitted, lab->text(), lab->width());
    if (lab->font() != fitted) lab->setFont(fitted);
}
