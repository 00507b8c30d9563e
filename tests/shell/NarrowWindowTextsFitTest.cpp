// Texts a trader reads on the strategy page, the copy feed's filter row and the order panel of the
// composed main window against the broker, at the window's least size and at a roomy one, in every
// language the client ships: each text is drawn whole, on its one line, inside its own box, and
// runs into no neighbour.
#include "MainWindowFixture.h"

#include "copy/CopyView.h"
#include "foundation/Shorthands.h"
#include "order/components/MarketStopView1.h"
#include "order/panel/OrderFormView.h"
#include "order/panel/OrderingView.h"
#include "records/HoldView.h"
#include "records/modify/HoldModifyWindow2.h"
#include "shell/ModifyWindows.h"
#include "shell/RightMainView.h"
#include "strategy/TacticsView.h"
#include "strategy/recommend/AIHeadView.h"
#include "strategy/recommend/HotHeadItem.h"
#include "strategy/recommend/HotHeadView.h"
#include "strategy/recommend/HotProductMO.h"
#include "strategy/recommend/RecommendLCell.h"
#include "strategy/recommend/RecommendLV.h"
#include "strategy/recommend/RecommendMV.h"
#include "strategy/recommend/MiniChartView.h"
#include "strategy/recommend/RMVCell.h"
#include "strategy/recommend/RecommendRV.h"
#include "strategy/recommend/RVCell_AI.h"
#include "strategy/recommend/RecommendView.h"
#include "support/PlacedTexts.h"
#include "support/TextFit.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"
#include "ui/WQLabel2.h"
#include "ui/WQSearchBar.h"
#include "shell/LeftItemView.h"
#include "shell/WindowCenter.h"
#include "wallet/CouponListView.h"
#include "wallet/WalletDetailsWindow.h"

#include "PeerMarket.h"

#include <QScrollArea>
#include <QTest>

#include <vector>

namespace {

constexpr QChar kEllipsis(0x2026);


struct NarrowWindowTextsFitDrawn {
    QString text;
    QRectF box;  // in the root's coordinates
};

// Every text `root` and its children draw, where it lands in `root`.
std::vector<NarrowWindowTextsFitDrawn> narrowWindowTextsFitDrawnTexts(QWidget* root)
{
    PlacedTextDevice device(root->size());
    root->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    std::vector<NarrowWindowTextsFitDrawn> out;
    for (const auto& t : device.engine.placed)
        if (!t.text.trimmed().isEmpty()) out.push_back({t.text, t.box});
    return out;
}

QRectF rectIn(const QWidget* w, const QWidget* root) { return QRectF(QPointF(w->mapTo(root, QPoint())), QSizeF(w->size())); }

// The texts drawn with their middle inside `box`, top to bottom, left to right.
std::vector<NarrowWindowTextsFitDrawn> drawnInside(const std::vector<NarrowWindowTextsFitDrawn>& texts, const QRectF& box)
{
    std::vector<NarrowWindowTextsFitDrawn> out;
    for (const NarrowWindowTextsFitDrawn& t : texts)
        if (box.contains(t.box.center())) out.push_back(t);
    return out;
}

// Empty when `text` is drawn whole on one line inside `box`; otherwise what is wrong.
QString drawnWholeOnOneLine(const std::vector<NarrowWindowTextsFitDrawn>& texts, const QRectF& box, const QString& text)
{
    const std::vector<NarrowWindowTextsFitDrawn> inside = drawnInside(texts, box);
    QString line;
    QRectF span;
    for (const NarrowWindowTextsFitDrawn& t : inside) {
        // Runs of one line may come in fonts of different heights (Latin beside Chinese); a run on
        // another line stands wholly above or below the ones before it.
        if (!line.isEmpty() && (t.box.top() >= span.bottom() - 0.5 || t.box.bottom() <= span.top() + 0.5))
            return QStringLiteral("\"%1\" is drawn on more than one line").arg(text);
        line += t.text;
        span = span.isNull() ? t.box : span.united(t.box);
    }
    if (line.trimmed() != text.trimmed()) return QStringLiteral("\"%1\" is drawn as \"%2\"").arg(text, line);
    if (span.left() < box.left() - 0.5 || span.right() > box.right() + 0.5)
        return QStringLiteral("\"%1\" is %2 wide in a box of %3").arg(text).arg(span.width()).arg(box.width());
    return QString();
}

class NarrowWindowTextsFit : public MainWindowPeerFixture {
protected:
    // The rows of the streak list in view whose badge shows.
    static std::vector<RVCell_AI*> shownStreakRows(RecommendRV* moves)
    {
        std::vector<RVCell_AI*> rows;
        for (int r = 0; r < moves->tableView->numberOfRowsCached(); ++r)
            if (auto* cell = qobject_cast<RVCell_AI*>(moves->tableView->rowViewAtRow(r));
                cell && cell->isVisible() && cell->typ() == 4 && cell->mo() && cell->lab4() && cell->lab4()->isVisible())
                rows.push_back(cell);
        return rows;
    }
    using Size = FitSize;
    static constexpr const auto& kSizes = kFitSizes;

