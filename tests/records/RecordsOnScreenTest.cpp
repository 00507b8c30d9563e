// The records tables as a trader sees them, in the composed main window at 1600 x 1000 and in the
// detached records window, against the broker: every header and cell text is whole or cut with an
// ellipsis and its whole text in the tooltip, in every language; a wheel turned sideways over a
// table brings its last column into view and shows the scroller; the empty positions lists say so.
#include "shell/MainWindowFixture.h"

#include "foundation/NSFont_LT.h"
#include "products/HoldProductView.h"
#include "products/ProductView.h"
#include "records/GDHisCell.h"
#include "records/GDHisView.h"
#include "records/GuadanCell.h"
#include "records/GuadanView.h"
#include "records/RecordCellR.h"
#include "records/HoldCell.h"
#include "records/HoldHisCell.h"
#include "records/HoldHisView.h"
#include "records/HoldView.h"
#include "records/RecordBox.h"
#include "records/RecordColumns.h"
#include "records/RecordHead.h"
#include "records/RecordHead2.h"
#include "records/RecordListView.h"
#include "records/RecordRowColumns.h"
#include "records/RecordView.h"
#include "records/RecordsWindow.h"
#include "shell/LeftMainView.h"
#include "shell/MidMainView.h"
#include "support/PlacedTexts.h"
#include "support/ShownTexts.h"
#include "support/TextFit.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseScroller.h"
#include "ui/LTTableView.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"

#include "PeerMarket.h"
#include "PeerTrading.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

