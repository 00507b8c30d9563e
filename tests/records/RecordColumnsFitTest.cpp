// The four records lists of the trading tab as a trader first sees them, in the composed main window
// at 1280 and 1600 points wide and in the detached records window, against the broker, in every
// language and both trade modes: every title and value is drawn whole in the row's size, inside
// its column and before the view's edge (the action column or the list's right edge); the column
// the action column cuts through shows its text whole, smaller, or cut only where even three
// quarters of the size does not hold it; in the histories the column the list's right edge cuts
// through is left blank; and the scroller across the rows shows before any scroll. Scrolled to
// the end, the last columns are drawn whole too.
#include "shell/MainWindowFixture.h"

#include "foundation/NSFont_LT.h"
#include "records/GDHisCell.h"
#include "records/GDHisView.h"
#include "records/GuadanCell.h"
#include "records/GuadanView.h"
#include "records/HoldCell.h"
#include "records/HoldHisCell.h"
#include "records/HoldHisView.h"
#include "records/HoldView.h"
#include "records/RecordBox.h"
#include "records/RecordColumns.h"
#include "records/RecordHead.h"
#include "records/RecordListView.h"
#include "records/RecordRowColumns.h"
#include "records/RecordView.h"
#include "records/RecordsWindow.h"
#include "records/RecordTool.h"
#include "ui/LTPushButton.h"
#include "shell/MidMainView.h"
#include "support/CaseNames.h"
#include "support/PlacedTexts.h"
#include "support/TextFit.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseScroller.h"
#include "ui/LTTableView.h"

#include "PeerMarket.h"
#include "PeerTrading.h"

#include <QScrollBar>

#include <algorithm>

