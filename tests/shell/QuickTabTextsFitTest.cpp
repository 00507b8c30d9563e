// The quick tab of the composed main window against the broker, on the real account with an open
// and closed quick orders, at the widths a trader uses and in every language the client ships:
// the top bar's figures and the records tables' titles and cells are each drawn whole inside the
// part of the screen that shows them, never cut by the edge of a scrolled strip; what does not fit
// is reached with the strip's scroller and then drawn whole.
#include "MainWindowFixture.h"

#include "foundation/NSFont_LT.h"
#include "quick/CreateOrderView_Q.h"
#include "quick/HoldHisView_Q.h"
#include "quick/HoldView_Q.h"
#include "quick/MidView_Q.h"
#include "quick/QuickDealView.h"
#include "quick/RecordBox_Q.h"
#include "quick/RecordHead_Q.h"
#include "quick/RecordRow_Q.h"
#include "quick/RecordTable_Q.h"
#include "quick/RecordView_Q.h"
#include "quick/TopView_Q.h"
#include "settings/SettingWindow.h"
#include "shell/MainLeftBar.h"
#include "support/CaseNames.h"
#include "support/PlacedTexts.h"
#include "ui/LTBaseScView.h"
#include "ui/LTBaseScroller.h"
#include "ui/LTTableView.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

struct QuickTabTextsFitLanguageCase {
    const char* name;
    const char* language;
};

const QuickTabTextsFitLanguageCase kQuickTabTextsFitLanguages[] = {
    {"English", "en-US"}, {"Simplified_Chinese", "zh-CN"}, {"Traditional_Chinese", "zh-TW"},
    {"Portuguese", "pt-PT"}, {"Italian", "it-IT"}, {"Spanish", "es-ES"},
    {"German", "de-DE"}, {"French", "fr-FR"}, {"Vietnamese", "vi-VN"},
};

// The least window, the one the trader walks used, and a roomy one.
const QSize kWidths[] = {QSize(ViewController::kMinWidth, ViewController::kMinHeight), QSize(1280, 800), QSize(1600, 1000)};

struct Placed {
    QString text;
    QRectF box;
};

// What `w` itself draws (its children left out), in its own coordinates, blanks left out.
std::vector<Placed> ownTexts(QWidget* w, std::vector<QRectF>* pictures = nullptr)
{
    PlacedTextDevice device(w->size());
    w->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    std::vector<Placed> out;
    for (const auto& t : device.engine.placed)
        if (!t.text.trimmed().isEmpty()) out.push_back({t.text, t.box});
    if (pictures) *pictures = device.engine.pictures;
    return out;
}

// Empty when `box` lies wholly within the columns `left` to `right`, or wholly outside them (out
// of sight); otherwise, cut by an edge, what is wrong.
QString cutByEdge(const QString& what, const QRectF& box, double left, double right)
{
    if (box.left() >= left - 0.5 && box.right() <= right + 0.5) return QString();
    if (box.right() <= left + 0.5 || box.left() >= right - 0.5) return QString();
    return QStringLiteral("%1 spans %2 to %3, cut by the edge of %4 to %5").arg(what).arg(box.left()).arg(box.right()).arg(left).arg(right);
}

// The summary's figures, each caption with its value, and the room each takes in the bar's font.
struct Figure {
    QString caption, value;
    double width;
};
std::vector<Figure> figures(const QString& summary)
{
    const QFontMetricsF fm(NSFont_LT::lt_autoFont(16));
    std::vector<Figure> out;
    for (const QString& group : summary.split(QStringLiteral("      "), Qt::SkipEmptyParts)) {
        const QString caption = group.section(QStringLiteral("  "), 0, 0), value = group.section(QStringLiteral("  "), 1);
        out.push_back({caption, value, fm.horizontalAdvance(caption + QStringLiteral("  ")) + fm.horizontalAdvance(value)});
    }
    return out;
}

