// The indicator settings window as a person sees it, in German (the widest texts) and English, by
// day and by night: parameter labels in a left-aligned column clear of their fields, line labels
// clear of the check boxes and swatches, each swatch's colour clear of its drop-down arrow, and
// every text whole or cut with an ellipsis and shown whole as its tooltip.
#include "chart/windows/StockSettingWindow1.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "order/components/StepTextFiled.h"
#include "order/components/UpDownView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/WQColorView.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include "support/TestSupport.h"
#include "support/TextFit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>

#include <memory>

namespace {

// The indicator types the layout tests step through, on the parameter page as well as on the style
// page.
constexpr int kTypes[] = {100, 101, 102, 103, 104, 105, 106, 107, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209};

// The frame of a widget in the window's content coordinates.
QRectF frameIn(const QWidget* w, const QWidget* ancestor)
{
    // mapTo needs `ancestor` to be a parent of the widget, directly or further up.
    return QRectF(w->mapTo(ancestor, QPoint(0, 0)), QSizeF(w->size()));
}

// Left and right edge of what is drawn in `image` in another colour than its corner pixel, or
// (-1, -1) when nothing is.
std::pair<int, int> inkColumns(const QImage& image, const std::function<bool(QColor)>& isInk)
{
    // Goes column by column and leaves a column at its first ink pixel. `left` is set once and
    // `right` moves along, so ink in columns 3, 4 and 7 gives (3, 7). What counts as ink is
    // decided by the predicate alone.
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (isInk(image.pixelColor(x, y))) {
                if (left < 0) left = x;
                right = x;
                break;
            }
    return {left, right};
}

// Compares channel by channel and ignores alpha. A tolerance of 255 accepts any pair of colours.
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance && std::abs(a.blue() - b.blue()) <= tolerance;
}