namespace {

const QString kRecordColumnsFitUser = QStringLiteral("10086");
const QString kRecordColumnsFitToken = QStringLiteral("tok-10086");
constexpr QChar kEllipsis(0x2026);

QFont rowFont() { return NSFont_LT::lt_autoFont(16); }

using RecordRows::Column;
using RecordRows::columnsOf;
using RecordRows::RowColumns;

// Room the direction's value keeps before the view's edge for its arrow.
constexpr double kArrowRoom = 14;

// What is wrong with the texts `row` draws, scrolled `offset` to the left: each column clear of
// the view's edge draws its whole text in the row's size; the one the edge cuts through draws its
// text whole, or cut with "…" or nothing only where three quarters of the size does not hold it in
// the part that shows; no text runs past its column or the edge.
QStringList misdrawn(QWidget* row, double offset, bool isHeader)
{
    QStringList wrong;
    const RowColumns cols = columnsOf(row);
    PlacedTextDevice device(row->size());
    row->render(&device);
    QFont small = rowFont();
    small.setPixelSize((small.pixelSize() * 3 + 3) / 4);
    const QFontMetricsF smallFm(small);
    const char* kind = isHeader ? "title" : "value";
    for (const Column& c : cols.columns) {
        const double left = c.left - offset, right = left + c.width;
        // Columns scrolled off on the left, or wholly past the edge, are not the trader's to read here.
        if (left < -0.5 || left >= cols.seenW) continue;
        const QString full = c.full.simplified();
        if (full.isEmpty()) continue;
        const double seen = std::min(right, cols.seenW) - left;
        QStringList drawn;
        int wrongSize = 0;
        for (const PlacedTextEngine::Placed& t : device.engine.placed) {
            if (t.text.trimmed().isEmpty() || t.box.left() < left - 0.5 || t.box.left() >= right) continue;
            drawn << t.text.trimmed();
            const QFontMetricsF fm(t.font);
            QString ink = t.text;
            while (ink.endsWith(u' ')) ink.chop(1);
            const double inkRight = t.box.left() + fm.horizontalAdvance(ink);
            if (inkRight > left + seen + 0.5)
                wrong << QStringLiteral("%1 \"%2\" runs to %3, past %4 where its column %5").arg(QLatin1String(kind), t.text).arg(inkRight)
                             .arg(left + seen).arg(seen < c.width ? QStringLiteral("is cut by the view's edge") : QStringLiteral("ends"));
            if (t.font.pixelSize() != rowFont().pixelSize()) ++wrongSize;
        }
        // A title on two lines may break after a hyphen: the letters are what must be whole.
        const QString shown = drawn.join(u' ').simplified();
        const bool isWhole = QString(shown).remove(u' ') == QString(full).remove(u' ');
        const bool wholeColumn = seen >= c.width - 0.5;
        if (wholeColumn) {
            if (c.isSymbol && !isHeader) continue;
            if (!isWhole) wrong << QStringLiteral("%1 \"%2\" drawn as \"%3\"").arg(QLatin1String(kind), full, shown);
            if (wrongSize > 0) wrong << QStringLiteral("%1 \"%2\" drawn smaller than the row's size").arg(QLatin1String(kind), full);
            continue;
        }
        // In the histories the column the view's edge cuts through is left blank, title and value:
        // no part of a date or a number shows ("29/…"), and the scroller tells there is more.
        if (qobject_cast<HoldHisCell*>(row) || qobject_cast<GDHisCell*>(row)) {
            if (!shown.isEmpty())
                wrong << QStringLiteral("%1 \"%2\" at the view's edge, %3 points of its column shown, drawn as \"%4\"")
                             .arg(QLatin1String(kind), full).arg(seen).arg(shown);
            continue;
        }
        // The column the edge cuts through: whole wherever three quarters of the size hold it there.
        const bool fitsSmaller = smallFm.horizontalAdvance(full) + RecordColumns::kGap + (!isHeader && c.isDirection ? kArrowRoom : 0) <= seen;
        if (fitsSmaller && !isWhole)
            wrong << QStringLiteral("%1 \"%2\" at the edge, %3 points of its column shown, drawn as \"%4\"").arg(QLatin1String(kind), full).arg(seen).arg(shown);
        if (!fitsSmaller && !shown.isEmpty() && !isWhole && !shown.endsWith(kEllipsis))
            wrong << QStringLiteral("%1 \"%2\" at the edge drawn as \"%3\", cut without \"…\"").arg(QLatin1String(kind), full, shown);
    }
    return wrong;
}

struct Case {
    const char* name;
    const char* language;
};

class RecordColumnsFit : public MainWindowPeerFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        tradeAsKnownUser();
        account = peer.trading().accountOf(kRecordColumnsFitUser);
        ASSERT_NE(account, nullptr);
        account->balanceCents = 10'000'000'00;
        // One of each record: a position, a pending order, a closed position and a cancelled order.
        const auto& eurusd = *peer.market().product(QStringLiteral("EURUSD"));
        const auto away = [&](int percent) { return PeerMarket::priceText(eurusd, peer.market().quote(eurusd).ask * percent / 100); };
        // Overnight on: its swap carries no icon, so the values are the texts alone.
        ASSERT_TRUE(peer.trading().open(*account, eurusd.id, "2", "0.1", "", "", true, false, "100").ok());
        ASSERT_TRUE(peer.trading().placePending(*account, eurusd.id, "2", "0.1", away(90), "", "", "100").ok());
        const auto closed = peer.trading().open(*account, eurusd.id, "1", "0.1", "", "", false, false, "100");
        ASSERT_TRUE(closed.ok());
        ASSERT_TRUE(peer.trading().close(*account, closed.orderId).ok());
        const auto pending = peer.trading().placePending(*account, eurusd.id, "1", "0.1", away(110), "", "", "100");
        ASSERT_TRUE(pending.ok());
        ASSERT_TRUE(peer.trading().cancelPending(*account, pending.orderId, "").ok());
    }
    void TearDown() override
    {
        if (RecordsWindow* w = detached()) w->hideAction();
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("isTraditionModel"));
        MainWindowPeerFixture::TearDown();
    }

    static RecordsWindow* detached() { return RecordRows::detached(); }
    static RecordListView* listOf(RecordView* view, qint64 type) { return RecordRows::listOf(view, type); }
    static LTBaseTableRow* firstRow(RecordListView* list) { return RecordRows::firstRow(list); }
    static LTBaseTableRow* headerRow(RecordListView* list) { return RecordRows::headerRow(list); }
    // The tab of `type` in the panel, or in the detached window, once its first record shows.
    RecordListView* showTab(qint64 type, bool inWindow)
    {
        RecordView* view = vc->midView->records()->recordView();
        if (inWindow) {
            post(NFCK_RecordViewShowFull, type);
            if (!TestSupport::waitUntil([&] { return detached() && detached()->isVisible(); })) return nullptr;
            view = detached()->recordView();
        } else {
            vc->midView->records()->recordHead()->configSelIdx(type);
        }
        RecordListView* list = listOf(view, type);
        if (!TestSupport::waitUntil([&] { return list->isVisible() && firstRow(list); }, 15000)) return nullptr;
        settle();
        return list;
    }

    PeerTrading::Account* account = nullptr;
};