class QuickTabTexts : public MainWindowPeerFixture, public ::testing::WithParamInterface<QuickTabTextsFitLanguageCase> {
protected:
    TopView_Q* topBar() const { return vc->quickView->topView(); }
    RecordBox_Q* box() const { return vc->quickView->midView()->recordBox(); }
    RecordTable_Q* table(int tab) const
    {
        RecordView_Q* view = box()->recordView();
        return tab == 0 ? view->holdView()->table() : view->holdHisView()->table();
    }
    static RecordRow_Q* firstRow(RecordTable_Q* t) { return qobject_cast<RecordRow_Q*>(t->tableView()->rowViewAtRow(0)); }
    static bool listsRecords(RecordTable_Q* t)
    {
        RecordRow_Q* row = firstRow(t);
        return row && !row->isTipCell() && !row->text(0).isEmpty();
    }

    // The known trader's quick tab in the case's language, on the real account, with one open quick
    // order and three closed ones.
    void openQuickTab()
    {
        tradeAsKnownUser();
        peer.trading().quick.historyOrders = 3;
        // The one-click notice was answered before, so a press orders at once.
        SettingWindow::setShowed_yjjy_kj(true);
        SettingWindow::setYjjy_kj(true);
        WQLanguage::setLanguage(QLatin1String(GetParam().language));
        ASSERT_NO_FATAL_FAILURE(make(QSize(1280, 800)));
        vc->leftBar->tapIdxBtnWithIdx(1);
        CreateOrderView_Q* panel = vc->quickView->midView()->createOrderView();
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return posted(NFCK_Option_TypeRefresh) >= 1 && !panel->selPrice().isEmpty();
        }, 15000)) << unfinishedReplies();
        const int real = int(topBar()->typesArr().indexOf(0));
        ASSERT_GE(real, 0) << "the broker offers the real quick account";
        topBar()->configMenuIdx(real);
        settle();
        QTest::mouseClick(panel, Qt::LeftButton, {}, panel->buyBtnRect().center().toPoint());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return listsRecords(table(0)); }, 15000)) << "the open quick order is listed; " << unfinishedReplies();
        settle();
    }

    void clickTab(int tab)
    {
        RecordHead_Q* head = box()->recordHead();
        QTest::mouseClick(head, Qt::LeftButton, Qt::NoModifier, head->tabRect(tab).center().toPoint());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return table(tab)->isVisible() && listsRecords(table(tab)); }, 15000)) << unfinishedReplies();
        settle();
    }

    // The bar's own texts lie left of the summary's strip, and the summary's texts that are in
    // sight lie whole in the strip's visible part, at the present scroll (where the strip can hold
    // the widest figure at all). Returns the summary texts in sight.
    QStringList checkTopBar(const std::string& where)
    {
        TopView_Q* bar = topBar();
        LTBaseScView* strip = bar->scView();
        for (const Placed& t : ownTexts(bar)) {
            EXPECT_LE(t.box.right(), strip->geometry().left() + 0.5) << where << ": \"" << t.text.toStdString() << "\" runs under the summary";
        }
        double widest = 0;
        for (const Figure& f : figures(bar->summaryText())) widest = std::max(widest, f.width);
        const bool holdsEvery = widest <= strip->viewport()->width();
        QStringList drawn;
        QWidget* doc = strip->widget();
        const QRect shown(doc->mapFrom(strip->viewport(), QPoint()), strip->viewport()->size());
        for (const Placed& t : ownTexts(doc)) {
            const bool inSight = t.box.right() > shown.left() + 0.5 && t.box.left() < shown.left() + shown.width() - 0.5;
            if (!inSight) continue;
            const QString problem = cutByEdge(QStringLiteral("\"%1\"").arg(t.text), t.box, shown.left(), shown.left() + shown.width());
            if (holdsEvery) {
                EXPECT_TRUE(problem.isEmpty()) << where << ": the summary's " << problem.toStdString();
            }
            drawn << t.text.trimmed();
        }
        return drawn;
    }

    // The header's and the first row's texts and marks lie inside the table's visible part.
    void checkTable(RecordTable_Q* t, const std::string& where)
    {
        const double visible = t->tableView()->viewport()->width();
        for (RecordRow_Q* row : {t->header(), firstRow(t)}) {
            ASSERT_TRUE(row);
            std::vector<QRectF> pictures;
            const char* kind = row->isTipCell() ? "title" : "cell";
            for (const Placed& p : ownTexts(row, &pictures)) {
                const QString problem = cutByEdge(QStringLiteral("%1 \"%2\"").arg(QLatin1String(kind), p.text), p.box, 0, visible);
                EXPECT_TRUE(problem.isEmpty()) << where << ": " << problem.toStdString();
            }
            for (const QRectF& picture : pictures) {
                const QString problem = cutByEdge(QStringLiteral("a mark of a %1").arg(QLatin1String(kind)), picture, 0, visible);
                EXPECT_TRUE(problem.isEmpty()) << where << ": " << problem.toStdString();
            }
        }
    }
};