// What a widget shows, in its own points (the picture may be taken at a higher pixel ratio).
QImage picture(QWidget* w)
{
    QImage image = w->grab().toImage();
    // The fast transformation picks existing pixels instead of blending neighbours, so the colours
    // can still be compared after scaling.
    return image.scaled(w->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

struct LookCase {
    const char* language;
    bool day;
};

class StockSettingLayout : public ::testing::TestWithParam<LookCase> {
protected:
    void SetUp() override
    {
        // Language and theme are set before the window is built, so it is constructed with the
        // texts and colours of the case.
        WQLanguage::setLanguage(QLatin1String(GetParam().language));
        DayNightThemeManager::sharedData().changeTheme(GetParam().day);
        window = std::make_unique<StockSettingWindow1>(QRectF(0, 0, 360, 360));
    }
    void TearDown() override
    {
        window.reset();
        DayNightThemeManager::sharedData().changeTheme(true);
    }
    void open(int type, int page)
    {
        window->setType(type);
        window->showAction();
        window->changePage(page);
        // Lets pending layout and paint events run before frames are measured or pictures taken.
        TestSupport::spin(20);
    }
    QString look() const
    {
        return QStringLiteral("%1-%2").arg(QLatin1String(GetParam().language), GetParam().day ? QStringLiteral("day") : QStringLiteral("night"));
    }

    std::unique_ptr<StockSettingWindow1> window;
};

TEST_P(StockSettingLayout, ParameterLabelsStandInALeftColumnClearOfTheirFields)
{
    for (int type : kTypes) {
        open(type, StockSettingWindow1::ParameterPage);
        QWidget* content = window->continerView;
        for (const QString& key : window->keys) {
            SCOPED_TRACE(QStringLiteral("type %1, %2, %3").arg(type).arg(key, look()).toStdString());
            StepTextFiled* field = window->fieldForKey(key);
            ASSERT_NE(field, nullptr);
            WQLabel* label = field->titleLab;
            const QRectF labelFrame = frameIn(label, content);
            EXPECT_EQ(labelFrame.left(), 18);
            // Starting at 18, this width ends the label 108 points before the content's right
            // edge, the same place where the swatches begin on the style page.
            EXPECT_EQ(labelFrame.width(), content->width() - 126);
            EXPECT_LE(labelFrame.right(), frameIn(field->txf, content).left());
            EXPECT_LE(frameIn(field->txf, content).right(), content->width() - 18 + 0.5);
            EXPECT_TRUE(frameIn(field->updownView, content).intersected(labelFrame).isEmpty());
            // The helper returns an empty string when the text fits, or is cut and has its
            // tooltip. Otherwise the string describes the problem and appears in the failure
            // message.
            EXPECT_EQ(TextFit::wholeOrCutWithTip(label->text(), label->text(), label->toolTip(), label->font(), label->width()), QString());
            // On screen the text starts at the column's left edge, not next to the field.
            const QImage shot = picture(content).copy(labelFrame.toRect());
            // The background is read at the right end of the label, because the text is expected
            // at the left end.
            const QColor bg = shot.pixelColor(shot.width() - 1, 1);
            const auto [left, right] = inkColumns(shot, [&](QColor c) { return !near(c, bg, 40); });
            ASSERT_GE(left, 0) << "the label shows nothing";
            // A few points are allowed, since a glyph's ink need not begin exactly at the text's
            // origin.
            EXPECT_LE(left, 3);
            EXPECT_LT(right, label->width() / 2);
        }
    }
    open(200, StockSettingWindow1::ParameterPage);
    TestSupport::saveScreenshot(window.get(), QStringLiteral("stock-setting-layout-parameters-") + look());
}

TEST_P(StockSettingLayout, LineRowsKeepLabelsAndSwatchesApartAndEachColourClearOfItsArrow)
{
    for (int type : kTypes) {
        open(type, StockSettingWindow1::StylePage);
        QWidget* content = window->continerView;
        for (int i = 0; i < window->enablekeys.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("type %1, line %2, %3").arg(type).arg(i).arg(look()).toStdString());
            WQLabel* label = window->lineLabel(i);
            WQColorView* swatch = window->swatch(i);
            ASSERT_TRUE(label && swatch && window->checkBox(i));
            const QRectF labelFrame = frameIn(label, content), swatchFrame = frameIn(swatch, content);
            EXPECT_EQ(swatchFrame, QRectF(content->width() - 108, 54 + 42 * i, 90, 24));
            EXPECT_TRUE(labelFrame.intersected(swatchFrame).isEmpty());
            EXPECT_TRUE(labelFrame.intersected(frameIn(window->checkBox(i), content)).isEmpty());
            EXPECT_EQ(TextFit::wholeOrCutWithTip(label->text(), label->text(), label->toolTip(), label->font(), label->width()), QString());

            const QRectF patch = frameIn(swatch->corBg, swatch), arrow = frameIn(swatch->arrowIcon, swatch);
            EXPECT_TRUE(patch.intersected(arrow).isEmpty()) << "colour " << patch.right() << " arrow " << arrow.left();
            // On screen: the line's colour stops before the arrow, and the arrow is drawn.
            const QImage shot = picture(swatch);
            const QColor bg = shot.pixelColor(3, 2);
            // A switched-off line's colour shows faded: take it from the middle of the patch.
            const QColor colour = shot.pixelColor(patch.center().toPoint());
            // For a line that is switched on the patch must match its colour closely. The 255 for
            // a switched-off line lets the faded colour pass whatever it is.
            EXPECT_TRUE(near(colour, swatch->curCor, swatch->enable ? 24 : 255));
            // A line colour close to the background cannot be told apart from it in the picture,
            // so its extent is measured only when the two differ.
            if (!near(colour, bg, 10)) {
                const auto [cLeft, cRight] = inkColumns(shot, [&](QColor c) { return near(c, colour, 12) && !near(c, bg, 10); });
                EXPECT_LE(cLeft, patch.left() + 1);
                EXPECT_LT(cRight, arrow.left());
            }
            const QImage arrowShot = shot.copy(arrow.toRect());
            // Arrow pixels are those that match neither the background nor the line's colour. If
            // the colour covered the arrow, none would be left and the result would be -1.
            const auto [aLeft, aRight] = inkColumns(arrowShot, [&](QColor c) { return !near(c, bg, 40) && !near(c, colour, 24); });
            EXPECT_GE(aLeft, 0) << "the arrow is covered";
        }
    }
    open(100, StockSettingWindow1::StylePage);
    TestSupport::saveScreenshot(window.get(), QStringLiteral("stock-setting-layout-style-") + look());
}

TEST_P(StockSettingLayout, BottomButtonsKeepTheirWidthsAndShowALongTitleWholeAsTheTooltip)
{
    open(101, StockSettingWindow1::ParameterPage);
    const QString titles[] = {WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_12")), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_13")),
                              WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_14"))};
    // In the same order as the titles and widths, and from left to right, which the running right
    // edge in the loop depends on.
    LTPushButton* buttons[] = {window->resetBtn(), window->cancleBtn(), window->confirmBtn()};
    const double widths[] = {78, 78, 144};
    double lastRight = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(titles[i].toStdString());
        LTPushButton* b = buttons[i];
        EXPECT_EQ(b->width(), widths[i]);
        EXPECT_GE(b->x(), lastRight);
        lastRight = b->x() + b->width();
        EXPECT_EQ(b->text(), titles[i]);
        // The half point allows for rounding in the text width. A title that fits must have no
        // tooltip, so both outcomes are checked.
        const bool fits = QFontMetricsF(b->font()).horizontalAdvance(titles[i]) <= b->titleRect().width() + 0.5;
        EXPECT_EQ(b->toolTip(), fits ? QString() : titles[i]);
    }
    EXPECT_LE(lastRight, window->continerView->width());
    // The German reset title must be one that does not fit, so that the cut case is really
    // exercised and not just allowed for.
    if (QLatin1String(GetParam().language) == QLatin1String("de-DE")) {
        EXPECT_EQ(window->resetBtn()->toolTip(), titles[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, StockSettingLayout,
                         ::testing::Values(LookCase{"de-DE", true}, LookCase{"de-DE", false}, LookCase{"en-US", true}, LookCase{"en-US", false}),
                         [](const auto& info) {
                             // Test names may not contain a hyphen, so "de-DE" by day becomes
                             // "GermanDay".
                             return std::string(info.param.language[0] == 'd' ? "German" : "English") + (info.param.day ? "Day" : "Night");
                         });

} // namespace