namespace {

const QString kRecordsOnScreenUser = QStringLiteral("10086");
const QString kRecordsOnScreenToken = QStringLiteral("tok-10086");
const char* const kRecordsOnScreenLanguages[] = {"en-US", "zh-CN", "zh-TW", "pt-PT", "it-IT", "es-ES", "de-DE", "fr-FR", "vi-VN"};

QFont columnFont() { return NSFont_LT::lt_autoFont(16); }
// Room a column's text leaves before the next column at the least, so that two texts never read as one.
constexpr double kMinGap = 4;

using RecordRows::Column;
using RecordRows::columnsOf;
using RecordRows::RowColumns;

QString trimmedEnd(QString s)
{
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

// The tooltip the row shows for the pointer resting at `at`. (A tooltip asked to hide stays a moment;
// only texts expected in the tooltip are looked up, each a different text from the one before.)
QString toolTipAt(QWidget* row, const QPoint& at)
{
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, row->mapToGlobal(at));
    QCoreApplication::sendEvent(row, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A wheel turned with the pointer in the middle of `over`: as the desktop delivers it, to the widget
// under the pointer and on to its parents until one takes it.
void wheel(QWidget* over, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint global = over->mapToGlobal(QPoint(over->width() / 2, over->height() / 2));
    QWidget* w = over->window()->childAt(over->window()->mapFromGlobal(global));
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QPointF at = w->mapFromGlobal(QPointF(global));
        QWheelEvent e(at, QPointF(global), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        e.ignore();
        if (QCoreApplication::sendEvent(w, &e) && e.isAccepted()) return;
    }
}

// The language whose header titles of the four tables run widest in all.
QString widestLanguage()
{
    const QString before = WQLanguage::curLanguage();
    const QFontMetricsF fm(columnFont());
    QString widest;
    double widestW = -1;
    for (const char* code : kRecordsOnScreenLanguages) {
        WQLanguage::setLanguage(QLatin1String(code));
        HoldCell hold;
        hold.configHeaderData();
        GuadanCell pending;
        pending.configHeaderData();
        HoldHisCell closed;
        closed.configHeaderData();
        GDHisCell history;
        history.configHeaderData();
        double w = 0;
        for (const QStringList& texts : {hold.columnTexts(), pending.columnTexts(), closed.columnTexts(), history.columnTexts()})
            for (const QString& t : texts) w += fm.horizontalAdvance(t);
        if (w > widestW) {
            widestW = w;
            widest = QLatin1String(code);
        }
    }
    WQLanguage::setLanguage(before);
    return widest;
}

class RecordsOnScreen : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        peer.trading().addUser(kRecordsOnScreenUser, kRecordsOnScreenToken);
        LTUser::setTradeToken(kRecordsOnScreenToken);
        account = peer.trading().accountOf(kRecordsOnScreenUser);
        ASSERT_NE(account, nullptr);
        account->balanceCents = 10'000'000'00;
    }
    void TearDown() override
    {
        QToolTip::hideText();
        DayNightThemeManager::sharedData().changeTheme(true);
        MainWindowPeerFixture::TearDown();
    }

    const PeerMarket::Product& product(const char* code) { return *peer.market().product(QString::fromLatin1(code)); }
    QString limitAway(const char* code, int percent)
    {
        const auto& p = product(code);
        return PeerMarket::priceText(p, peer.market().quote(p).ask * percent / 100);
    }
    // Four positions (more than the panel shows, so its rows scroll up and down too), two pending
    // orders, a closed position and a cancelled pending order.
    void fillAccount()
    {
        for (const char* code : {"EURUSD", "XAUUSD", "GBPUSD", "EURUSD"})
            ASSERT_TRUE(peer.trading().open(*account, product(code).id, "2", "0.1", "", "", false, false, "100").ok());
        for (const char* code : {"EURUSD", "XAUUSD"})
            ASSERT_TRUE(peer.trading().placePending(*account, product(code).id, "2", "0.1", limitAway(code, 90), "", "", "100").ok());
        const auto closed = peer.trading().open(*account, product("EURUSD").id, "1", "0.1", "", "", false, false, "100");
        ASSERT_TRUE(closed.ok());
        ASSERT_TRUE(peer.trading().close(*account, closed.orderId).ok());
        const auto pending = peer.trading().placePending(*account, product("EURUSD").id, "1", "0.1", limitAway("EURUSD", 110), "", "", "100");
        ASSERT_TRUE(pending.ok());
        ASSERT_TRUE(peer.trading().cancelPending(*account, pending.orderId, "").ok());
    }

    RecordBox* box() const { return vc->midView->records(); }
    static RecordsWindow* detached() { return RecordRows::detached(); }
    static RecordListView* listOf(RecordView* view, qint64 type) { return RecordRows::listOf(view, type); }
    // The tab of `type` shown in the panel or in the detached window, once it shows records.
    RecordListView* showTab(qint64 type, bool inWindow)
    {
        RecordView* view = box()->recordView();
        if (inWindow) {
            post(NFCK_RecordViewShowFull, type);
            if (!TestSupport::waitUntil([&] { return detached() && detached()->isVisible(); })) return nullptr;
            view = detached()->recordView();
        } else {
            box()->recordHead()->configSelIdx(type);
        }
        RecordListView* list = listOf(view, type);
        // Shown, with records, and no loading overlay over them any more.
        if (!TestSupport::waitUntil([&] { return list->isVisible() && firstRow(list) && uncovered(firstRow(list)); })) return nullptr;
        return list;
    }
    // Whether the pointer in the middle of the row is over the row itself.
    static bool uncovered(QWidget* row)
    {
        const QPoint global = row->mapToGlobal(QPoint(row->width() / 2, row->height() / 2));
        return row->window()->childAt(row->window()->mapFromGlobal(global)) == row;
    }
    // The first row of the table showing a record (not the empty row), and the header row.
    static LTBaseTableRow* firstRow(RecordListView* list) { return RecordRows::firstRow(list); }
    static LTBaseTableRow* headerRow(RecordListView* list) { return RecordRows::headerRow(list); }
    // The records tables of `view` in another language (the whole window's change reloads every web
    // page, which only slows the test down).
    static void switchLanguage(const QString& code, RecordView* view)
    {
        WQLanguage::setLanguage(code);
        for (qint64 type : {0, 1, 2, 3}) listOf(view, type)->changeLanguage();
    }

    // What is wrong with the columns of the header and the first row: every column, brought into view
    // by the across scroller, must show its text whole or cut with an ellipsis with the whole text in
    // the tooltip, and lie inside what the row shows.
    static QStringList misfits(RecordListView* list)
    {
        QStringList wrong;
        QScrollBar* across = list->acrossScroller();
        for (LTBaseTableRow* row : {headerRow(list), firstRow(list)}) {
            if (!row) {
                wrong << QStringLiteral("a row is missing");
                continue;
            }
            const RowColumns cols = columnsOf(row);
            for (qsizetype i = 0; i < cols.columns.size(); ++i) {
                const Column& c = cols.columns.at(i);
                if (c.left < across->value() || c.left + c.width - across->value() > columnsOf(row).seenW)
                    across->setValue(int(std::min<double>(c.left, across->maximum())));
                // What the row shows now (the rows follow the scroller).
                const RowColumns now = columnsOf(row);
                const Column& shownNow = now.columns.at(i);
                const double left = c.left - across->value(), right = left + c.width;
                const QString what = QStringLiteral("\"%1\" in %2").arg(c.full, QLatin1String(row->metaObject()->className()));
                if (right > now.seenW + 0.5) {
                    wrong << QStringLiteral("%1 cannot be scrolled into view (ends at %2 of %3)").arg(what).arg(right).arg(now.seenW);
                    continue;
                }
                // A whole text needs no tooltip.
                const bool cut = trimmedEnd(shownNow.shown) != trimmedEnd(c.full);
                // A header title shown whole may be drawn smaller or on two lines: what it draws
                // must end inside its column.
                if (row == headerRow(list) && !cut) {
                    PlacedTextDevice device(row->size());
                    row->render(&device);
                    for (const PlacedTextEngine::Placed& t : device.engine.placed)
                        if (t.box.left() >= left - 0.5 && t.box.left() < right && t.box.right() > right - kMinGap + 0.5)
                            wrong << QStringLiteral("%1 is drawn up to %2 in a column ending at %3").arg(what).arg(t.box.right()).arg(right);
                    continue;
                }
                const QString tip = cut ? toolTipAt(row, QPoint(int(left + c.width / 2), row->height() / 2)) : QString();
                const QString problem = TextFit::wholeOrCutWithTip(trimmedEnd(c.full), trimmedEnd(shownNow.shown), tip, columnFont(),
                                                                   c.width - kMinGap);
                if (!problem.isEmpty()) wrong << what + QStringLiteral(": ") + problem;
            }
        }
        across->setValue(0);
        return wrong;
    }

    // The panel's tab of `type` at `size` in the language `code`, with its first record shown when
    // `withRecord`: its list, or nullptr when it does not come.
    RecordListView* tabAt(qint64 type, QSize size, const char* code, bool withRecord)
    {
        resizeTo(size);
        switchLanguage(QLatin1String(code), box()->recordView());
        box()->recordHead()->configSelIdx(type);
        RecordListView* list = listOf(box()->recordView(), type);
        if (!TestSupport::waitUntil([&] { return list->isVisible(); })) return nullptr;
        if (withRecord) {
            post(NFCK_ReloadAccount);
            if (!TestSupport::waitUntil([&] { return firstRow(list) != nullptr; })) return nullptr;
        }
        return list;
    }

    // The header's titles scrolled sideways through every offset: what is wrong where a title is
    // not drawn whole though the part of its column that shows holds it in three quarters of the
    // row's font size.
    static QStringList titlesCutWhereTheyFit(LTBaseTableRow* header, QScrollBar* across)
    {
        QFont small = columnFont();
        small.setPixelSize((small.pixelSize() * 3 + 3) / 4);
        const QFontMetricsF smallFm(small);
        QStringList wrong;
        for (int offset = 0; offset <= across->maximum(); ++offset) {
            across->setValue(offset);
            PlacedTextDevice device(header->size());
            header->render(&device);
            const RowColumns cols = columnsOf(header);
            for (const Column& c : cols.columns) {
                const double left = c.left - offset, right = left + c.width;
                const double seen = std::min(right, cols.seenW) - std::max(left, 0.0);
                if (left >= 0 && seen > 0 && smallFm.horizontalAdvance(c.full) + RecordColumns::kGap <= seen) {
                    QStringList drawn;
                    for (const PlacedTextEngine::Placed& t : device.engine.placed)
                        if (t.box.left() >= left - 0.5 && t.box.left() < right) drawn << t.text;
                    if (drawn.join(u' ').simplified() != c.full.simplified())
                        wrong << QStringLiteral("offset %1: \"%2\" in %3 points drawn as \"%4\"").arg(offset).arg(c.full).arg(seen).arg(drawn.join(u' '));
                }
            }
        }
        return wrong;
    }

    PeerTrading::Account* account = nullptr;
};

// Pixels of `rect` in the picture that stand out from `bg`: something is drawn there.
int drawnPixels(const QImage& picture, const QRect& rect, const QColor& bg)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - bg.red()) + std::abs(c.green() - bg.green()) + std::abs(c.blue() - bg.blue()) > 60) ++n;
        }
    return n;
}

} // namespace