TEST_P(QuickTabTexts, AreDrawnWholeInsideTheirStripAtEveryWidth)
{
    ASSERT_NO_FATAL_FAILURE(openQuickTab());
    for (const QSize& size : kWidths) {
        ASSERT_NO_FATAL_FAILURE(resizeTo(size));
        settle();
        const std::string at = std::string(GetParam().language) + " at " + std::to_string(size.width());

        // The top bar: the figures shown are whole; one left out is reached by the scroller.
        QScrollBar* across = topBar()->scView()->horizontalScrollBar();
        across->setValue(0);
        QCoreApplication::processEvents();
        const std::vector<Figure> shownFigures = figures(topBar()->summaryText());
        ASSERT_EQ(shownFigures.size(), 4u) << at << ": " << topBar()->summaryText().toStdString();
        const double room = topBar()->scView()->viewport()->width();
        // Every place of the scroller, point by point.
        QSet<QString> seen;
        for (int value = 0;; ++value) {
            across->setValue(value);
            QCoreApplication::processEvents();
            for (const QString& t : checkTopBar(at + " top bar scrolled by " + std::to_string(value))) seen.insert(t);
            if (value == across->maximum()) break;
        }
        for (const Figure& f : shownFigures)
            if (f.width <= room) {
                EXPECT_TRUE(seen.contains(f.caption) && seen.contains(f.value))
                    << at << ": \"" << f.caption.toStdString() << "  " << f.value.toStdString() << "\" is never in sight whole";
            }
        across->setValue(0);
        QCoreApplication::processEvents();

        // The records: at the first column and at the scroller's end.
        for (int tab : {0, 1}) {
            ASSERT_NO_FATAL_FAILURE(clickTab(tab));
            RecordTable_Q* t = table(tab);
            const std::string list = at + (tab == 0 ? " open orders" : " closed orders");
            t->hScroll()->setValue(0);
            QCoreApplication::processEvents();
            TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_texts_%1_%2_%3").arg(QLatin1String(GetParam().language)).arg(size.width()).arg(tab));
            checkTable(t, list);
            if (t->hScroll()->maximum() > 0) {
                // Before any scroll, the scroller tells there is more beside the view.
                auto* across = qobject_cast<LTBaseScroller*>(t->hScroll());
                ASSERT_NE(across, nullptr) << list;
                EXPECT_TRUE(t->hScroll()->isVisible()) << list << ": the scroller across the rows is hidden";
                EXPECT_EQ(across->alphaValue(), 1.0) << list << ": the scroller across the rows is not shown";
                t->hScroll()->setValue(t->hScroll()->maximum());
                QCoreApplication::processEvents();
                checkTable(t, list + " scrolled to the end");
                t->hScroll()->setValue(0);
            }
        }
        ASSERT_NO_FATAL_FAILURE(clickTab(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, QuickTabTexts, ::testing::ValuesIn(kQuickTabTextsFitLanguages), TestSupport::CaseByName{});

} // namespace