    void openIn(const QString& language, QSize size)
    {
        tradeAsKnownUser();
        NSUserDefaults_LT::lt_setObj(QStringLiteral("0"), QStringLiteral("isTraditionModel"));
        LTPublicData::sharedData().isNewTradeMode = true;
        WQLanguage::setLanguage(language);
        ASSERT_NO_FATAL_FAILURE(make(size));
        post(NFCK_MeLanguageChange);
        settle();
    }
    static QString shotName(const char* what, const QString& language, const Size& s)
    {
        return QStringLiteral("narrow-texts-%1-%2-%3").arg(QLatin1String(what), language, QLatin1String(s.name));
    }
};

// The same at each of the window sizes, one size a case.
class NarrowWindowTextsFitAt : public NarrowWindowTextsFit, public ::testing::WithParamInterface<FitSize> {};

// The hot product list's five column titles and every row's texts, and the category tiles' names.
TEST_P(NarrowWindowTextsFitAt, TheStrategyTabsColumnsAndTilesDrawTheirTextsWhole)
{
    const Size& s = GetParam();
    for (const QString& language : TextFit::languages()) {
        SCOPED_TRACE(language.toStdString() + ' ' + s.name);
        ASSERT_NO_FATAL_FAILURE(openIn(language, s.size));
        post(NFCK_ShowTacticsView);
        RecommendLV* hot = vc->tacticsView->recommendView->lv;
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            int rows = 0;
            for (int r = 0; r < hot->tableView->numberOfRowsCached(); ++r)
                if (auto* cell = qobject_cast<RecommendLCell*>(hot->tableView->rowViewAtRow(r)); cell && cell->isVisible() && !cell->labs[3]->text().isEmpty()) ++rows;
            return rows >= 2 && hot->hotHeadView->getItem(0);
        }, 15000)) << unfinishedReplies();
        settle();
        screenshot(shotName("strategy", language, s));

        const std::vector<NarrowWindowTextsFitDrawn> texts = narrowWindowTextsFitDrawnTexts(hot);
        std::vector<RecommendLCell*> rows{hot->tipCell};
        for (int r = 0; r < hot->tableView->numberOfRowsCached(); ++r)
            if (auto* cell = qobject_cast<RecommendLCell*>(hot->tableView->rowViewAtRow(r)); cell && cell->isVisible()) rows.push_back(cell);
        for (RecommendLCell* row : rows) {
            const QRectF rowBox = rectIn(row, hot);
            if (!QRectF(hot->rect()).contains(rowBox.center())) continue;
            for (int i = 0; i < 5; ++i) {
                WQLabel2* lab = row->labs[i];
                // A long product name may be cut with an ellipsis, with the whole name in its tooltip.
                const QString problem = drawnWholeOnOneLine(texts, rectIn(lab, hot), lab->text());
                EXPECT_TRUE(problem.isEmpty()) << "column " << i << ": " << problem.toStdString();
                if (i > 0 || row == hot->tipCell) {
                    EXPECT_FALSE(lab->text().contains(kEllipsis)) << "column " << i << " cut: " << lab->text().toStdString();
                }
            }
        }
        for (int i = 0; i < 3; ++i) {
            HotHeadItem* tile = hot->hotHeadView->getItem(i);
            if (!tile || !tile->isVisible()) continue;
            const QString name = tile->nameLab->text();
            const QRectF nameBox = rectIn(tile->nameLab, hot);
            QStringList lines;
            for (const NarrowWindowTextsFitDrawn& t : drawnInside(texts, nameBox)) {
                lines << t.text.trimmed();
                EXPECT_GE(t.box.left(), nameBox.left() - 0.5) << '"' << name.toStdString() << "\" runs out of its tile";
                EXPECT_LE(t.box.right(), nameBox.right() + 0.5) << '"' << name.toStdString() << "\" runs out of its tile";
            }
            // Lines break between words, never inside one.
            EXPECT_EQ(lines.join(u' ').simplified().toStdString(), name.simplified().toStdString()) << "tile " << i << " drawn as " << lines.join(u'|').toStdString();
        }
    }
}