TEST_F(RecordsOnScreen, EveryHeaderAndCellTextIsWholeOrCutWithItsWholeTextInTheTooltipInEveryLanguage)
{
    fillAccount();
    make(QSize(1600, 1000));
    auto check = [&](bool inWindow, const QString& code) {
        for (qint64 type : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << (inWindow ? "window" : "panel") << ", " << code.toStdString() << ", tab " << type);
            RecordListView* list = showTab(type, inWindow);
            ASSERT_TRUE(list);
            const QStringList wrong = misfits(list);
            EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("\n")).toStdString();
        }
    };
    for (const char* code : kRecordsOnScreenLanguages) {
        switchLanguage(QLatin1String(code), box()->recordView());
        check(false, QLatin1String(code));
    }
    // The detached window, in the language whose titles run widest.
    WQLanguage::setLanguage(widestLanguage());
    check(true, WQLanguage::curLanguage());
    // Both histories name the product by its symbol, as the positions and pending orders do, whole.
    switchLanguage(QStringLiteral("en-US"), box()->recordView());
    for (qint64 type : {2, 3}) {
        RecordListView* history = showTab(type, false);
        ASSERT_TRUE(history);
        LTBaseTableRow* row = firstRow(history);
        ASSERT_TRUE(row);
        const RecordRows::Column symbol = RecordRows::columnsOf(row).columns.value(0);
        EXPECT_EQ(symbol.full.toStdString(), "EURUSD") << "tab " << type;
        EXPECT_EQ(symbol.shown.toStdString(), "EURUSD") << "tab " << type;
        TestSupport::saveScreenshot(box(), QStringLiteral("records_history_symbol_%1").arg(type));
    }
}