TEST_P(RecordColumnsFit, EveryTitleAndValueIsDrawnWholeBeforeTheEdgeAndTheScrollerShows)
{
    const QString language = QLatin1String(GetParam().language);
    WQLanguage::setLanguage(language);
    const char* const kTabs[] = {"positions", "pending", "closed", "order-history"};
    for (const bool newTradeMode : {false, true}) {
        NSUserDefaults_LT::lt_setObj(QString::fromLatin1(newTradeMode ? "0" : "1"), QStringLiteral("isTraditionModel"));
        LTPublicData::sharedData().isNewTradeMode = newTradeMode;
        for (const int width : {1280, 1600, 0}) {   // 0: the detached records window
            const bool inWindow = width == 0;
            if (RecordsWindow* w = detached()) w->hideAction();
            if (!inWindow || !vc) {
                vc.reset();
                ASSERT_NO_FATAL_FAILURE(make(QSize(inWindow ? 1600 : width, inWindow ? 1000 : 800)));
                settle();
            }
            for (qint64 type : {0, 1, 2, 3}) {
                const std::string place = inWindow ? std::string("window") : std::to_string(width);
                SCOPED_TRACE(place + ", " + (newTradeMode ? "new" : "old") + " trade mode, " + kTabs[type]);
                RecordListView* list = showTab(type, inWindow);
                ASSERT_TRUE(list) << unfinishedReplies();
                LTBaseTableRow* header = headerRow(list);
                LTBaseTableRow* row = firstRow(list);
                ASSERT_TRUE(header && row);
                auto* across = qobject_cast<LTBaseScroller*>(list->acrossScroller());
                ASSERT_TRUE(across);
                ASSERT_GT(across->maximum(), 0) << "the columns are wider than the view";
                across->setValue(0);
                // Before any scroll, the scroller tells there is more beside the view.
                EXPECT_TRUE(across->isVisible());
                EXPECT_EQ(across->alphaValue(), 1.0) << "the scroller across the rows is not shown";
                const QString shot = QStringLiteral("record-columns-%1-%2-%3-%4")
                                         .arg(language, QString::fromStdString(place), QLatin1String(newTradeMode ? "new" : "old"), QLatin1String(kTabs[type]));
                TestSupport::saveScreenshot(inWindow ? static_cast<QWidget*>(detached()) : vc->midView->records(), shot + QStringLiteral("-start"));
                if (auto* pending = qobject_cast<GuadanCell*>(row); pending && width == 1280) {
                    // The entry time stands at the action column there: the part of it that shows holds it whole.
                    const QString time = pending->columnTexts().value(6);
                    PlacedTextDevice device(pending->size());
                    pending->render(&device);
                    EXPECT_TRUE(std::any_of(device.engine.placed.begin(), device.engine.placed.end(),
                                            [&](const PlacedTextEngine::Placed& t) { return t.text.trimmed() == time; }))
                        << "the entry time \"" << time.toStdString() << "\" is not drawn whole";
                }
                for (const int offset : {0, across->maximum()}) {
                    across->setValue(offset);
                    QCoreApplication::processEvents();
                    for (LTBaseTableRow* r : {header, row}) {
                        const QStringList wrong = misdrawn(r, offset, r == header);
                        EXPECT_TRUE(wrong.isEmpty()) << (offset ? "scrolled to the end: " : "at the start: ")
                                                     << wrong.join(QStringLiteral("\n")).toStdString();
                    }
                }
                TestSupport::saveScreenshot(inWindow ? static_cast<QWidget*>(detached()) : vc->midView->records(), shot + QStringLiteral("-end"));
                across->setValue(0);
            }
        }
    }
}

