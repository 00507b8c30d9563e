// The hot products' names as a trader reads them: each is drawn in the lines its column holds,
// whole, or cut with an ellipsis and whole in the tooltip, never clipped at the top and bottom.
#include "strategy/recommend/HotProductMO.h"
#include "strategy/recommend/RecommendLCell.h"

#include "foundation/NSString_LTABStr.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"
#include "ui/VerticalTextFieldCell.h"
#include "ui/WQLabel2.h"

#include <gtest/gtest.h>

#include <memory>

TEST(HotProductNames, EachNameFitsItsColumnWholeOrCutWithItsTooltip)
{
    const char* const names[] = {"Gold", "US Dollar / Yen", "Australian Dollar / US Dollar", "Brent Crude Oil",
                                 "Bitcoin / US Dollar", "Hang Seng China Enterprises Index Futures", "澳元/美元"};
    for (double rowW : {300.0, 390.0}) {
        RecommendLCell cell(QRectF(0, 0, rowW, 30));
        cell.show();
        for (const char* n : names) {
            const QString name = QString::fromUtf8(n);
            auto mo = std::make_shared<HotProductMO>();
            mo->name = name;
            cell.bindData(std::any(mo));
            WQLabel2* lab = cell.labs[0];
            const QString shown = lab->text();
            const double drawnH = VerticalTextFieldCell().drawingTextSize(shown, lab->font(), lab->width()).height();
            EXPECT_LE(drawnH, lab->height()) << rowW << " \"" << n << "\" shows as \"" << shown.toStdString() << '"';
            if (shown == name) {
                EXPECT_TRUE(lab->toolTip().isEmpty()) << n;
            } else {
                EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << n;
                EXPECT_TRUE(name.startsWith(shown.chopped(1))) << n << " shows " << shown.toStdString();
                EXPECT_EQ(lab->toolTip(), name) << n;
            }
            EXPECT_TRUE(ShownTexts::within(lab).join(u' ').contains(shown.chopped(1).section(u' ', 0, 0))) << n;
        }
        // A wider row takes the whole name back.
        auto mo = std::make_shared<HotProductMO>();
        mo->name = QStringLiteral("Australian Dollar / US Dollar");
        cell.bindData(std::any(mo));
        if (rowW == 390.0) TestSupport::saveScreenshot(&cell, QStringLiteral("hot_name_cut"));
        cell.resize(1200, 30);
        EXPECT_EQ(cell.labs[0]->text(), mo->name);
    }
}
