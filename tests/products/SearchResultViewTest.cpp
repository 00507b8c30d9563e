// The product and master-trader search list and the code chooser: in-memory filtering and ranking,
// the restriction to given codes, choosing with a click or Return, and trader searches against the
// broker, where only the reply to the latest text applies.
#include "ProductsFixture.h"

#include "model/CowUserSearchMo.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "platform/NotificationNames.h"
#include "products/ChooseCodeView1.h"
#include "products/CodeViewCell.h"
#include "products/SearchResultView.h"
#include "support/TestSupport.h"
#include "ui/LTTableView.h"
#include "ui/WQSearchBar.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Code and name are the same text here, so a test may compare either one.
std::shared_ptr<ProductCodeMO> symbol(const QString& name, const QString& webName)
{
    auto mo = std::make_shared<ProductCodeMO>();
    mo->code = name;
    mo->name = name;
    mo->webName = webName;
    return mo;
}

// Keeps the order of the list, since the tests check the ranking as well as the matches.
QStringList names(const QList<std::shared_ptr<ProductCodeMO>>& list)
{
    QStringList out;
    for (const auto& mo : list) out << mo->name;
    return out;
}

// The sorted symbols and the favourite records are not covered by resetProductState, so this
// fixture clears them on both sides.
class Search : public ProductsTest {
protected:
    void SetUp() override
    {
        ProductsTest::SetUp();
        hub().codeSortSysbols.clear();
        hub().favoriteMos.clear();
    }
    void TearDown() override
    {
        hub().codeSortSysbols.clear();
        hub().favoriteMos.clear();
        ProductsTest::TearDown();
    }
    void useSymbols()
    {
        // The order is deliberately not alphabetical, so a ranked result can be told from the
        // plain list. Tests also pick index 4, XAUUSD, from it.
        hub().codeSortSysbols = {symbol("USDX", "Dollar index"), symbol("EURUSD", "Euro / US Dollar"),
                                 symbol("GBPEUR", "Pound / Euro"), symbol("EURGBP", "Euro / Pound"),
                                 symbol("XAUUSD", "Gold"), symbol("AUDUSD", "Australian Dollar")};
    }
};

TEST_F(Search, TypedTextMatchesNamesExactlyAndFullNamesInAnyCaseWithPrefixMatchesFirst)
{
    useSymbols();
    SearchResultView list(QRectF(0, 0, 189, 222));
    list.setTyp(0);
    struct Case { const char* typed; QStringList expected; };
    // Matches whose name begins with the text come first, and within both groups the order is
    // alphabetical: "eur" puts EURGBP before EURUSD although the symbol list has them the other
    // way round, and GBPEUR comes last. A full name that begins with the text, such as "Pound /
    // Euro", earns no such place.
    const Case cases[] = {
        {"eur", {"EURGBP", "EURUSD", "GBPEUR"}},   // upper-cased; "Euro" in the full names matches too
        {"usd", {"USDX", "AUDUSD", "EURUSD", "XAUUSD"}},
        {"pound", {"EURGBP", "GBPEUR"}},            // full names only, none begins with it
        {"zzz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        list.setSearchTxt(QString::fromLatin1(c.typed));
        // The text is kept in upper case, so a reader of searchTxt does not get back what was
        // typed.
        EXPECT_EQ(list.searchTxt(), QString::fromLatin1(c.typed).toUpper());
        EXPECT_EQ(names(list.resultList), c.expected);
    }
    // Relies on "zzz" being the last case: with no results the table still has one row, which
    // stands for the empty state.
    EXPECT_EQ(list.table()->numberOfRows(), 1) << "the empty row";
    list.setSearchTxt(QString());
    EXPECT_TRUE(list.resultList.isEmpty()) << "the top bar lists nothing for an empty text";
}

TEST_F(Search, TheCodeChooserListsTheWholeCatalogueFromTheBrokerAndOnlyTheAllowedCodes)
{
    logInDemo();
    SearchResultView list(QRectF(0, 0, 300, 400));
    list.setTyp(3);
    // The fixture has emptied the symbol list, so what is listed below was loaded by this call.
    list.reloadCodeView();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !list.resultList.isEmpty(); }));
    // With type 3 an empty text lists everything, whereas the top bar's type 0 lists nothing.
    EXPECT_EQ(list.resultList.size(), hub().codeSortSysbols.size());
    EXPECT_TRUE(names(list.resultList).contains("EURUSD"));

    list.limit_contracts = "XAUUSD,EURUSD";
    // limit_contracts is a plain field, so the list has to be built again for it to take effect.
    // Further down setSearchTxt does this.
    list.configResultArr();
    EXPECT_EQ(names(list.resultList), (QStringList{"EURUSD", "XAUUSD"})) << "in the symbol list's order";
    list.setSearchTxt("usd");
    EXPECT_EQ(names(list.resultList), (QStringList{"EURUSD", "XAUUSD"}));
    // Traps for a search by substring: EURUSD is contained in EURUSDX, and URUSD is contained in
    // EURUSD. Neither may let EURUSD through.
    list.limit_contracts = "EURUSDX,URUSD";
    list.setSearchTxt("eur");
    EXPECT_TRUE(list.resultList.isEmpty()) << "whole codes, not parts of them";
}

