#pragma once
// The ways a trader chooses a product in the composed main window (a product list, the top bar's
// search, a record row, a strategy-page row, the arrow keys in the records), and what the chart, the
// order panel and the data hub's selected product then show. Each way is a step that returns the
// code it chose, so that a table of cases can walk them one after the other.
#include "alerts/RemindCell.h"
#include "alerts/RemindView.h"
#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartView.h"
#include "foundation/DayNightThemeManager.h"
#include "model/GDHisMO.h"
#include "model/GuadanMO.h"
#include "model/HoldHisMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "model/RemindMO.h"
#include "newbie/TaskMaskView.h"
#include "support/CoachMarkCheck.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/MarketCodeView.h"
#include "order/panel/MarketOrderView.h"
#include "order/panel/OrderFormView.h"
#include "order/panel/OrderingView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/AllProductView.h"
#include "products/ChooseCodeView1.h"
#include "products/CodeViewCell.h"
#include "products/FavouriteView.h"
#include "products/ProductRowBase.h"
#include "products/ProductView.h"
#include "products/SearchResultView.h"
#include "records/GDHisCell.h"
#include "records/GDHisView.h"
#include "records/GuadanCell.h"
#include "records/GuadanView.h"
#include "records/HoldCell.h"
#include "records/HoldHisCell.h"
#include "records/HoldHisView.h"
#include "records/HoldView.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "records/RecordView.h"
#include "shell/LeftMainView.h"
#include "shell/MainLeftBar.h"
#include "shell/MidMainView.h"
#include "shell/RightMainView.h"
#include "shell/TopUserAdminView.h"
#include "shell/ViewController.h"
#include "strategy/TacticsView.h"
#include "strategy/recommend/RecommendLCell.h"
#include "strategy/recommend/RecommendLV.h"
#include "strategy/recommend/RecommendView.h"
#include "support/NetFixture.h"
#include "support/PaintWatch.h"
#include "support/TestSupport.h"
#include "ui/LTBaseTableRow.h"
#include "ui/LTSubBase.h"
#include "ui/LTTableView.h"
#include "ui/WQSearchBar.h"
#include "ui/WQTextField.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

class ProductSwitchSteps {
public:
    explicit ProductSwitchSteps(ViewController* vc) : m_vc(vc) {}

    // The code each of the chart box, the chart, the order panel's two forms (the one it shows and
    // the one behind the other tab) and the hub shows, or "-" for none.
    struct Shown {
        QString chart, chartView, panel, otherForm, selected;
    };
    Shown shown() const
    {
        auto code = [](const std::shared_ptr<QuotationMO>& mo) { return mo ? mo->code : QStringLiteral("-"); };
        auto formCode = [](const QWidget* w) {
            const auto* form = qobject_cast<const OrderFormView*>(w);
            return form ? form->selCode() : QStringLiteral("-");
        };
        return {code(chartBox()->selMo()), code(chartBox()->cv()->mo), formCode(orderForm()), formCode(otherForm()),
                code(LTPublicData::sharedData().selProductMO)};
    }
    bool allOn(const QString& code) const
    {
        const Shown s = shown();
        return s.chart == code && s.chartView == code && s.panel == code && s.otherForm == code && s.selected == code;
    }
    static std::string describe(const Shown& s)
    {
        return QStringLiteral("chart %1, chart view %2, order panel %3 (other tab %4), selected %5")
            .arg(s.chart, s.chartView, s.panel, s.otherForm, s.selected)
            .toStdString();
    }