TEST_F(RecordsOnScreen, ASidewaysWheelOverATableBringsItsLastColumnIntoViewAndShowsTheScroller)
{
    fillAccount();
    make(QSize(1600, 1000));
    struct Case {
        qint64 type;
        bool inWindow;
        bool overHeader;   // the pointer over the header row rather than a row
    };
    const Case cases[] = {{0, false, false}, {1, false, false}, {1, false, true}, {2, false, false}, {3, false, false},
                          {0, true, false},  {1, true, false},  {2, true, false}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.inWindow ? "window" : "panel") << ", tab " << c.type << (c.overHeader ? ", header" : ""));
        RecordListView* list = showTab(c.type, c.inWindow);
        ASSERT_TRUE(list);
        LTBaseTableRow* row = firstRow(list);
        LTBaseTableRow* header = headerRow(list);
        ASSERT_TRUE(row && header);
        auto* across = qobject_cast<LTBaseScroller*>(list->acrossScroller());
        ASSERT_TRUE(across);
        // The rows and the header follow the rows' width, so their columns and action columns line up.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return header->width() == row->width(); }))
            << "header " << header->width() << ", rows " << row->width();
        EXPECT_EQ(header->mapTo(list, QPoint()).x(), row->mapTo(list, QPoint()).x());
        ASSERT_GT(across->maximum(), 0) << "the columns are wider than the table";
        across->setValue(0);
        QWidget* over = c.overHeader ? static_cast<QWidget*>(header) : row;
        for (int notch = 0; notch < 200 && across->value() < across->maximum(); ++notch) wheel(over, QPoint(-120, 0));
        EXPECT_EQ(across->value(), across->maximum());
        for (LTBaseTableRow* r : {header, row}) {
            const RowColumns cols = columnsOf(r);
            const double lastRight = cols.columns.last().left + cols.columns.last().width - across->value();
            EXPECT_LE(lastRight, cols.seenW + 0.5) << r->metaObject()->className() << ": the last column shows whole";
            EXPECT_GE(lastRight, cols.seenW - 1) << r->metaObject()->className() << ": and ends where the row does";
        }
        // The scroller shows, its knob drawn at the right end.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return across->alphaValue() == 1.0; }));
        const QImage picture = list->grab().toImage();
        const QRect bar = across->geometry();
        const QColor bg = DayNightThemeManager::sharedData().White_MainBG();
        EXPECT_GT(drawnPixels(picture, QRect(bar.right() - 20, bar.top(), 20, bar.height()), bg), 20);
        const int before = int(bar.width() * double(across->maximum()) / (across->maximum() + across->pageStep())) - 6;
        if (before > 0) {
            EXPECT_EQ(drawnPixels(picture, QRect(bar.left(), bar.top(), before, bar.height()), bg), 0) << "the knob is at the right end";
        }
        // Shift and the wheel turn it back; the wheel alone leaves the columns where they are.
        const int atEnd = across->value();
        wheel(over, QPoint(0, -120));
        EXPECT_EQ(across->value(), atEnd);
        wheel(over, QPoint(0, 120), Qt::ShiftModifier);
        EXPECT_LT(across->value(), atEnd);
        across->setValue(0);
    }
}

TEST_F(RecordsOnScreen, WidestLanguageScreenshotsAtDayAndNightWithTheScrollerShown)
{
    fillAccount();
    const QString language = widestLanguage();
    WQLanguage::setLanguage(language);
    make(QSize(1600, 1000));
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        for (const bool inWindow : {false, true})
            for (qint64 type : {0, 1, 2, 3}) {
                RecordListView* list = showTab(type, inWindow);
                ASSERT_TRUE(list);
                auto* across = qobject_cast<LTBaseScroller*>(list->acrossScroller());
                across->setValue(0);
                for (int notch = 0; notch < 200 && across->value() < across->maximum(); ++notch) wheel(firstRow(list), QPoint(-120, 0));
                ASSERT_TRUE(TestSupport::waitUntil([&] { return across->alphaValue() == 1.0; }))
                    << (inWindow ? "window" : "panel") << " tab " << type << " value " << across->value() << " of " << across->maximum();
                QWidget* shot = inWindow ? static_cast<QWidget*>(detached()) : box();
                TestSupport::saveScreenshot(shot, QStringLiteral("records_%1_tab%2_end_%3_%4")
                                                      .arg(inWindow ? "window" : "panel").arg(type).arg(language, day ? "day" : "night"));
                across->setValue(0);
                if (type == 1) TestSupport::saveScreenshot(shot, QStringLiteral("records_%1_tab1_start_%2_%3")
                                                                     .arg(inWindow ? "window" : "panel", language, day ? "day" : "night"));
            }
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("records_main_window_%1_%2").arg(language, day ? "day" : "night"));
    }
}

