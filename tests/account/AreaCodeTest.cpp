// The calling-code list: search and ranking, the rows' highlight and choice mark, and the panel
// against the broker's area list (no request storm on an empty list).
#include "support/CaseNames.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "account/AreaCodeCell.h"
#include "account/AreaCodeView.h"
#include "foundation/DayNightThemeManager.h"
#include "model/AreaMo.h"
#include "model/LTPublicData.h"
#include "ui/LTTableView.h"
#include "ui/WQSearchBar.h"
#include "ui/WQTextField.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds one record for the tests. Each call makes a new object, so two calls with the same
// arguments give equal fields behind different pointers. The choice mark's test relies on that.
std::shared_ptr<AreaMo> area(const char* id, const char* name, const char* tel)
{
    auto a = std::make_shared<AreaMo>();
    a->countryId = QString::fromLatin1(id);
    a->countryName = QString::fromUtf8(name);
    a->telCode = QString::fromLatin1(tel);
    return a;
}

// The order matters, because the expected results below keep the list's order inside each group.
// "44" begins two codes and sits inside two others (244 and 1441), and the lower-case "chad" comes
// last so that a move to the front shows.
QList<std::shared_ptr<AreaMo>> sampleAreas()
{
    return {area("1", "Germany", "49"), area("2", "United Kingdom", "44"), area("3", "Angola", "244"),
            area("4", "Isle of Man", "44"), area("5", "Bermuda", "1441"), area("6", "China", "86"),
            area("7", "Chile", "56"), area("8", "Switzerland", "41"), area("9", "chad", "235")};
}

QStringList names(const QList<std::shared_ptr<AreaMo>>& list)
{
    QStringList out;
    for (const auto& a : list) out << a->countryName;
    return out;
}

struct SearchCase { const char* text; const char* expected; };
class AreaSearch : public ::testing::TestWithParam<SearchCase> {};

// The names are joined with commas, so one string comparison checks both which areas were found
// and their order. An empty expected string means that nothing matched.
TEST_P(AreaSearch, MatchesCodesOrNamesAndRanksTheBeginningsFirst)
{
    EXPECT_EQ(names(AreaCodeView::search(sampleAreas(), QString::fromLatin1(GetParam().text))).join(u','),
              QString::fromLatin1(GetParam().expected));
}
// "+44" finds nothing, because the records hold their codes without the plus sign that a row
// shows. For "an", Angola matches but stays second: its name begins with "An", which differs in
// case from the text, so it gets no move to the front.
INSTANTIATE_TEST_SUITE_P(Areas, AreaSearch, ::testing::Values(
    // Codes beginning with 44 first, each group in the list's order.
    SearchCase{"44", "United Kingdom,Isle of Man,Angola,Bermuda"},
    // Names in any case match; only names beginning with exactly "Ch" move to the front.
    SearchCase{"Ch", "China,Chile,chad"},
    SearchCase{"ch", "chad,China,Chile"},
    SearchCase{"+44", ""},
    SearchCase{"an", "Germany,Angola,Isle of Man,Switzerland"}), TestSupport::CaseByFields());

TEST(AreaCodeCell, ShowsTheCodeAndNameWithTheFirstExactMatchHighlighted)
{
    AreaCodeCell cell(QRectF(0, 0, 210, AreaCodeCell::cellH()));
    cell.bindData(area("156", "China", "86"), QStringLiteral("8"));
    EXPECT_EQ(cell.codeText(), QStringLiteral("+86"));
    // The position counts in the text as shown, plus sign included: in "+86" the "8" is at 1. A
    // text that isn't found gives -1.
    EXPECT_EQ(cell.codeMatch(), 1);
    EXPECT_EQ(cell.cityMatch(), -1);
    cell.bindData(area("156", "China", "86"), QStringLiteral("china"));
    // The search ignores case but the highlight doesn't, so a row can be found by "china" and
    // still show no highlight.
    EXPECT_EQ(cell.cityMatch(), -1) << "case-sensitive";
    // Without a calling code the text stays empty; a lone plus sign would be wrong.
    cell.bindData(area("0", "Nowhere", ""), QString());
    EXPECT_TRUE(cell.codeText().isEmpty());
}