    // The products whose rows the shown product list (favourites or all products) draws on the
    // selected background, read from the window's flushed pixels at a point of each row that no text
    // or mark covers.
    QStringList highlightedRows() const
    {
        const ProductListBase* list = shownList();
        if (!list) return {};
        LTTableView* table = list->tableView();
        const QImage shown = TestSupport::flushedPixels(*m_vc);
        const qreal ratio = shown.devicePixelRatio();
        const QRgb selected = DayNightThemeManager::sharedData().Medium_BG2().rgb();
        QStringList codes;
        const auto [first, last] = table->visibleRows();
        for (int r = first; r < last; ++r) {
            auto* row = qobject_cast<ProductRowBase*>(table->rowViewAtRow(r));
            if (!row || !row->mo || !row->isVisibleTo(m_vc)) continue;
            if (!uncovered(row)) continue;
            const QPoint at = row->mapTo(m_vc, kBackgroundPoint) * ratio;
            if (shown.rect().contains(at) && shown.pixel(at) == selected) codes << row->mo->code;
        }
        return codes;
    }
    // What the shown product list should highlight with `code` selected: its row, when the list has one.
    QStringList rowsToHighlight(const QString& code) const
    {
        const ProductListBase* list = shownList();
        const LTBaseTableRow* row = list ? productRow(list->tableView(), code) : nullptr;
        return row && uncovered(row) ? QStringList{code} : QStringList{};
    }
    // The product list the panel shows: the favourites or all products (none on another tab).
    const ProductListBase* shownList() const
    {
        const ProductView* products = m_vc->leftView->productView();
        for (const ProductListBase* list : {static_cast<const ProductListBase*>(products->favouriteView),
                                            static_cast<const ProductListBase*>(products->allProductView)})
            if (list->isVisibleTo(m_vc)) return list;
        return nullptr;
    }
    // Whether the window shows the row's background point, not another view over it (the activity
    // bar, a coach mark).
    static constexpr QPoint kBackgroundPoint{3, 40};
    bool uncovered(const QWidget* row) const
    {
        const QWidget* top = m_vc->childAt(row->mapTo(m_vc, kBackgroundPoint));
        return top == row || row->isAncestorOf(top);
    }

    LTChartBox* chartBox() const { return m_vc->midView->chartBox(); }
    RecordView* records() const { return m_vc->midView->records()->recordView(); }
    // The form the order panel shows, and the form of its other tab, in the trade mode in force.
    QWidget* orderForm() const { return m_vc->rightView->orderingView()->shownForm(); }
    QWidget* otherForm() const
    {
        OrderingView* panel = m_vc->rightView->orderingView();
        const bool newMode = LTPublicData::sharedData().isNewTradeMode;
        QWidget* market = newMode ? static_cast<QWidget*>(panel->marketView_new()) : static_cast<QWidget*>(panel->marketView());
        QWidget* limit = newMode ? panel->limitView_new() : panel->limitView();
        return panel->shownForm() == market ? limit : market;
    }