TEST_F(RecordsOnScreen, BothPositionsListsSayThereAreNoOpenPositions)
{
    make(QSize(1600, 1000));
    // The account has come, without positions.
    ASSERT_TRUE(TestSupport::waitUntil([] { return LTPublicData::sharedData().accountInfo != nullptr; }));
    const QString text = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_248"));
    ASSERT_FALSE(text.isEmpty());
    ProductView* products = vc->leftView->productView();
    products->holdProductAction();
    box()->recordHead()->configSelIdx(0);
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        SCOPED_TRACE(day ? "day" : "night");
        theme.changeTheme(day);
        struct Place {
            const char* name;
            LTTableView* table;
            bool icon;
        };
        const Place places[] = {{"product panel", products->holdProductView->tableView(), true},
                                {"records panel", box()->recordView()->holdView()->tableView(), false}};
        for (const Place& place : places) {
            SCOPED_TRACE(place.name);
            EmptyCell* cell = nullptr;
            ASSERT_TRUE(TestSupport::waitUntil([&] {
                cell = qobject_cast<EmptyCell*>(place.table->rowViewAtRow(0));
                return cell && cell->isVisible();
            }));
            WQLabel* label = cell->textLabel;
            EXPECT_EQ(label->text(), text);
            ASSERT_TRUE(label->isVisible());
            // The text lies inside its row, under the icon where there is one, and is drawn.
            const QRect textRect = label->geometry();
            EXPECT_TRUE(cell->rect().contains(textRect)) << "row " << cell->width() << "x" << cell->height() << ", text at "
                                                        << textRect.y() << " " << textRect.height() << " high";
            EXPECT_EQ(cell->imageView && cell->imageView->isVisible(), place.icon);
            if (place.icon) {
                EXPECT_GE(textRect.top(), cell->imageView->geometry().bottom());
            }
            const QFontMetricsF fm(label->font());
            const int textW = int(fm.horizontalAdvance(text));
            const QRect inked(textRect.center().x() - textW / 2, textRect.top(), textW, textRect.height());
            EXPECT_GT(drawnPixels(cell->grab().toImage(), inked, theme.White_MainBG()), 20) << "the text is drawn";
        }
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("positions_empty_%1").arg(day ? "day" : "night"));
    }
}

