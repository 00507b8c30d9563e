/*
 * Fills a lot list with QVariantMap rows and checks the row views it builds, through rowView() by
 * index and through shownRows(), which looks at the table's visible children. The limit, lot unit
 * and rebate lines are set before setList(), which turns them into rows together with the data.
 * The later tests keep using one list: they reload it, change it while hidden, resize it and
 * recolour it, and expect what a fresh list would show.
 */
#include "support/CaseNames.h"
#include "OrderFixture.h"

#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotTypeCell.h"
#include "order/components/RebateMo.h"
#include "order/components/TipCell.h"

#include "foundation/QtPrinters.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

namespace {
QVariantList five()
{
    QVariantList out;
    for (int i = 0; i < 5; ++i) out.append(QVariantMap{{"DKStr_Left", QStringLiteral("1 : %1").arg((i + 1) * 100)}});
    return out;
}
} // namespace

// rows counts the note row too, so a limit that applies gives 6; firstDisabled is -1 when no row
// is greyed.
struct LimitCase { bool isQuan; qint64 limitIdx; int rows; int firstDisabled; };
class VoucherLimit : public OrderTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(VoucherLimit, GreysRowsAboveTheLimitAndAddsTheNoteWhileItApplies)
{
    ChooseLotTypeView list(QRectF(0, 0, 216, 237));
    list.isQuan = GetParam().isQuan;
    list.limitIdx = GetParam().limitIdx;
    list.setList(five());
    ASSERT_EQ(list.numberOfRows(), GetParam().rows);
    for (int i = 0; i < 5; ++i) {
        auto* cell = qobject_cast<LotTypeCell*>(list.rowView(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isLimit(), GetParam().firstDisabled >= 0 && i >= GetParam().firstDisabled) << i;
    }
    if (GetParam().rows == 6) {
        EXPECT_NE(qobject_cast<TipCell*>(list.rowView(5)), nullptr);
    }
}
// Rows after limitIdx are greyed: 2 leaves rows 0 to 2 open and greys 3 and 4. Index 5 is beyond
// the last row, so nothing is greyed but the note still shows. With limitIdx 0 or isQuan false no
// limit applies.
INSTANTIATE_TEST_SUITE_P(Cases, VoucherLimit, ::testing::Values(
    LimitCase{true, 0, 5, -1}, LimitCase{true, 2, 6, 3}, LimitCase{true, 5, 6, -1}, LimitCase{false, 2, 5, -1}), TestSupport::CaseByFields());

TEST_F(OrderTest, BadgesFollowTheRebateLinesAndTheLotUnitIsAppended)
{
    ChooseLotTypeView list(QRectF(0, 0, 216, 129));
    auto line = std::make_shared<RebateMo>();
    line->text = QStringLiteral("Rebate $2");
    auto blank = std::make_shared<RebateMo>();
    list.needLot = true;
    // Rebate lines belong to rows by index: row 0 gets the text, row 1 a line without text and row
    // 2 no line at all, and the last two hide the badge.
    list.setRebateArr({line, blank});
    list.setList(QVariantList{QVariantMap{{"DKStr_Left", "0.5"}}, QVariantMap{{"DKStr_Left", "1"}},
                              QVariantMap{{"DKStr_Left", "2"}, {"DKStr_Right", "200 oz"}}, QStringLiteral("not a row")});
    auto cell = [&](int i) { return qobject_cast<LotTypeCell*>(list.rowView(i)); };
    EXPECT_EQ(cell(0)->leftLab->text(), "0.5 lots");
    EXPECT_FALSE(cell(0)->rebateView->isHidden());
    EXPECT_TRUE(cell(1)->rebateView->isHidden());
    EXPECT_TRUE(cell(2)->rebateView->isHidden());
    EXPECT_EQ(cell(2)->leftLab->y(), 9);
    EXPECT_GT(cell(0)->leftLab->y(), 9);  // no second line: centred
    // An entry that is not a map gives an empty text, without the unit that needLot adds to row 0.
    EXPECT_EQ(cell(3)->leftLab->text(), "");
}

TEST_F(OrderTest, APickRecordsTheChoiceAndHidesTheList)
{
    ChooseLotTypeView list(QRectF(0, 0, 216, 129));
    list.setList(five());
    list.show();
    int picks = 0;
    list.chooseAction = [&] { ++picks; };
    // A tap stores the row's index, runs chooseAction once and hides the list.
    qobject_cast<LotTypeCell*>(list.rowView(3))->tapCellAction();
    EXPECT_EQ(list.selectIdx(), 3);
    EXPECT_EQ(picks, 1);
    EXPECT_TRUE(list.isHidden());
    EXPECT_TRUE(qobject_cast<LotTypeCell*>(list.rowView(3))->isSelect());
}

namespace {
// The row views the table shows, top to bottom.
QList<QWidget*> shownRows(const ChooseLotTypeView& list)
{
    QList<QWidget*> rows;
    // isVisibleTo() asks for visibility relative to the table, so hidden spare rows drop out
    // whether or not the window itself is on screen.
    for (QWidget* w : list.table->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(list.table) && (qobject_cast<LotTypeCell*>(w) || qobject_cast<TipCell*>(w))) rows << w;
    // The order of the children need not match their position in the table, so the rows are sorted
    // by y.
    std::sort(rows.begin(), rows.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    return rows;
}
} // namespace

// Row views are reused: a reload shows the new list only, with no badge, grey caption, lot unit,
// note row or extra row left over from the list before.
TEST_F(OrderTest, AReloadShowsTheNewListWithNothingLeftFromTheOneBefore)
{
    ChooseLotTypeView list(QRectF(0, 0, 216, 300));
    list.show();
    auto line = std::make_shared<RebateMo>();
    line->text = QStringLiteral("Rebate $2");
    list.isQuan = true;
    list.limitIdx = 2;
    list.needLot = true;
    list.setRebateArr({line});
    list.setList(five());
    ASSERT_EQ(shownRows(list).size(), 6);
    ASSERT_NE(qobject_cast<TipCell*>(shownRows(list).last()), nullptr);

    // limitIdx stays at 2, so isQuan alone must switch the limit off; the setList() below brings
    // the rows in line with the changed fields.
    list.isQuan = false;
    list.needLot = false;
    list.setRebateArr({});
    list.setList(QVariantList{QVariantMap{{"DKStr_Left", "0.1"}}, QVariantMap{{"DKStr_Left", "0.2"}, {"DKStr_Right", "20 oz"}}});
    const QList<QWidget*> rows = shownRows(list);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(list.rowView(2), nullptr);
    // Two rows of 42 each, with no room kept for the four that went.
    EXPECT_EQ(list.table->height(), 84);
    auto* first = qobject_cast<LotTypeCell*>(rows.at(0));
    auto* second = qobject_cast<LotTypeCell*>(rows.at(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first, list.rowView(0));
    EXPECT_EQ(first->leftLab->text(), "0.1");
    EXPECT_TRUE(first->rebateView->isHidden());
    EXPECT_GT(first->leftLab->y(), 9) << "no second line: centred";
    EXPECT_EQ(second->leftLab->y(), 9);
    EXPECT_EQ(second->rightLab->text(), "20 oz");
    for (LotTypeCell* cell : {first, second}) {
        EXPECT_FALSE(cell->isLimit());
        EXPECT_EQ(cell->leftLab->textColor(), DayNightThemeManager::sharedData().Dark_Title());
    }
}

// While hidden the list only marks its rows stale; showing it shows the current choices.
TEST_F(OrderTest, AHiddenListShowsItsCurrentChoicesWhenItOpens)
{
    QWidget host;
    host.resize(300, 300);
    auto* list = new ChooseLotTypeView(QRectF(0, 0, 216, 237), &host);
    // The host is shown first, because a child's show() takes effect at once only when its parent
    // is visible.
    host.show();
    list->hide();
    list->setList(five());
    // Neither this choice nor the five rows may appear on opening, only the last list with index 2
    // selected.
    list->setSelectIdx(1);
    list->setList(QVariantList{QVariantMap{{"DKStr_Left", "A"}}, QVariantMap{{"DKStr_Left", "B"}}, QVariantMap{{"DKStr_Left", "C"}}});
    list->setSelectIdx(2);
    list->show();
    const QList<QWidget*> rows = shownRows(*list);
    ASSERT_EQ(rows.size(), 3);
    const char* texts[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        auto* cell = qobject_cast<LotTypeCell*>(rows.at(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->leftLab->text(), texts[i]);
        EXPECT_EQ(cell->isSelect(), i == 2) << i;
        EXPECT_EQ(cell->y(), 42 * i);
    }
}

// Rows follow the list's width and the theme as fresh rows would.
TEST_F(OrderTest, RowsFollowTheListsWidthAndTheTheme)
{
    auto& theme = DayNightThemeManager::sharedData();
    ChooseLotTypeView list(QRectF(0, 0, 216, 300));
    list.isQuan = true;
    list.limitIdx = 2;
    list.setList(five());
    list.show();
    list.resize(300, 300);
    for (QWidget* row : shownRows(list)) EXPECT_EQ(row->width(), 300);
    auto* cell = qobject_cast<LotTypeCell*>(list.rowView(0));
    ASSERT_NE(cell, nullptr);
    // At width 300 the background is 12 narrower and the left label 24 narrower, while the tap
    // button covers the full width.
    EXPECT_EQ(cell->bgView->width(), 288);
    EXPECT_EQ(cell->tapBtn->width(), 300);
    EXPECT_EQ(cell->leftLab->width(), 276);

    const QColor dayOrange = theme.Orange_Title();
    theme.setIsDay(false);
    // If both themes had the same orange, the note's colour check would pass without any
    // recolouring.
    ASSERT_NE(theme.Orange_Title(), dayOrange);
    list.changeThemeColor();
    auto* note = qobject_cast<TipCell*>(list.rowView(5));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->leftLab->textColor(), theme.Orange_Title());
    EXPECT_EQ(qobject_cast<LotTypeCell*>(list.rowView(4))->leftLab->textColor(), theme.Light_Title()) << "above the limit";
    EXPECT_EQ(qobject_cast<LotTypeCell*>(list.rowView(0))->rightLab->textColor(), theme.Medium_Title());
}