    // Puts the window on a product no case chooses, so that each case shows a switch.
    void startFrom(const QString& code)
    {
        NotificationCenter::defaultCenter().post(NFCK_CL_SelCode, code);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return allOn(code); })) << describe(shown());
    }
    // Selects a records tab (0 positions, 1 pending orders, 2 position history, 3 order history, 4 alerts).
    void showRecords(qint64 type)
    {
        m_vc->midView->records()->recordHead()->configSelIdx(type);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return records()->shownType() == type; }));
    }

    // ---------------------------------------------------------------- the ways to choose

    QString allProductsRow(const QString& code)
    {
        return chose(code, [&] {
            ProductView* products = m_vc->leftView->productView();
            products->otherAction();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return productRow(products->allProductView->tableView(), code); }));
            click(productRow(products->allProductView->tableView(), code));
        });
    }
    QString favouritesRow(const QString& code)
    {
        return chose(code, [&] {
            ProductView* products = m_vc->leftView->productView();
            products->favouritesAction();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return productRow(products->favouriteView->tableView(), code); }));
            click(productRow(products->favouriteView->tableView(), code));
        });
    }
    // Opens the product row of the form the order panel shows and clicks the product's row in its chooser.
    QString orderFormProductRow(const QString& code)
    {
        return chose(code, [&] {
            auto* form = qobject_cast<OrderFormView*>(orderForm());
            ASSERT_TRUE(form && form->codeView);
            click(form->codeView, QPoint(20, 12));
            ASSERT_TRUE(form->codeView->chooserShown());
            SearchResultView* list = form->codeView->chooseCodeView()->searchResultView();
            qint64 at = -1;
            ASSERT_TRUE(TestSupport::waitUntil([&] {
                for (qsizetype i = 0; i < list->resultList.size(); ++i)
                    if (list->resultList.at(i) && list->resultList.at(i)->code == code) at = i;
                return at >= 0;
            })) << "the chooser offers " << code.toStdString();
            list->tapCellWithRow(at);
            QCoreApplication::processEvents();
        });
    }
    // Types `text` into the top bar's search and clicks the first result through the window.
    QString searchResultClicked(const QString& text, const QString& code)
    {
        return chose(code, [&] {
            SearchResultView* list = typeSearch(text);
            ASSERT_TRUE(list && list->isVisible());
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !list->resultList.isEmpty(); }));
            LTTableView* table = list->findChild<LTTableView*>(QStringLiteral("SearchResultTable"));
            ASSERT_TRUE(table && table->rowViewAtRow(0));
            // Through the window, as a person clicks: whatever lies over the row takes the click.
            QWidget* row = table->rowViewAtRow(0);
            const QPoint inWindow = row->mapTo(m_vc, QPoint(row->width() / 3, row->height() / 2));
            // A bubble in the way is closed first, as a person does.
            closeCoachMarksOver(m_vc, inWindow);
            QWidget* target = m_vc->childAt(inWindow);
            ASSERT_TRUE(target);
            ASSERT_TRUE(target == row || row->isAncestorOf(target)) << "the click would land on " << widgetPath(target)
                                                                  << ", list shown " << list->isVisible() << markOf(target);
            click(target, target->mapFrom(m_vc, inWindow));
        });
    }
    QString searchResultByReturn(const QString& text, const QString& code)
    {
        return chose(code, [&] {
            SearchResultView* list = typeSearch(text);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !list->resultList.isEmpty(); }));
            QTest::keyClick(searchField(), Qt::Key_Return);
            QCoreApplication::processEvents();
        });
    }
    // "usd" lists USDJPY and USDX first (names that begin with it); down, down, up marks the second.
    QString searchResultByArrowsAndReturn()
    {
        return chose(QStringLiteral("USDX"), [&] {
            SearchResultView* list = typeSearch(QStringLiteral("usd"));
            ASSERT_TRUE(TestSupport::waitUntil([&] { return list->resultList.size() > 2; }));
            ASSERT_EQ(list->resultList.at(1)->code, QStringLiteral("USDX"));
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) QTest::keyClick(searchField(), key);
            LTTableView* table = list->findChild<LTTableView*>(QStringLiteral("SearchResultTable"));
            auto* marked = qobject_cast<CodeViewCell*>(table->rowViewAtRow(1));
            ASSERT_TRUE(marked);
            EXPECT_TRUE(marked->isSelect()) << "the arrows mark the row Return takes";
            EXPECT_FALSE(qobject_cast<CodeViewCell*>(table->rowViewAtRow(0))->isSelect());
            QTest::keyClick(searchField(), Qt::Key_Return);
            QCoreApplication::processEvents();
        });
    }
    QString positionRow(const QString& code)
    {
        return chose(code, [&] {
            showRecords(0);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return holdRow(code); }));
            click(holdRow(code));
        });
    }
    // The first pending-order row, position-history row, order-history row and price-alert row of a
    // product other than the one shown; each chooses the product of its record.
    QString pendingRow()
    {
        return recordRowOf<GuadanCell>(1, [this] { return records()->guadanView()->tableView(); },
                                       [this](qint64 r) { return codeAt(records()->guadanView()->list(), r); });
    }
    QString positionHistoryRow()
    {
        return recordRowOf<HoldHisCell>(2, [this] { return records()->holdHisView()->tableView(); },
                                        [this](qint64 r) { return codeAt(records()->holdHisView()->list(), r); });
    }
    QString orderHistoryRow()
    {
        return recordRowOf<GDHisCell>(3, [this] { return records()->gdHisView()->tableView(); },
                                      [this](qint64 r) { return codeAt(records()->gdHisView()->list(), r); });
    }
    QString alertRow()
    {
        auto alerts = [this] { return qobject_cast<RemindView*>(records()->viewOfType(4)); };
        return recordRowOf<RemindCell>(4, [alerts] { return alerts() ? alerts()->tableView() : nullptr; }, [alerts](qint64 r) {
            auto* cell = qobject_cast<RemindCell*>(alerts()->tableView()->rowViewAtRow(int(r)));
            return cell && cell->mo() ? cell->mo()->productCode : QString();
        });
    }
    // Opens the strategy page from the left bar and double-clicks the first hot product that is not
    // the one shown; the trading view comes back on that product.
    QString strategyRow()
    {
        QString code;
        [&] {
            const QString before = shown().selected;
            click(m_vc->leftBar->item(2));
            TacticsView* page = m_vc->tacticsView;
            ASSERT_TRUE(TestSupport::waitUntil([&] { return page->isVisible() && !m_vc->contentBox->isVisible(); }));
            LTTableView* table = page->recommendView->lv->tableView;
            RecommendLCell* row = nullptr;
            ASSERT_TRUE(TestSupport::waitUntil([&] {
                return (row = qobject_cast<RecommendLCell*>(rowWhere(table, [&](LTBaseTableRow* r) {
                            auto* cell = qobject_cast<RecommendLCell*>(r);
                            return cell && cell->mo() && !cell->mo()->contract.isEmpty() && cell->mo()->contract != before;
                        }))) != nullptr;
            })) << "a hot product on the strategy page";
            code = row->mo()->contract;
            QTest::mouseDClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(row->width() / 4, row->height() / 2));
            QCoreApplication::processEvents();
            EXPECT_TRUE(TestSupport::waitUntil([&] { return m_vc->contentBox->isVisible() && !page->isVisible(); }))
                << "the trading view shows again";
        }();
        return code;
    }
    // A click on the position of `from`, then the arrow key towards its neighbour `to`, typed in the window.
    QString arrowInPositions(const QString& from, const QString& to)
    {
        return chose(to, [&] {
            showRecords(0);
            HoldView* holds = records()->holdView();
            auto indexOf = [&](const QString& code) {
                for (qsizetype i = 0; i < holds->list().size(); ++i)
                    if (holds->list().at(i)->code == code) return i;
                return qsizetype(-1);
            };
            ASSERT_TRUE(TestSupport::waitUntil([&] { return indexOf(from) >= 0 && indexOf(to) >= 0 && holdRow(from); }));
            const qsizetype i = indexOf(from), j = indexOf(to);
            ASSERT_EQ(std::abs(i - j), 1) << "neighbouring rows";
            click(holdRow(from));
            ASSERT_TRUE(TestSupport::waitUntil([&] { return allOn(from); })) << describe(shown());
            QTest::keyRelease(m_vc->windowHandle(), j > i ? Qt::Key_Down : Qt::Key_Up);
            QCoreApplication::processEvents();
        });
    }

    // ---------------------------------------------------------------- the walk

    struct Case {
        const char* name;
        std::function<QString()> choose;   // the code it chose
    };
    // Every way, in one table: the favourites hold XAUUSD, the positions `first` and its neighbour
    // `second`; each record tab and the strategy page list at least one product.
    std::vector<Case> everyWay(const QString& first, const QString& second)
    {
        return {
            {"all-products row", [=, this] { return allProductsRow(QStringLiteral("XAUUSD")); }},
            {"favourites row", [=, this] { return favouritesRow(QStringLiteral("XAUUSD")); }},
            {"order form's product row", [=, this] { return orderFormProductRow(QStringLiteral("XAUUSD")); }},
            {"search result clicked", [=, this] { return searchResultClicked(QStringLiteral("eth"), QStringLiteral("ETHUSD")); }},
            {"search result by Return", [=, this] { return searchResultByReturn(QStringLiteral("aud"), QStringLiteral("AUDUSD")); }},
            {"search result by arrows and Return", [=, this] { return searchResultByArrowsAndReturn(); }},
            {"position row", [=, this] { return positionRow(first); }},
            {"pending-order row", [=, this] { return pendingRow(); }},
            {"position-history row", [=, this] { return positionHistoryRow(); }},
            {"order-history row", [=, this] { return orderHistoryRow(); }},
            {"price-alert row", [=, this] { return alertRow(); }},
            {"strategy-page row", [=, this] { return strategyRow(); }},
            {"arrow key in the positions", [=, this] { return arrowInPositions(first, second); }},
        };
    }
    // Each case from `start`: the chart, the order panel and the selection all end on its product.
    void walk(const std::vector<Case>& cases, const QString& start)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            startFrom(start);
            // Replies the start asked for (the favourites list among them) are in, so that none
            // binds a list's rows again after the choice.
            ASSERT_TRUE(TestSupport::waitUntil([] { return unfinishedRequests().isEmpty(); }, 10000)) << unfinishedRequests().join(u' ').toStdString();
            const QString code = c.choose();
            ASSERT_FALSE(code.isEmpty()) << c.name << ": nothing was chosen";
            EXPECT_NE(code.toStdString(), start.toStdString()) << c.name;
            EXPECT_TRUE(TestSupport::waitUntil([&] { return allOn(code); }, 5000)) << c.name << " (" << code.toStdString()
                                                                                   << "): " << describe(shown());
            // The product list on screen highlights the chosen product's row, and no other, with the
            // switch: not only once a later refresh of the list binds its rows again.
            EXPECT_TRUE(TestSupport::waitUntil([&] { return highlightedRows() == rowsToHighlight(code); }, 500))
                << c.name << ": highlighted " << highlightedRows().join(u',').toStdString() << ", expected "
                << rowsToHighlight(code).join(u',').toStdString();
        }
    }

    // ---------------------------------------------------------------- rows


    // The visible row of a table that passes `test`.
    static LTBaseTableRow* rowWhere(LTTableView* table, const std::function<bool(LTBaseTableRow*)>& test)
    {
        if (!table) return nullptr;
        const auto [first, last] = table->visibleRows();
        for (int r = first; r < last; ++r)
            if (LTBaseTableRow* row = table->rowViewAtRow(r); row && row->isVisible() && test(row)) return row;
        return nullptr;
    }
    static LTBaseTableRow* productRow(LTTableView* table, const QString& code)
    {
        return rowWhere(table, [&](LTBaseTableRow* row) {
            auto* p = qobject_cast<ProductRowBase*>(row);
            return p && p->mo && p->mo->code == code;
        });
    }
    LTBaseTableRow* holdRow(const QString& code) const
    {
        return rowWhere(records()->holdView()->tableView(), [&](LTBaseTableRow* row) {
            auto* cell = qobject_cast<HoldCell*>(row);
            return cell && cell->mo() && cell->mo()->code == code;
        });
    }
    static std::string widgetPath(const QWidget* w)
    {
        QStringList names;
        for (; w; w = w->parentWidget())
            names << QStringLiteral("%1(%2)@%3,%4 %5x%6")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                         .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
        return names.join(QStringLiteral(" < ")).toStdString();
    }
    static std::string markOf(QWidget* w)
    {
        for (; w; w = w->parentWidget())
            if (auto* mark = qobject_cast<TaskMaskView*>(w))
                return " mark " + std::to_string(mark->typ) + " " + mark->labText.toStdString() + " showing " + std::to_string(mark->showing());
        return {};
    }
    static void click(QWidget* w, QPoint at = QPoint(-1, -1))
    {
        if (at == QPoint(-1, -1)) at = QPoint(w->width() / 3, w->height() / 2);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }

private:
    // Runs a step that chooses `code`; nothing when the step failed.
    static QString chose(const QString& code, const std::function<void()>& step)
    {
        step();
        return ::testing::Test::HasFatalFailure() ? QString() : code;
    }
    WQTextField* searchField() const { return m_vc->adminView->searchField()->txf; }
    // The search field still reads the product chosen before: typed over, as a person selects it first.
    SearchResultView* typeSearch(const QString& text)
    {
        WQTextField* field = searchField();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        return m_vc->adminView->searchResultView();
    }
    // Shows a records tab and clicks its first record row of another product than the one shown.
    template <class Record>
    static QString codeAt(const QList<std::shared_ptr<Record>>& list, qint64 row)
    {
        return row >= 0 && row < list.size() && list.at(row) ? list.at(row)->code : QString();
    }
    template <class Cell>
    QString recordRowOf(qint64 type, const std::function<LTTableView*()>& table, const std::function<QString(qint64 row)>& codeOf)
    {
        QString code;
        [&] {
            showRecords(type);
            // A record of the product shown would switch nothing.
            const QString before = shown().selected;
            auto first = [&] {
                return rowWhere(table(), [&](LTBaseTableRow* row) {
                    return dynamic_cast<Cell*>(row) != nullptr && !codeOf(row->row()).isEmpty() && codeOf(row->row()) != before;
                });
            };
            ASSERT_TRUE(TestSupport::waitUntil([&] { return first() != nullptr; })) << "a record row of another product in tab " << type;
            LTBaseTableRow* cell = first();
            code = codeOf(cell->row());
            ASSERT_FALSE(code.isEmpty());
            click(cell);
        }();
        return code;
    }

    ViewController* m_vc;
};