// The pending-orders table of a window built before the login: once the broker's login stores the
// session's trade mode, the header titles the lot and lot-type (or leverage) columns as the rows
// fill them, in what the header and the row paint.
TEST_F(RecordsOnScreen, PendingOrdersHeaderNamesWhatItsLotColumnsShowAfterTheLogin)
{
    ASSERT_TRUE(peer.trading().placePending(*account, product("EURUSD").id, "2", "0.1", limitAway("EURUSD", 90), "", "", "100").ok());
    struct Case {
        const char* mode;          // the login's "isTraditionModel"
        const char* lotTitle;
        const char* typeTitle;
        QString typeValue;
    };
    const Case cases[] = {
        {"0", "LSK_3_191", "LSK_3_184", QStringLiteral("1:100")},
        {"1", "LSK_3_8", "LSK_3_6", QString()},   // the lot type: the order's unit price in dollars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("isTraditionModel"));
        LTPublicData::sharedData().isNewTradeMode = false;
        make(QSize(1600, 1000));
        LTUser::saveUser({{QStringLiteral("uuid"), kRecordsOnScreenUser}, {QStringLiteral("tradeToken"), kRecordsOnScreenToken},
                          {QStringLiteral("isTraditionModel"), QLatin1String(c.mode)}});
        post(NFCK_Login);
        RecordListView* list = showTab(1, false);
        ASSERT_TRUE(list);
        auto* header = qobject_cast<GuadanCell*>(headerRow(list));
        auto* row = qobject_cast<GuadanCell*>(firstRow(list));
        ASSERT_TRUE(header && row);
        EXPECT_EQ(header->shownText(2).toStdString(), WQLanguage::ltLocalizedStr(QLatin1String(c.lotTitle)).toStdString());
        EXPECT_EQ(header->shownText(3).toStdString(), WQLanguage::ltLocalizedStr(QLatin1String(c.typeTitle)).toStdString());
        const QString value = row->shownText(3);
        if (!c.typeValue.isEmpty()) EXPECT_EQ(value.toStdString(), c.typeValue.toStdString());
        else EXPECT_TRUE(value.endsWith(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_7"))) && !value.startsWith(u'1')) << value.toStdString();
        TestSupport::saveScreenshot(box(), QStringLiteral("pending_lot_columns_mode%1").arg(QLatin1String(c.mode)));
        vc.reset();
    }
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("isTraditionModel"));
}

// The positions table at the window's smallest width, in every language, scrolled sideways to every
// offset: the column title the action column (with the full-view icon) covers in part is cut before
// it with "…", so no letter is drawn in the header's strip just left of the icon.
TEST_F(RecordsOnScreen, NoPositionTextRunsOnUnderTheActionColumnInEveryLanguage)
{
    ASSERT_TRUE(peer.trading().open(*account, product("EURUSD").id, "2", "0.1", "", "", false, false, "100").ok());
    make(QSize(1600, 1000));
    resizeTo(QSize(vc->minimumWidth(), 1000));
    LTPublicData::sharedData().selPid_Cz.clear();
    for (const char* code : kRecordsOnScreenLanguages) {
        SCOPED_TRACE(code);
        switchLanguage(QLatin1String(code), box()->recordView());
        RecordListView* list = showTab(0, false);
        ASSERT_TRUE(list);
        auto* header = qobject_cast<HoldCell*>(headerRow(list));
        ASSERT_TRUE(header);
        QScrollBar* across = list->acrossScroller();
        ASSERT_GT(across->maximum(), 0) << "the columns are wider than the table";
        QStringList wrong;
        for (int offset = 0; offset <= across->maximum(); ++offset) {
            across->setValue(offset);
            ASSERT_EQ(header->actionCell()->geometry().left(), int(header->columnsClipW()));
            const QImage shown = header->grab().toImage();
            const int edge = int(header->columnsClipW());
            // Between the lines along the header's top and bottom edges.
            const QRect strip(edge - RecordColumns::kGap / 2, 3, int(RecordColumns::kGap / 2), header->height() - 6);
            if (const int inked = drawnPixels(shown, strip, DayNightThemeManager::sharedData().White_MainBG()); inked > 0)
                wrong << QStringLiteral("offset %1: %2 pixels").arg(offset).arg(inked);
        }
        EXPECT_TRUE(wrong.isEmpty()) << wrong.mid(0, 10).join(u'\n').toStdString();
        across->setValue(0);
        TestSupport::saveScreenshot(box(), QStringLiteral("positions_action_edge_%1").arg(QLatin1String(code)));
    }
    switchLanguage(QStringLiteral("en-US"), box()->recordView());
}

// The pending-orders table at 1600 x 1000 and at the window's smallest width (at its smallest height
// the records panel shows no rows), scrolled sideways to every offset: the column the action column covers in part is cut before it, so no letter is drawn
// in the strip just left of the modify and cancel icons, in the header or in a row.
TEST_F(RecordsOnScreen, NoPendingOrderTextRunsOnUnderTheActionIcons)
{
    ASSERT_TRUE(peer.trading().placePending(*account, product("EURUSD").id, "2", "0.1", limitAway("EURUSD", 90), "", "", "100").ok());
    make(QSize(1600, 1000));
    for (const QSize size : {QSize(1600, 1000), QSize(vc->minimumWidth(), 1000)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        resizeTo(size);
        RecordListView* list = showTab(1, false);
        ASSERT_TRUE(list);
        auto* header = qobject_cast<GuadanCell*>(headerRow(list));
        auto* row = qobject_cast<GuadanCell*>(firstRow(list));
        ASSERT_TRUE(header && row);
        QScrollBar* across = list->acrossScroller();
        ASSERT_GT(across->maximum(), 0) << "the columns are wider than the table";
        QStringList wrong;
        for (int offset = 0; offset <= across->maximum(); ++offset) {
            across->setValue(offset);
            for (GuadanCell* r : {header, row}) {
                ASSERT_EQ(r->actionCell()->geometry().left(), int(r->columnsClipW()));
                const QImage shown = r->grab().toImage();
                const int edge = int(r->columnsClipW());
                // Between the lines along the row's top and bottom edges.
                const QRect strip(edge - RecordColumns::kGap / 2, 3, int(RecordColumns::kGap / 2), r->height() - 6);
                if (const int inked = drawnPixels(shown, strip, r->backgroundColor()); inked > 0)
                    wrong << QStringLiteral("%1 at offset %2: %3 pixels").arg(r == header ? "header" : "row").arg(offset).arg(inked);
            }
        }
        EXPECT_TRUE(wrong.isEmpty()) << wrong.mid(0, 10).join(u'\n').toStdString();
        across->setValue(0);
        TestSupport::saveScreenshot(box(), QStringLiteral("pending_action_edge_%1").arg(size.width()));
    }
}

// The positions table at the window's first size (1280 x 800), at 1000 x 700 and at its smallest
// size, in English and German, with and without a position, scrolled sideways through every offset:
// a header title, also one the action column covers in part, is drawn whole wherever the part of
// its column that shows holds it in three quarters of the row's font size; it is cut only where
// not even that holds it.
TEST_F(RecordsOnScreen, PositionTitlesShowWholeWhereThePartOfTheirColumnShownHoldsThem)
{
    make(QSize(1600, 1000));
    const QSize smallest = vc->minimumSize();
    for (const bool withPosition : {false, true})
    for (const char* mode : {"1", "0"}) {   // the lot type and count, then lot and leverage
        if (withPosition && account->positions.isEmpty()) {
            ASSERT_TRUE(peer.trading().open(*account, product("EURUSD").id, "2", "0.1", "", "", false, false, "100").ok());
        }
        LTUser::saveUser({{QStringLiteral("uuid"), kRecordsOnScreenUser}, {QStringLiteral("tradeToken"), kRecordsOnScreenToken},
                          {QStringLiteral("isTraditionModel"), QLatin1String(mode)}});
        post(NFCK_Login);
        for (const QSize size : {QSize(1280, 800), QSize(1000, 700), smallest})
            for (const char* code : {"en-US", "de-DE"}) {
                SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", " << code
                                                << (withPosition ? ", a position" : ", no position") << ", mode " << mode);
                RecordListView* list = tabAt(0, size, code, withPosition);
                ASSERT_TRUE(list);
                auto* header = qobject_cast<HoldCell*>(headerRow(list));
                ASSERT_TRUE(header);
                QScrollBar* across = list->acrossScroller();
                ASSERT_GT(across->maximum(), 0) << "the columns are wider than the table";
                const QStringList wrong = titlesCutWhereTheyFit(header, across);
                EXPECT_TRUE(wrong.isEmpty()) << wrong.mid(0, 10).join(u'\n').toStdString();
                across->setValue(0);
                TestSupport::saveScreenshot(box(), QStringLiteral("positions_titles_%1_%2_%3_%4").arg(size.width()).arg(QLatin1String(code)).arg(withPosition).arg(QLatin1String(mode)));
            }
    }
    switchLanguage(QStringLiteral("en-US"), box()->recordView());
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("isTraditionModel"));
}