TEST_F(Search, ChoosingInTheTopBarSelectsTheProductAndReturnChoosesTheFirstRow)
{
    useSymbols();
    SearchResultView list(QRectF(0, 0, 189, 222));
    list.setTyp(0);
    int chosen = 0, cleared = 0;
    // The two callbacks are counted apart, because Return reports a choice and asks for the field
    // to be cleared, while a click does just the first.
    list.chooseCodeAction = [&] { ++chosen; };
    list.clearEnterSearchTxtAction = [&] { ++cleared; };

    list.setSearchTxt("zzz");
    list.enterAction();
    EXPECT_EQ(chosen, 0) << "Return with no results chooses nothing";
    EXPECT_EQ(cleared, 0);
    EXPECT_TRUE(list.needEnterClear) << "the Return stays pending";

    // Found through the full name "Gold", as the code XAUUSD does not contain the text.
    list.setSearchTxt("gold");
    list.enterAction();
    // One choice in total: the Return left pending on "zzz" does not add a second one to the
    // Return pressed here.
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(list.needEnterClear);
    ASSERT_TRUE(list.curMo);
    EXPECT_EQ(list.curMo->name, "XAUUSD");
    ASSERT_TRUE(hub().selProductMO);
    EXPECT_EQ(hub().selProductMO->code, "XAUUSD");
    EXPECT_EQ(posted({NFCK_ChangeProductMO}).size(), 1);

    list.setSearchTxt("eur");
    // The ranked results are EURGBP, EURUSD and GBPEUR, so row 1 is EURUSD.
    list.tapCellWithRow(1);
    EXPECT_EQ(hub().selProductMO->code, "EURUSD");
    EXPECT_EQ(cleared, 1) << "a click asks for no clearing";
    // Three results are listed, so row 7 does not exist. The count stays at 2, one for the Return
    // and one for the click.
    list.tapCellWithRow(7);
    EXPECT_EQ(chosen, 2) << "a row past the end chooses nothing";
}

TEST_F(Search, TheCompareChooserShowsTheFavouritesUnderAHeadingWhileTheTextIsEmpty)
{
    useSymbols();
    SearchResultView list(QRectF(0, 0, 240, 300));
    list.setTyp(4);
    // Setting the empty text builds the list, which for type 4 means the favourites.
    list.setSearchTxt(QString());
    EXPECT_FALSE(list.headShown());
    EXPECT_TRUE(list.emptyStr.isEmpty()) << "no favourites: an empty row without text";
    EXPECT_EQ(list.table()->y(), 0);

    hub().favoriteMos = {hub().codeSortSysbols.at(4)};
    // The favourites were put directly into the hub, so type and text are set again to make the
    // list read them.
    list.setTyp(4);
    list.setSearchTxt(QString());
    EXPECT_TRUE(list.headShown());
    EXPECT_EQ(names(list.resultList), QStringList{"XAUUSD"});
    // The table moves down by 30 to make room for the heading, and back to 0 when the heading
    // goes.
    EXPECT_EQ(list.table()->y(), 30);
    list.setSearchTxt("eur");
    EXPECT_FALSE(list.headShown()) << "a search hides the heading";
    EXPECT_EQ(list.table()->y(), 0);
}