// The close-all and cancel-all buttons as the language changes with the window open, at 1280 and
// 1600 points: each title is drawn whole inside its button, the button inside the bar.
class CloseAllTitle : public RecordColumnsFit {};

TEST_F(CloseAllTitle, IsDrawnWholeInItsButtonAfterEveryLanguageChange)
{
    for (const int width : {1280, 1600}) {
        vc.reset();
        ASSERT_NO_FATAL_FAILURE(make(QSize(width, 800)));
        settle();
        for (qint64 type : {0, 1}) {
            RecordListView* list = showTab(type, false);
            ASSERT_TRUE(list) << unfinishedReplies();
            // The two languages a trader saw these titles cut in, and English again.
            for (const QString& code : {QStringLiteral("it-IT"), QStringLiteral("vi-VN"), QStringLiteral("en-US")}) {
                WQLanguage::setLanguage(code);
                NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
                settle();
                const std::string how = std::to_string(width) + ", " + code.toStdString() + ", tab " + std::to_string(type);
                RecordTool* tool = list->recordTool();
                LTPushButton* btn = tool->closeAllBtn();
                ASSERT_TRUE(btn->isVisible()) << how;
                const QString title = btn->title();
                EXPECT_EQ(title, WQLanguage::ltLocalizedStr(QString::fromLatin1(type == 0 ? "LSK_3_55" : "LSK_3_63"))) << how;
                PlacedTextDevice device(btn->size());
                btn->render(&device);
                QString drawn;
                double left = btn->width(), right = 0;
                for (const PlacedTextEngine::Placed& t : device.engine.placed) {
                    if (t.text.trimmed().isEmpty()) continue;
                    drawn += t.text;
                    left = std::min(left, t.box.left());
                    right = std::max(right, t.box.left() + QFontMetricsF(t.font).horizontalAdvance(t.text));
                }
                EXPECT_EQ(drawn.toStdString(), title.toStdString()) << how;
                EXPECT_GE(left, 0) << how;
                EXPECT_LE(right, btn->width() + 0.5) << how << ": \"" << title.toStdString() << "\" in a button " << btn->width() << " wide";
                EXPECT_LE(btn->geometry().right(), tool->width() - 1) << how;
                if (code != u"en-US")
                    TestSupport::saveScreenshot(tool, QStringLiteral("records_close_all_%1_%2_%3").arg(code).arg(width).arg(type));
            }
        }
    }
}

const Case kLanguages[] = {{"English", "en-US"},    {"Chinese", "zh-CN"}, {"Traditional_Chinese", "zh-TW"},
                           {"Portuguese", "pt-PT"}, {"Italian", "it-IT"}, {"Spanish", "es-ES"},
                           {"German", "de-DE"},     {"French", "fr-FR"},  {"Vietnamese", "vi-VN"}};
INSTANTIATE_TEST_SUITE_P(Languages, RecordColumnsFit, ::testing::ValuesIn(kLanguages), TestSupport::CaseByName());

} // namespace