// The pending-orders table at the window's first size (1280 x 800), at 1000 x 700 and at its
// smallest width, in English and German, with and without a pending order, scrolled sideways through
// every offset: a header title, also one the action column covers in part, is drawn whole wherever
// the part of its column that shows holds it in three quarters of the row's font size.
TEST_F(RecordsOnScreen, PendingOrderTitlesShowWholeWhereThePartOfTheirColumnShownHoldsThem)
{
    make(QSize(1600, 1000));
    for (const bool withOrder : {false, true}) {
        if (withOrder) {
            ASSERT_TRUE(peer.trading().placePending(*account, product("EURUSD").id, "2", "0.1", limitAway("EURUSD", 90), "", "", "100").ok());
        }
        for (const QSize size : {QSize(1280, 800), QSize(1000, 700), QSize(vc->minimumWidth(), 1000)})
            for (const char* code : {"en-US", "de-DE"}) {
                SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", " << code
                                                << (withOrder ? ", a pending order" : ", no pending order"));
                RecordListView* list = tabAt(1, size, code, withOrder);
                ASSERT_TRUE(list);
                auto* header = qobject_cast<GuadanCell*>(headerRow(list));
                ASSERT_TRUE(header);
                QScrollBar* across = list->acrossScroller();
                ASSERT_GT(across->maximum(), 0) << "the columns are wider than the table";
                const QStringList wrong = titlesCutWhereTheyFit(header, across);
                EXPECT_TRUE(wrong.isEmpty()) << wrong.mid(0, 10).join(u'\n').toStdString();
                across->setValue(across->maximum());
                TestSupport::saveScreenshot(box(), QStringLiteral("pending_titles_%1_%2_%3").arg(size.width()).arg(QLatin1String(code)).arg(withOrder));
                across->setValue(0);
            }
    }
    switchLanguage(QStringLiteral("en-US"), box()->recordView());
}

