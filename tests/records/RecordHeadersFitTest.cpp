// The records tables' header rows as a trader reads them (open and closed positions, pending orders
// and their history), in every language the client ships and both trade modes: every column title
// is drawn whole, in a smaller font or on two lines where the row's size is too wide for its column,
// and the titles of a row share one size.
#include "support/PixelContrast.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"
#include "support/TextFit.h"

#include "foundation/WQLanguage.h"
#include "records/GDHisCell.h"
#include "records/GuadanCell.h"
#include "records/HoldCell.h"
#include "records/HoldHisCell.h"
#include "quick/HoldHisCell_Q.h"
#include "settings/SettingWindow.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QPair>

namespace {

using Titles = QList<QPair<QString, QString>>;   // each column's title and what its column shows of it

// Checks one header row, shown `width` wide: each column's title shown and drawn whole.
void expectTitlesWhole(QWidget& header, double width, const Titles& titles, const QString& code, bool newMode)
{
    header.resize(int(width), 27);
    header.show();
    const QStringList drawn = ShownTexts::within(&header);
    const char* table = header.metaObject()->className();
    for (const auto& [title, shown] : titles) {
        if (title.isEmpty()) continue;
        EXPECT_EQ(shown, title) << code.toStdString() << ' ' << table << " mode " << newMode;
        EXPECT_TRUE(drawn.contains(title)) << code.toStdString() << ' ' << table << " \"" << title.toStdString() << "\" not drawn whole";
    }
    // One size for the whole row: a long title is not drawn smaller than its neighbours.
    QMap<int, QStringList> bySize;
    for (const PlacedTextEngine::Placed& p : PixelContrast::drawnBy(&header))
        if (!p.text.trimmed().isEmpty()) bySize[p.font.pixelSize()] << p.text;
    EXPECT_LE(bySize.size(), 1) << code.toStdString() << ' ' << table << " mode " << newMode << ": \""
                                << (bySize.isEmpty() ? QString() : bySize.first().join(u'|')).toStdString() << "\" in "
                                << (bySize.isEmpty() ? 0 : bySize.firstKey()) << " px, the rest in " << (bySize.isEmpty() ? 0 : bySize.lastKey());
}

template <class Cell>
Titles titlesOf(const Cell& header, bool newMode)
{
    Titles out;
    for (auto column : Cell::columnOrder(newMode)) out.append({header.text(column), header.shownText(column)});
    return out;
}

} // namespace

TEST(RecordHeaders, EveryTitleIsDrawnWholeInItsColumnInEveryLanguage)
{
    // The P/L title names net or gross profit by the setting: gross with the old trade mode here,
    // net with the new one.
    for (const QString& code : TextFit::languages()) {
        WQLanguage::setLanguage(code);
        for (bool newMode : {false, true}) {
            SettingWindow::setIsNetValue(newMode);
            HoldCell open;
            open.setIsNewTradeMode(newMode);
            open.configHeaderData();
            expectTitlesWhole(open, HoldCell::rowWidth(newMode) + HoldCell::kActionW, titlesOf(open, newMode), code, newMode);
            HoldHisCell closed;
            closed.setIsNewTradeMode(newMode);
            closed.configHeaderData();
            // As wide as its columns, so none is cut by the row's edge.
            closed.resize(int(HoldHisCell::rowWidth(newMode)), 27);
            expectTitlesWhole(closed, HoldHisCell::rowWidth(newMode), titlesOf(closed, newMode), code, newMode);
            GDHisCell history;
            history.setIsNewTradeMode(newMode);
            history.configHeaderData();
            history.resize(int(GDHisCell::rowWidth(newMode)), 27);
            expectTitlesWhole(history, GDHisCell::rowWidth(newMode), titlesOf(history, newMode), code, newMode);
            GuadanCell pending;
            pending.setIsNewTradeMode(newMode);
            pending.configHeaderData();
            Titles pendingTitles;
            double pendingW = 0;
            for (int i = 0; i < GuadanCell::columnWidths().size(); ++i) {
                pendingTitles.append({pending.columnTexts().value(i), pending.shownText(i)});
                pendingW += GuadanCell::columnWidths().at(i);
            }
            expectTitlesWhole(pending, pendingW + GuadanCell::kActionW, pendingTitles, code, newMode);
            if ((code == u"de-DE" || code == u"pt-PT" || code == u"vi-VN") && newMode) {
                TestSupport::saveScreenshot(&open, QStringLiteral("hold_header_") + code);
                TestSupport::saveScreenshot(&closed, QStringLiteral("hold_his_header_") + code);
                TestSupport::saveScreenshot(&pending, QStringLiteral("pending_header_") + code);
                TestSupport::saveScreenshot(&history, QStringLiteral("pending_his_header_") + code);
            }
        }
    }
    SettingWindow::setIsNetValue(false);
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

// A closed position's result is realised: the history's profit title (net or gross, trading tab and
// quick tab) never calls it floating, in any language.
TEST(RecordHeaders, TheHistorysProfitTitleDoesNotCallTheRealisedResultFloating)
{
    const QList<QPair<QString, QStringList>> floatingWords{
        {"en-US", {"floating", "unrealised", "open"}}, {"de-DE", {"offen", "schwebend"}},  {"es-ES", {"flotante"}},
        {"fr-FR", {"latent"}},                         {"it-IT", {"fluttuante"}},          {"pt-PT", {"flutuante"}},
        {"vi-VN", {"thả nổi"}},                        {"zh-CN", {"浮动"}},                {"zh-TW", {"浮動"}},
    };
    for (const auto& [code, words] : floatingWords) {
        WQLanguage::setLanguage(code);
        for (bool net : {false, true}) {
            SettingWindow::setIsNetValue(net);
            HoldHisCell closed;
            closed.configHeaderData();
            HoldHisCell_Q quick;
            quick.configHeaderData();
            for (const QString& title : {closed.text(HoldHisCell::PL), quick.text(HoldHisCell_Q::PL)}) {
                EXPECT_FALSE(title.isEmpty()) << code.toStdString();
                for (const QString& word : words)
                    EXPECT_FALSE(title.contains(word, Qt::CaseInsensitive))
                        << code.toStdString() << " net " << net << ": \"" << title.toStdString() << "\"";
            }
        }
    }
    SettingWindow::setIsNetValue(false);
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}