// The editors' picks beside them: each pick's price line is drawn clear of its sparkline.
TEST_P(NarrowWindowTextsFitAt, TheEditorsPicksDrawTheirPricesClearOfTheSparkline)
{
    const Size& s = GetParam();
    for (const QString& language : TextFit::languages()) {
        SCOPED_TRACE(language.toStdString() + ' ' + s.name);
        ASSERT_NO_FATAL_FAILURE(openIn(language, s.size));
        post(NFCK_ShowTacticsView);
        RecommendMV* picks = vc->tacticsView->recommendView->mv;
        auto shownPicks = [&] {
            std::vector<RMVCell*> cells;
            for (int r = 0; r < picks->tableView->numberOfRowsCached(); ++r)
                if (auto* cell = qobject_cast<RMVCell*>(picks->tableView->rowViewAtRow(r)); cell && cell->isVisible() && !cell->priceLab->text().isEmpty())
                    cells.push_back(cell);
            return cells;
        };
        ASSERT_TRUE(TestSupport::waitUntil([&] { return shownPicks().size() >= 2; }, 15000)) << unfinishedReplies();
        settle();
        screenshot(shotName("picks", language, s));
        const std::vector<NarrowWindowTextsFitDrawn> texts = narrowWindowTextsFitDrawnTexts(picks);
        for (RMVCell* cell : shownPicks()) {
            const QRectF cellBox = rectIn(cell, picks);
            if (!QRectF(picks->rect()).contains(cellBox.center())) continue;
            const QRectF chart = rectIn(cell->chartView, picks);
            EXPECT_GT(chart.width(), 0) << cell->nameLab->text().toStdString();
            for (const NarrowWindowTextsFitDrawn& t : drawnInside(texts, cellBox))
                EXPECT_FALSE(t.box.intersects(chart)) << '"' << t.text.toStdString() << "\" lies under the sparkline of " << cell->nameLab->text().toStdString();
        }
    }
}

// The market-movement and AI column beside it, in each of its five lists: the title bar's title and
// date, the four column titles and every row's texts, each whole on its one line in its own cell.
// The streak list in German: a badge of one day reads "1 Tag", of more days "<n> Tage", as drawn.
TEST_F(NarrowWindowTextsFit, TheStreakBadgesNameOneDayInTheSingular)
{
    ASSERT_NO_FATAL_FAILURE(openIn(QStringLiteral("de-DE"), kSizes[0].size));
    post(NFCK_ShowTacticsView);
    RecommendRV* moves = vc->tacticsView->recommendView->rv;
    // Choosing the streak type through its strip, as a press does.
    moves->aiHeadView->selIdx(4);
    auto shownRows = [&] { return shownStreakRows(moves); };
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !moves->requestInFlight() && shownRows().size() >= 2; }, 15000)) << unfinishedReplies();
    settle();
    screenshot(QStringLiteral("narrow-texts-streak-badges-de-DE"));
    const std::vector<NarrowWindowTextsFitDrawn> texts = narrowWindowTextsFitDrawnTexts(moves);
    bool sawOne = false;
    for (RVCell_AI* row : shownRows()) {
        const QRectF badge = rectIn(row->lab4(), moves);
        if (!QRectF(moves->rect()).contains(badge.center())) continue;
        const QString days = row->mo()->upsDownsDay.trimmed().remove(u'-');
        sawOne = sawOne || days == u"1";
        QString drawn;
        for (const NarrowWindowTextsFitDrawn& t : drawnInside(texts, badge)) drawn += t.text;
        EXPECT_EQ(drawn.trimmed().toStdString(), (days == u"1" ? days + QStringLiteral(" Tag") : days + QStringLiteral(" Tage")).toStdString());
    }
    EXPECT_TRUE(sawOne) << "the broker's streak list shows no one-day streak";
}