// Trader searches go to the broker at every change of the text; their replies say nothing of the
// text they answer, so a reply to an older text must not replace the results of the latest one.
class TraderSearch : public Search {
protected:
    // Each nickname also gets an id derived from it, so "Trader 1" has "id-Trader 1".
    static ApiReply traders(const QStringList& nicks)
    {
        QJsonArray list;
        for (const QString& nick : nicks) list.append(QJsonObject{{"nick", nick}, {"cowUserId", "id-" + nick}});
        return ApiReply::ok(list);
    }
    // The held request (by arrival) that asked for the key, among the requests since `from`.
    int heldIndexOf(const QString& key, int from)
    {
        const auto requests = peer.api().requestsTo(path);
        for (int i = from; i < requests.size(); ++i)
            if (requests.at(i).params.value("key").toString() == key) return i - from;
        return -1;
    }
    const QString path = "api/trade/copyorder/select/cowuser";
    static QStringList nicks(const SearchResultView& list)
    {
        QStringList out;
        for (const auto& mo : list.cowUserList) out << mo->nick;
        return out;
    }
};

TEST_F(TraderSearch, OnlyTheReplyToTheLatestTextApplies)
{
    // Requests stay unanswered until the test answers them, which lets it choose the order of the
    // replies.
    peer.api().route(path, [](const ApiCall&) { return ApiReply::held(); });
    SearchResultView list(QRectF(0, 0, 200, 300));
    list.setTyp(2);
    EXPECT_EQ(list.emptyStr, "LSK_9_39");

    // The newer reply comes first, the older after it.
    list.setSearchTxt("Tra");
    list.setSearchTxt("Trader 2");
    // Both requests must have arrived before the first is answered, or the replies could not be
    // put in the wrong order.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    // Looked up by key, so the test does not depend on the order in which the two requests reach
    // the broker.
    int older = heldIndexOf("Tra", 0), newer = heldIndexOf("Trader 2", 0);
    ASSERT_TRUE(older >= 0 && newer >= 0);
    ASSERT_TRUE(peer.api().answerHeld(newer, traders({"Trader 2"})));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !list.cowUserList.isEmpty(); }));
    // The late reply carries more traders than the newer one, so applying it would show up in the
    // list.
    ASSERT_TRUE(peer.api().answerHeld(older, traders({"Trader 1", "Trader 2", "Trader 3"})));
    // There is no event to wait for when a reply is to be ignored, so the test gives a wrong
    // update a fixed time to appear.
    TestSupport::spin(300);
    EXPECT_EQ(nicks(list), QStringList{"Trader 2"});

    // The older reply comes first: it is dropped and the newer one applies.
    peer.api().dropHeld();
    // Counts the requests made so far, after the held ones are dropped, so that the indexes found
    // below start at 0 again.
    const int from = int(peer.api().requestsTo(path).size());
    list.setSearchTxt("T");
    list.setSearchTxt("Trader 3");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    older = heldIndexOf("T", from);
    newer = heldIndexOf("Trader 3", from);
    ASSERT_TRUE(older >= 0 && newer >= 0);
    ASSERT_TRUE(peer.api().answerHeld(older, traders({"Trader 1"})));
    TestSupport::spin(300);
    EXPECT_EQ(nicks(list), QStringList{"Trader 2"}) << "the list keeps its last applied results";
    // Uses the index found before the older request was answered; answering one held request does
    // not renumber the others.
    ASSERT_TRUE(peer.api().answerHeld(newer, traders({"Trader 3"})));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return nicks(list) == QStringList{"Trader 3"}; }));

    // An empty text clears the list and the choice, and a reply still in flight does not refill it.
    peer.api().dropHeld();
    // Makes a choice first, so that the check for a cleared choice below has something to clear.
    list.tapCellWithRow(0);
    ASSERT_TRUE(list.curCowUserMo);
    list.setSearchTxt("Trader");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    list.setSearchTxt(QString());
    // Checked without waiting: the list and the choice must be gone at once, while the request is
    // still unanswered.
    EXPECT_FALSE(list.curCowUserMo);
    EXPECT_TRUE(list.cowUserList.isEmpty());
    // One request is held after the drop, so its index is 0.
    ASSERT_TRUE(peer.api().answerHeld(0, traders({"Trader 1"})));
    TestSupport::spin(300);
    EXPECT_TRUE(list.cowUserList.isEmpty());
}