// Open positions, one of them with its overnight switch off (a red icon after its swap), scrolled
// sideways through every offset, by day and at night, in both trade modes: no part of a row's text
// or icon shows in the strip just left of the action column; a column the action column covers in
// part is cut before it, with its icon, or shows nothing there.
TEST_F(RecordsOnScreen, NoPartOfARowsTextOrIconShowsAtTheActionColumnsEdge)
{
    ASSERT_TRUE(peer.trading().open(*account, product("EURUSD").id, "1", "0.1", "", "", false, false, "100").ok());
    ASSERT_TRUE(peer.trading().open(*account, product("XAUUSD").id, "2", "0.1", "", "", true, false, "100").ok());
    make(QSize(1000, 700));
    LTPublicData::sharedData().selPid_Cz.clear();
    for (const char* mode : {"1", "0"})   // the lot type and count, then lot and leverage
    for (const bool day : {true, false}) {
        SCOPED_TRACE(testing::Message() << (day ? "day" : "night") << ", mode " << mode);
        LTUser::saveUser({{QStringLiteral("uuid"), kRecordsOnScreenUser}, {QStringLiteral("tradeToken"), kRecordsOnScreenToken},
                          {QStringLiteral("isTraditionModel"), QLatin1String(mode)}});
        post(NFCK_Login);
        DayNightThemeManager::sharedData().changeTheme(day);
        RecordListView* list = showTab(0, false);
        ASSERT_TRUE(list);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return list->tableView()->rowViewAtRow(1) != nullptr; }));
        QScrollBar* across = list->acrossScroller();
        ASSERT_GT(across->maximum(), 0);
        QStringList wrong;
        for (int offset = 0; offset <= across->maximum(); ++offset) {
            across->setValue(offset);
            for (int r = 0; r < 2; ++r) {
                auto* row = qobject_cast<HoldCell*>(list->tableView()->rowViewAtRow(r));
                ASSERT_TRUE(row);
                ASSERT_EQ(row->actionCell()->geometry().left(), int(row->columnsClipW()));
                const QImage shown = row->grab().toImage();
                const int edge = int(row->columnsClipW());
                // Between the row's top edge and its bottom line.
                const QRect strip(edge - int(RecordColumns::kGap / 2), 2, int(RecordColumns::kGap / 2), row->height() - 4);
                if (const int inked = drawnPixels(shown, strip, DayNightThemeManager::sharedData().White_MainBG()); inked > 0)
                    wrong << QStringLiteral("row %1 at offset %2: %3 pixels").arg(r).arg(offset).arg(inked);
            }
        }
        EXPECT_TRUE(wrong.isEmpty()) << wrong.mid(0, 10).join(u'\n').toStdString();
        across->setValue(across->maximum());
        TestSupport::saveScreenshot(box(), QStringLiteral("positions_far_right_%1_%2").arg(day ? "day" : "night", QLatin1String(mode)));
    }
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("isTraditionModel"));
}

namespace {

// The detached window opened straight on a tab: its bar names the counts of the account's
// positions and pending orders at once, whichever tab it opened on, as drawn on screen.
class RecordsWindowCounts : public RecordsOnScreen, public ::testing::WithParamInterface<qint64> {};

TEST_P(RecordsWindowCounts, TheTabBarNamesBothCountsWhicheverTabItOpensOn)
{
    const qint64 tab = GetParam();
    for (const char* code : {"EURUSD", "XAUUSD"})
        ASSERT_TRUE(peer.trading().open(*account, product(code).id, "2", "0.1", "", "", false, false, "100").ok());
    ASSERT_TRUE(peer.trading().placePending(*account, product("EURUSD").id, "2", "0.1", limitAway("EURUSD", 90), "", "", "100").ok());
    make(QSize(1600, 1000));
    settle();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return box()->recordView()->holdView()->holdList().size() == 2; }));
    post(NFCK_RecordViewShowFull, tab);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return detached() && detached()->isVisible(); }));
    settle();
    RecordHead2* head = detached()->recordHead();
    const QString positions = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_36")) + QStringLiteral("(2)");
    const QString orders = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_61")) + QStringLiteral("(1)");
    QStringList shown;
    const bool both = TestSupport::waitUntil([&] {
        QCoreApplication::processEvents();
        shown.clear();
        for (const QString& t : ShownTexts::within(head)) shown << t.trimmed();
        return shown.contains(positions) && shown.contains(orders);
    });
    TestSupport::saveScreenshot(detached(), QStringLiteral("records_window_counts_tab%1").arg(tab));
    EXPECT_TRUE(both) << "the bar shows: " << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(detached()->recordView()->shownType(), tab);
}
std::string tabName(const ::testing::TestParamInfo<qint64>& i)
{
    static const char* const names[] = {"positions", "pending_orders", "position_history", "pending_history"};
    return names[i.param];
}
INSTANTIATE_TEST_SUITE_P(Tabs, RecordsWindowCounts, ::testing::Values(0, 1, 2, 3), tabName);

} // namespace