TEST_P(NarrowWindowTextsFitAt, TheMovementColumnDrawsItsTitlesAndRowsWhole)
{
    const Size& s = GetParam();
    for (const QString& language : TextFit::languages()) {
        ASSERT_NO_FATAL_FAILURE(openIn(language, s.size));
        post(NFCK_ShowTacticsView);
        RecommendRV* moves = vc->tacticsView->recommendView->rv;
        for (quint64 typ = 0; typ <= 4; ++typ) {
            SCOPED_TRACE(language.toStdString() + ' ' + s.name + " list " + std::to_string(typ));
            if (typ != moves->typ()) moves->selIdx_aiHeadView(qint64(typ));
            auto shownRows = [&] {
                std::vector<RVCell_AI*> rows;
                for (int r = 0; r < moves->tableView->numberOfRowsCached(); ++r)
                    if (auto* cell = qobject_cast<RVCell_AI*>(moves->tableView->rowViewAtRow(r)); cell && cell->isVisible() && cell->typ() == typ && !cell->labs[3]->text().isEmpty())
                        rows.push_back(cell);
                return rows;
            };
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !moves->requestInFlight() && shownRows().size() >= 2; }, 15000)) << unfinishedReplies();
            settle();
            screenshot(shotName(("movements-" + std::to_string(typ)).c_str(), language, s));

            const std::vector<NarrowWindowTextsFitDrawn> texts = narrowWindowTextsFitDrawnTexts(moves);
            for (const WQLabel* lab : {moves->headLab, moves->timeLab}) {
                const QString problem = drawnWholeOnOneLine(texts, rectIn(lab, moves), lab->text());
                EXPECT_TRUE(problem.isEmpty()) << "title bar: " << problem.toStdString();
            }
            EXPECT_FALSE(rectIn(moves->headLab, moves).intersects(rectIn(moves->timeLab, moves))) << "the title runs into the date";
            std::vector<RVCell_AI*> rows = shownRows();
            rows.insert(rows.begin(), moves->tipCell);
            for (RVCell_AI* row : rows) {
                const QRectF rowBox = rectIn(row, moves);
                if (!QRectF(moves->rect()).contains(rowBox.center())) continue;
                for (int i = 0; i < 4; ++i) {
                    WQLabel2* lab = row->labs[i];
                    const QRectF cellBox = rectIn(lab, moves);
                    const QString problem = drawnWholeOnOneLine(texts, cellBox, lab->text());
                    EXPECT_TRUE(problem.isEmpty()) << "column " << i << ": " << problem.toStdString();
                    EXPECT_FALSE(lab->text().contains(kEllipsis)) << "column " << i << " cut: " << lab->text().toStdString();
                    EXPECT_LE(cellBox.right(), rowBox.right() + 0.5) << "column " << i << " runs out of its row";
                    if (i < 3) {
                        EXPECT_LE(cellBox.right(), rectIn(row->labs[i + 1], moves).left() + 0.5) << "column " << i << " runs into the next";
                    }
                }
            }
        }
    }
}

