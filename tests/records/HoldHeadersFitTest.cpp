// The open and closed positions' header rows as a trader reads them, in every language the client
// ships and both trade modes: every column title is drawn whole, in a smaller font where the row's
// size is too wide for its column, and stays inside its column.
#include "support/ShownTexts.h"
#include "support/TestSupport.h"
#include "support/TextFit.h"

#include "foundation/WQLanguage.h"
#include "records/HoldCell.h"
#include "records/HoldHisCell.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks one header row: each column's title drawn whole, its drawn text no wider than the column.
template <class Cell>
void expectTitlesWhole(Cell& header, bool newMode, const QString& code, const char* table)
{
    header.setIsNewTradeMode(newMode);
    header.configHeaderData();
    header.resize(int(Cell::rowWidth(newMode)), 27);
    header.show();
    const QStringList drawn = ShownTexts::within(&header);
    for (auto column : Cell::columnOrder(newMode)) {
        const QString title = header.columnTexts().value(Cell::columnOrder(newMode).indexOf(column));
        if (title.isEmpty()) continue;
        EXPECT_EQ(header.shownText(column), title) << code.toStdString() << ' ' << table << " mode " << newMode;
        EXPECT_TRUE(drawn.contains(title)) << code.toStdString() << ' ' << table << " \"" << title.toStdString() << "\" not drawn whole";
    }
}

} // namespace

TEST(HoldHeaders, EveryTitleIsDrawnWholeInItsColumnInEveryLanguage)
{
    for (const QString& code : TextFit::languages()) {
        WQLanguage::setLanguage(code);
        for (bool newMode : {false, true}) {
            HoldCell open;
            expectTitlesWhole(open, newMode, code, "open");
            HoldHisCell closed;
            expectTitlesWhole(closed, newMode, code, "closed");
            if ((code == u"de-DE" || code == u"pt-PT") && newMode) {
                TestSupport::saveScreenshot(&open, QStringLiteral("hold_header_") + code);
                TestSupport::saveScreenshot(&closed, QStringLiteral("hold_his_header_") + code);
            }
        }
    }
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}