TEST_F(TraderSearch, TheBrokersTradersAreListedByNicknameAndReturnOnNoneReportsNoTrader)
{
    // No route is set here, so the broker's own traders answer the search.
    SearchResultView list(QRectF(0, 0, 200, 300));
    list.setTyp(2);
    list.resize(200, 300);
    list.setSearchTxt("trader");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return list.cowUserList.size() == 3; }));
    EXPECT_EQ(nicks(list), (QStringList{"Trader 1", "Trader 2", "Trader 3"}));
    auto* row = qobject_cast<CodeViewCell*>(list.table()->rowViewAtRow(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->codeText(), "Trader 1");
    // No trader has been chosen yet, and the mark shows which one Return would take.
    EXPECT_TRUE(row->isSelect()) << "before a choice the first row is marked";

    int reported = 0;
    std::shared_ptr<CowUserSearchMo> last;
    // Keeps what the list holds at the moment of the call, which is what an owner would read
    // there.
    list.chooseCodeAction = [&] { ++reported; last = list.curCowUserMo; };
    list.setSearchTxt("nobody");
    ASSERT_TRUE(TestSupport::waitUntil([&] { return list.cowUserList.isEmpty(); }));
    list.enterAction();
    // The trader list reports a Return even without results, unlike the top bar. As last starts
    // out null, this count is what proves that the callback ran.
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(last);
}

TEST_F(Search, TheCodeChooserPicksTheFirstMatchOnReturnAndEmptiesItsField)
{
    useSymbols();
    ChooseCodeView1 chooser(QRectF(0, 0, 240, 320));
    chooser.setLimit_contracts("EURUSD,EURGBP,XAUUSD");
    int picked = 0;
    chooser.setChooseCodeAction([&] { ++picked; });
    chooser.setCode("XAUUSD");
    // Setting the current code does not filter: the allowed codes are listed in the symbol list's
    // order.
    EXPECT_EQ(names(chooser.searchResultView()->resultList), (QStringList{"EURUSD", "EURGBP", "XAUUSD"}));

    chooser.searchBar()->setText("eur");
    // The text is put into the bar and the search is started by hand, so that both hold the same
    // text before Return.
    chooser.showSearchWithText("eur");
    // A search ranks its matches, so EURGBP now comes before EURUSD, and Return below takes it.
    EXPECT_EQ(names(chooser.searchResultView()->resultList), (QStringList{"EURGBP", "EURUSD"}));
    chooser.searchBar()->enterAction();
    EXPECT_EQ(picked, 1);
    // The choice stays with the chooser for its owner, although the inner list forgets it right
    // after.
    ASSERT_TRUE(chooser.curMo());
    EXPECT_EQ(chooser.curMo()->code, "EURGBP");
    EXPECT_TRUE(chooser.searchBar()->text.isEmpty());
    EXPECT_FALSE(chooser.searchResultView()->curMo) << "the next opening marks the first row";
    // The top bar's list selects the product in the hub itself; here that step is left to the
    // owner.
    EXPECT_FALSE(hub().selProductMO) << "the chooser hands the product to its owner only";

    chooser.setTyp(4);
    // XAUUSD is both a favourite and one of the allowed codes set above.
    hub().favoriteMos = {hub().codeSortSysbols.at(4)};
    chooser.showSearchWithText(QString());
    EXPECT_TRUE(chooser.searchResultView()->headShown());
    chooser.show();
    chooser.searchResultView()->show();
    TestSupport::saveScreenshot(&chooser, "code_chooser_favourites");
}

} // namespace