// The copy feed's filter row: the sort caption stands whole clear of the filters beside it.
TEST_P(NarrowWindowTextsFitAt, TheCopyFeedsSortCaptionRunsIntoNoFilter)
{
    const Size& s = GetParam();
    for (const QString& language : TextFit::languages()) {
        SCOPED_TRACE(language.toStdString() + ' ' + s.name);
        ASSERT_NO_FATAL_FAILURE(openIn(language, s.size));
        post(NFCK_ShowTacticsView);
        post(NFCK_ShowCopyView);
        settle();
        CopyView* feed = vc->tacticsView->followView;
        screenshot(shotName("copy", language, s));
        QWidget* head = feed->headView;
        const std::vector<NarrowWindowTextsFitDrawn> texts = narrowWindowTextsFitDrawnTexts(head);
        const QString caption = lsk("LSK_9_14");
        const QRectF captionBox = rectIn(feed->orderByLab, head);
        std::vector<NarrowWindowTextsFitDrawn> drawnCaption;
        for (const NarrowWindowTextsFitDrawn& t : drawnInside(texts, captionBox))
            if (caption.contains(t.text.trimmed())) drawnCaption.push_back(t);
        QString line;
        for (const NarrowWindowTextsFitDrawn& t : drawnCaption) line += t.text;
        EXPECT_EQ(line.trimmed().toStdString(), caption.toStdString());
        const std::pair<const char*, QWidget*> neighbours[] = {
            {"search field", feed->searchBar}, {"product filter", feed->codeFilterView}, {"status filter", feed->statusFilterView}, {"rate filter", feed->rateFilterView}};
        for (const NarrowWindowTextsFitDrawn& t : drawnCaption) {
            EXPECT_GE(t.box.left(), 0);
            for (const auto& [what, w] : neighbours) {
                EXPECT_FALSE(t.box.intersects(rectIn(w, head))) << '"' << caption.toStdString() << "\" runs into the " << what << " at x " << rectIn(w, head).x();
            }
        }
        // The filters stand whole in the row, none over another, and the caption's box over
        // none of them: it would take their clicks.
        for (size_t i = 0; i < std::size(neighbours); ++i) {
            EXPECT_FALSE(captionBox.intersects(rectIn(neighbours[i].second, head))) << "the caption's box lies over the " << neighbours[i].first;
            const QRectF r = rectIn(neighbours[i].second, head);
            EXPECT_GE(r.left(), 0) << neighbours[i].first;
            EXPECT_LE(r.right(), head->width()) << neighbours[i].first;
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(r.intersects(rectIn(neighbours[j].second, head))) << neighbours[i].first << " over " << neighbours[j].first;
        }
    }
}