TEST(AreaCodeCell, MarksTheCurrentChoiceAndReportsClicksOnlyWithARecord)
{
    AreaCodeCell cell(QRectF(0, 0, 210, AreaCodeCell::cellH()));
    int taps = 0;
    cell.tapCellAction = [&](const std::shared_ptr<AreaMo>&) { ++taps; };
    // Nothing has been bound yet, so the cell has no record to hand to tapCellAction.
    cell.tapAction();
    EXPECT_EQ(taps, 0) << "a row without a record does nothing";
    const auto uk = area("826", "United Kingdom", "44");
    cell.bindData(uk, QString());
    cell.selectConfig(nullptr);
    EXPECT_FALSE(cell.boxShown());
    // The choice is a second object with the same fields as the bound one, so the mark can't
    // depend on both being the same pointer.
    cell.selectConfig(area("826", "United Kingdom", "44"));
    EXPECT_TRUE(cell.boxShown());
    EXPECT_EQ(cell.boxColor(), DayNightThemeManager::sharedData().Lighter_BG());
    cell.tapAction();
    EXPECT_EQ(taps, 1);
}

class AreaPanel : public NetTest {};

TEST_F(AreaPanel, SearchingTheBrokersListRanks44First)
{
    AreaCodeView panel(QRectF(0, 0, 210, 220));
    // The area list arrives from the broker asynchronously, and the search below needs its
    // entries.
    ASSERT_TRUE(TestSupport::waitUntil([] { return !LTPublicData::sharedData().areaList.isEmpty(); }));
    panel.showView();
    panel.searchBar()->txf->setText(QStringLiteral("44"));
    panel.showSearchWithText(QStringLiteral("44"));
    // Fatal on purpose: at(0) and at(1) below need two entries.
    ASSERT_GE(panel.list().size(), 2);
    EXPECT_EQ(panel.list().at(0)->telCode, QStringLiteral("44"));
    EXPECT_EQ(panel.list().at(1)->telCode, QStringLiteral("44"));
    // No later row may begin with 44, which shows that the codes beginning with it were all moved
    // ahead of those that merely contain it.
    for (qsizetype i = 2; i < panel.list().size(); ++i) EXPECT_FALSE(panel.list().at(i)->telCode.startsWith(QStringLiteral("44")));
    // Return picks the first row shown.
    std::shared_ptr<AreaMo> picked;
    panel.clickAreaAction = [&](const std::shared_ptr<AreaMo>& a) { picked = a; };
    panel.enterAction();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->countryName, QStringLiteral("United Kingdom"));
    EXPECT_EQ(panel.curMo, picked);
    // Reopening starts with an empty search and the whole list, the choice still marked.
    panel.hideView();
    panel.searchBar()->txf->clear();
    panel.showView();
    EXPECT_TRUE(panel.searchText().isEmpty());
    EXPECT_EQ(panel.list().size(), LTPublicData::sharedData().areaList.size());
    // Hiding the panel and emptying the search leave the picked area in curMo.
    EXPECT_EQ(panel.curMo, picked);
    // A text of spaces counts as empty.
    panel.showSearchWithText(QStringLiteral("   "));
    EXPECT_EQ(panel.list().size(), LTPublicData::sharedData().areaList.size());
}

TEST_F(AreaPanel, AnEmptyListIsAskedForOncePerTextAndReturnHidesThePanel)
{
    const QString path = QStringLiteral("api/dict/login/country");
    // Set before the panel is made, so that its first request already gets the empty list.
    peer.api().route(path, [](const ApiCall&) { return ApiReply::ok(QJsonArray{}); });
    AreaCodeView panel(QRectF(0, 0, 210, 220));
    ASSERT_TRUE(waitForRequests(1));
    panel.showView();
    // The count grows in steps: one request once the panel is made, a second when it is shown, a
    // third for the text "4".
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(path).size() == 2; }));
    panel.showSearchWithText(QStringLiteral("4"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().requestsTo(path).size() == 3; }));
    // The third request has already arrived, so only more waiting can reveal a fourth, sent in
    // answer to the empty reply.
    TestSupport::spin(300);
    EXPECT_EQ(peer.api().requestsTo(path).size(), 3) << "an empty reply does not ask again for the same text";
    EXPECT_EQ(panel.table()->numberOfRows(), 1) << "the empty row";
    // With no area to pick, Return just hides the panel.
    panel.enterAction();
    EXPECT_TRUE(panel.isHidden());
}

} // namespace