// The order panel's market and limit forms, each side chosen: the stop loss and take profit titles
// stand clear of their info icons, and the share of traders on the chosen side is drawn whole.
TEST_P(NarrowWindowTextsFitAt, TheOrderPanelsStopTitlesAndShareLineAreDrawnWhole)
{
    struct Case {
        const char* name;
        bool limit;
        bool buy;
    };
    const Case cases[] = {{"market-sell", false, false}, {"market-buy", false, true}, {"limit-sell", true, false}, {"limit-buy", true, true}};
    const Size& s = GetParam();
    for (const QString& language : TextFit::languages()) {
        ASSERT_NO_FATAL_FAILURE(openIn(language, s.size));
        OrderingView* panel = vc->rightView->orderingView();
        for (const Case& c : cases) {
            SCOPED_TRACE(language.toStdString() + ' ' + s.name + ' ' + c.name);
            if (c.limit) panel->limitAction();
            else panel->marketAction();
            auto* form = qobject_cast<OrderFormView*>(panel->shownForm());
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return form->pmo() && repliesIn(); }, 15000)) << unfinishedReplies();
            form->buyAction(c.buy);
            settle();
            auto* stops = form->findChild<MarketStopView1*>();
            auto* rateLab = form->findChild<WQLabel*>(QStringLiteral("rateLab"));
            ASSERT_NE(stops, nullptr);
            ASSERT_NE(rateLab, nullptr);
            ASSERT_TRUE(rateLab->attributedStringValue().has_value());
            // The trader scrolls the right column down to the form.
            vc->rightView->rightContentView()->ensureWidgetVisible(rateLab);
            QCoreApplication::processEvents();
            screenshot(shotName(c.name, language, s));

            const std::vector<NarrowWindowTextsFitDrawn> stopTexts = narrowWindowTextsFitDrawnTexts(stops);
            const std::pair<LTPushButton*, TolTipButton*> sides[] = {{stops->stopLossBtn, stops->lossNoteBtn}, {stops->stopProfitBtn, stops->profitNoteBtn}};
            for (const auto& [title, note] : sides) {
                const QRectF noteBox = rectIn(note, stops);
                bool found = false;
                for (const NarrowWindowTextsFitDrawn& t : stopTexts) {
                    if (t.text.trimmed() != title->title()) continue;
                    found = true;
                    // The icon keeps a little air after the title's last letter.
                    EXPECT_LE(t.box.right() + 2, noteBox.left()) << '"' << title->title().toStdString() << "\" ends at " << t.box.right() << ", its icon starts at " << noteBox.left();
                }
                EXPECT_TRUE(found) << '"' << title->title().toStdString() << "\" is not drawn whole";
            }

            const QString rate = rateLab->attributedStringValue()->string();
            EXPECT_TRUE(rate.contains(u'%')) << rate.toStdString();
            const std::vector<NarrowWindowTextsFitDrawn> formTexts = narrowWindowTextsFitDrawnTexts(form);
            const QRectF rateBox = rectIn(rateLab, form);
            QString line;
            for (const NarrowWindowTextsFitDrawn& t : drawnInside(formTexts, rateBox)) {
                line += t.text;
                EXPECT_GE(t.box.left(), rateBox.left() - 0.5) << t.text.toStdString();
                EXPECT_LE(t.box.right(), rateBox.right() + 0.5) << t.text.toStdString();
                EXPECT_GE(t.box.top(), rateBox.top() - 0.5) << t.text.toStdString() << " starts above its line";
                EXPECT_LE(t.box.bottom(), rateBox.bottom() + 0.5) << t.text.toStdString() << " runs below its line";
            }
            // Spaces are drawn as text items of their own, which the reading leaves out.
            EXPECT_EQ(line.simplified().remove(u' ').toStdString(), rate.simplified().remove(u' ').toStdString());
            // The line lies whole in the part of the panel a person sees.
            QWidget* column = vc->rightView->rightContentView()->viewport();
            const QRect rateInColumn(rateLab->mapTo(column, QPoint()), rateLab->size());
            EXPECT_TRUE(column->rect().contains(rateInColumn)) << "the share line at " << rateInColumn.x() << "," << rateInColumn.y() << " "
                                                              << rateInColumn.width() << "x" << rateInColumn.height() << " in a column of "
                                                              << column->width() << "x" << column->height();
        }
    }
}

// The position window of a position the main window lists: each stop caption, bold while its side
// is on, keeps clear of its info icon, with either side off or on.
TEST_P(NarrowWindowTextsFitAt, ThePositionWindowsStopCaptionsKeepClearOfTheirIcons)
{
    tradeAsKnownUser();
    PeerTrading::Account* account = peer.trading().accountOf(QStringLiteral("10086"));
    ASSERT_NE(account, nullptr);
    const auto opened = peer.trading().open(*account, peer.market().product(QStringLiteral("EURUSD"))->id, QStringLiteral("2"), QStringLiteral("0.1"),
                                            QString(), QString(), false, false, QStringLiteral("100"));
    ASSERT_TRUE(opened.ok()) << opened.error.toStdString();
    const Size& s = GetParam();
    for (const QString& language : TextFit::languages()) {
        ASSERT_NO_FATAL_FAILURE(openIn(language, s.size));
        HoldView* holds = nullptr;
        for (HoldView* v : vc->findChildren<HoldView*>())
            if (!v->showInWindow()) holds = v;
        ASSERT_NE(holds, nullptr);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !holds->list().isEmpty(); }, 15000)) << unfinishedReplies();
        holds->changeItem(holds->list().at(0));
        HoldModifyWindow2* modify = ModifyWindows::holdModifyWindow();
        ASSERT_TRUE(modify && modify->isVisible());
        for (const bool on : {false, true}) {
            SCOPED_TRACE(language.toStdString() + ' ' + s.name + (on ? " on" : " off"));
            for (LTPushButton* side : {modify->lossSwitchBtn, modify->profitSwitchBtn})
                if (side->isChecked() != on) QTest::mouseClick(side, Qt::LeftButton);
            QCoreApplication::processEvents();
            ASSERT_EQ(modify->lossSwitchBtn->isChecked(), on);
            ASSERT_EQ(modify->profitSwitchBtn->isChecked(), on);
            TestSupport::saveScreenshot(modify, shotName(on ? "position-stops-on" : "position-stops-off", language, s));
            const std::vector<NarrowWindowTextsFitDrawn> texts = narrowWindowTextsFitDrawnTexts(modify);
            const std::pair<LTPushButton*, TolTipButton*> sides[] = {{modify->stopLossBtn, modify->lossNoteBtn}, {modify->stopProfitBtn, modify->profitNoteBtn}};
            for (const auto& [caption, note] : sides) {
                const QString title = caption->title().trimmed();
                const QRectF noteBox = rectIn(note, modify);
                bool found = false;
                for (const NarrowWindowTextsFitDrawn& t : texts) {
                    if (t.text.trimmed() != title) continue;
                    found = true;
                    EXPECT_LE(t.box.right() + 2, noteBox.left()) << '"' << title.toStdString() << "\" ends at " << t.box.right() << ", its icon starts at " << noteBox.left();
                }
                EXPECT_TRUE(found) << '"' << title.toStdString() << "\" is not drawn whole";
            }
        }
        modify->hideAction();
    }
}

// What a widget paints itself, its children left out, in its own coordinates.
std::vector<NarrowWindowTextsFitDrawn> drawnByItself(QWidget* w)
{
    PlacedTextDevice device(w->size());
    w->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    std::vector<NarrowWindowTextsFitDrawn> out;
    for (const auto& t : device.engine.placed)
        if (!t.text.trimmed().isEmpty()) out.push_back({t.text, t.box});
    return out;
}

// The wallet window of the account panel's credit link: each side tab's title and each voucher's
// title are drawn whole, without an ellipsis, inside the tab and beside the voucher's amount column.
TEST_F(NarrowWindowTextsFit, TheWalletWindowsTabsAndVoucherTitlesAreDrawnWhole)
{
    for (const QString& language : TextFit::languages()) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_NO_FATAL_FAILURE(openIn(language, kSizes[0].size));
        WindowCenter::showWalletInfoWindow();
        QPointer<WalletDetailsWindow> wallet;
        std::vector<CouponListView*> cards;
        const auto collect = [&] {
            cards.clear();
            for (QWidget* top : QApplication::topLevelWidgets()) {
                QList<WalletDetailsWindow*> found = top->findChildren<WalletDetailsWindow*>();
                if (auto* w = qobject_cast<WalletDetailsWindow*>(top)) found << w;
                for (WalletDetailsWindow* w : found)
                    if (w->isVisible()) wallet = w;
            }
            if (!wallet) return false;
            for (CouponListView* card : wallet->findChildren<CouponListView*>())
                if (card->isVisible() && card->mo()) cards.push_back(card);
            return !cards.empty();
        };
        ASSERT_TRUE(TestSupport::waitUntil(collect, 15000)) << "the wallet window shows no voucher " << unfinishedReplies();
        settle();
        ASSERT_TRUE(collect());
        TestSupport::saveScreenshot(wallet->window(), QStringLiteral("narrow-texts-wallet-%1").arg(language));
        for (LeftItemView* tab : std::as_const(wallet->items)) {
            QString drawn;
            for (const NarrowWindowTextsFitDrawn& t : drawnByItself(tab)) {
                drawn += (drawn.isEmpty() ? QString() : QStringLiteral(" ")) + t.text.trimmed();
                EXPECT_GE(t.box.left(), -0.5) << '"' << t.text.toStdString() << "\" starts out of its tab";
                EXPECT_LE(t.box.right(), tab->width() + 0.5) << '"' << t.text.toStdString() << "\" runs out of its tab";
            }
            EXPECT_EQ(drawn.toStdString(), tab->title().simplified().toStdString()) << "side tab";
        }
        for (CouponListView* card : cards) {
            const QString title = card->titleText().simplified();
            const double columnLeft = card->width() - card->rightW();
            QString drawn;
            for (const NarrowWindowTextsFitDrawn& t : drawnByItself(card)) {
                // The expiry line and the amount column are not the title.
                if (card->timeText().contains(t.text.trimmed()) || t.box.left() >= columnLeft) continue;
                drawn += (drawn.isEmpty() ? QString() : QStringLiteral(" ")) + t.text.trimmed();
                EXPECT_LE(t.box.right(), columnLeft + 0.5) << '"' << t.text.toStdString() << "\" runs under the amount column at " << columnLeft;
            }
            EXPECT_EQ(drawn.toStdString(), title.toStdString()) << "voucher title";
        }
        wallet->window()->hide();
    }
}

// The streak list, in the languages whose badges run widest or tallest, at the least window and a
// roomy one: the inked part of every text, and each badge with its background, keeps at least a
// point clear of every other cell's text, in its own row and the rows above and below.
TEST_P(NarrowWindowTextsFitAt, TheStreakBadgesTouchNoOtherText)
{
    const Size& s = GetParam();
    for (const char* language : {"de-DE", "zh-CN", "en-US"}) {
        SCOPED_TRACE(std::string(language) + ' ' + s.name);
        ASSERT_NO_FATAL_FAILURE(openIn(QString::fromLatin1(language), s.size));
        post(NFCK_ShowTacticsView);
        RecommendRV* moves = vc->tacticsView->recommendView->rv;
        moves->aiHeadView->selIdx(4);
        auto shownRows = [&] { return shownStreakRows(moves); };
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !moves->requestInFlight() && shownRows().size() >= 3; }, 15000)) << unfinishedReplies();
        settle();
        screenshot(shotName("streak-badges", QString::fromLatin1(language), s));

        // Each cell of each row in view, and what it draws in ink.
        struct Owner {
            QString name;
            QRectF box;
            bool badge = false;
        };
        std::vector<Owner> owners;
        const QRectF view(moves->tableView->mapTo(moves, QPoint()), QSizeF(moves->tableView->size()));
        int row = 0;
        for (RVCell_AI* cell : shownRows()) {
            if (!view.contains(rectIn(cell, moves).center())) continue;
            for (int i = 0; i < 4; ++i) owners.push_back({QStringLiteral("row %1 column %2").arg(row).arg(i), rectIn(cell->labs[i], moves)});
            owners.push_back({QStringLiteral("row %1 badge").arg(row), rectIn(cell->lab4(), moves), true});
            ++row;
        }
        ASSERT_GE(row, 3);
        PlacedTextDevice device(moves->size());
        moves->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        struct Ink {
            int owner;
            QString text;
            QRectF box;
        };
        std::vector<Ink> inks;
        for (const auto& t : device.engine.placed) {
            if (t.text.trimmed().isEmpty() || !view.contains(t.box.center())) continue;
            int owner = -1;
            // A badge stands over the cells' boxes: it owns what lies in it.
            for (int o = 0; o < int(owners.size()); ++o)
                if (owners[size_t(o)].box.contains(t.box.center()) && (owner < 0 || owners[size_t(o)].badge)) owner = o;
            const QFontMetricsF fm(t.font);
            const QRectF ink = fm.tightBoundingRect(t.text).translated(t.box.left(), t.box.top() + fm.ascent());
            inks.push_back({owner, t.text.trimmed(), ink});
        }
        int failures = 0;
        for (size_t a = 0; a < inks.size(); ++a) {
            for (size_t b = a + 1; b < inks.size(); ++b) {
                if (inks[a].owner == inks[b].owner) continue;
                if (inks[a].box.adjusted(-1, -1, 1, 1).intersects(inks[b].box) && failures++ < 6)
                    ADD_FAILURE() << '"' << inks[a].text.toStdString() << "\" touches \"" << inks[b].text.toStdString() << '"';
            }
            for (int o = 0; o < int(owners.size()); ++o) {
                if (!owners[size_t(o)].badge || o == inks[a].owner) continue;
                if (owners[size_t(o)].box.adjusted(-1, -1, 1, 1).intersects(inks[a].box) && failures++ < 6)
                    ADD_FAILURE() << owners[size_t(o)].name.toStdString() << " touches \"" << inks[a].text.toStdString() << '"';
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, NarrowWindowTextsFitAt, ::testing::ValuesIn(kFitSizes), [](const auto& info) { return std::string(info.param.name); });

} // namespace
