// Following a published order from the copy feed of the composed main window: the cards and the
// copy-order window show the product's own figures, and an order the free margin cannot carry
// is refused.
#include "foundation/Shorthands.h"
#include "shell/MainWindowFixture.h"

#include "copy/CopyCoItem.h"
#include "copy/CopyItemWindow.h"
#include "copy/CopyOrderWindow2.h"
#include "copy/CopyOrderWindowBase.h"
#include "copy/OrderCopySuccessWindow.h"
#include "copy/CopyView.h"
#include "foundation/Decimal.h"
#include "foundation/NSView_SaveImg.h"
#include "model/AccountInfoMO.h"
#include "model/CopyMo.h"
#include "model/ProductInfoMO.h"
#include "net/RequestCenter.h"
#include "order/components/MarketConfirmView.h"
#include "order/panel/MarketCodeView.h"
#include "platform/DisplaySettings.h"
#include "products/ChooseCodeView1.h"
#include "strategy/TacticsView.h"
#include "support/CaseNames.h"
#include "support/ShownTexts.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/TolTipButton.h"
#include "ui/WQLabel.h"

#include "PeerMarket.h"
#include "PeerTrading.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QWindow>

namespace {

const QString kUser = QStringLiteral("u-copier");
const QString kToken = QStringLiteral("t-copier");


class CopyFromFeed : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        peer.trading().addUser(kUser, kToken);
        NSUserDefaults_LT::lt_setObj(kUser, QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
        LTUser::setTradeToken(kToken);
    }
    void TearDown() override
    {
        peer.market().setClock(nullptr);
        LTPublicData::sharedData().isNewTradeMode = false;
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }

    // The feed of the strategy page, shown, with a card of `code`.
    CopyCoItem* cardOf(const QString& code)
    {
        post(NFCK_ShowTacticsView);
        post(NFCK_ShowCopyView);
        CopyView* feed = vc->tacticsView->followView;
        CopyCoItem* card = nullptr;
        TestSupport::waitUntil([&] {
            for (CopyCoItem* c : feed->cards())
                if (c->isVisible() && c->mo() && c->mo()->code == code) card = c;
            return card != nullptr;
        });
        return card;
    }
    // Follows the card's order in the new trade mode; the window once its product has come.
    CopyOrderWindow2* follow(CopyCoItem* card)
    {
        LTPublicData::sharedData().isNewTradeMode = true;
        card->followAction();
        auto* w = qobject_cast<CopyOrderWindow2*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("CopyOrderWindow2")));
        if (!w) return nullptr;
        const QString code = card->mo()->code;
        TestSupport::waitUntil([&] { return w->pmo() && w->pmo()->code == code && w->curSpecs(); });
        return w;
    }
    // The broker's margin of the window's lot at the price the window shows, in dollars.
    double brokerMargin(const CopyOrderWindow2& w)
    {
        const auto* p = peer.market().product(w.pmo()->code);
        const auto at = PeerMarket::pointsOf(*p, w.isSell() ? w.pmo()->sell : w.pmo()->buy);
        const qint64 hundredths = qint64(w.lot() * 100 + 0.5);
        return double(PeerMarket::marginCents(*p, hundredths, at.value_or(0), w.pmo()->lever.toInt())) / 100.0;
    }
    static double amountIn(const QString& text)
    {
        const qsizetype at = text.indexOf(u'$');
        return at < 0 ? -1 : text.mid(at + 1).remove(u',').toDouble();
    }

    qint64 clockMs = 0;
};

TEST_F(CopyFromFeed, TheCardAndTheWindowShowThePublishedProductsOwnFigures)
{
    make(QSize(1400, 900));
    CopyCoItem* card = cardOf(QStringLiteral("XAUUSD"));
    ASSERT_TRUE(card);
    const auto mo = card->mo();

    // The card's profit and margin are the order's lots valued as the broker values a position:
    // a pip of gold is 0.10 and earns 0.10 a hundredth of a lot, 1 oz at the price over 1:50.
    const auto* gold = peer.market().product(QStringLiteral("XAUUSD"));
    const double lots = mo->orderNumber.toDouble();
    const double pips = (mo->isSellType() ? mo->price.toDouble() - mo->currentPrice.toDouble()
                                          : mo->currentPrice.toDouble() - mo->price.toDouble()) / 0.10;
    EXPECT_NEAR(mo->realTimeProfitLoss.toDouble(), pips * 0.10 * lots * 100, 0.011);
    EXPECT_NEAR(mo->margin.toDouble(), lots * 100 * mo->price.toDouble() / gold->defaultLever, 0.011);
    EXPECT_TRUE(card->plLab->text().contains(mo->profitAndRate_Fmt().left(3))) << card->plLab->text().toStdString();

    // The window open on another product's order is reused for this one.
    CopyCoItem* bitcoin = cardOf(QStringLiteral("BTCUSD"));
    ASSERT_TRUE(bitcoin);
    ASSERT_TRUE(follow(bitcoin));
    CopyOrderWindow2* w = follow(card);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), lsk("LSK_9_24")) << "the window is named as what it is";
    EXPECT_EQ(w->lot(), 0.01);
    EXPECT_EQ(w->volumeLab->text(), QStringLiteral("1 oz"));
    EXPECT_TRUE(w->profitLab->text().contains(QStringLiteral("0.1"))) << w->profitLab->text().toStdString();
    EXPECT_NEAR(amountIn(w->freeMarginLab->text()), brokerMargin(*w), 0.011) << w->freeMarginLab->text().toStdString();

    TestSupport::saveScreenshot(w, QStringLiteral("copy_order_gold"));
}

TEST_F(CopyFromFeed, AProductWhoseRecordDoesNotComeShowsNoFiguresOfThePreviousOne)
{
    make(QSize(1400, 900));
    CopyCoItem* bitcoin = cardOf(QStringLiteral("BTCUSD"));
    ASSERT_TRUE(bitcoin);
    CopyOrderWindow2* w = follow(bitcoin);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->volumeLab->text(), QStringLiteral("1 BTC"));

    // Gold's record is neither cached nor served.
    CopyCoItem* gold = cardOf(QStringLiteral("XAUUSD"));
    ASSERT_TRUE(gold);
    LTPublicData::sharedData().pmoCache.remove(QStringLiteral("XAUUSD"));
    peer.api().route(QStringLiteral("api/trade/product/list"),
                     [](const ApiCall&) { return ApiReply::error(QStringLiteral("50000"), QStringLiteral("busy")); });
    const int asked = requestsTo(QStringLiteral("api/trade/product/list"));
    gold->followAction();
    ASSERT_TRUE(waitForRequestsTo(QStringLiteral("api/trade/product/list"), asked + 1));
    TestSupport::spin(100);
    EXPECT_FALSE(w->pmo());
    EXPECT_EQ(w->codeView->code(), QStringLiteral("XAUUSD"));
    for (const WQLabel* figure : {w->volumeLab, w->profitLab, w->freeMarginLab})
        EXPECT_FALSE(figure->text().contains(QStringLiteral("BTC")) || figure->text().contains(u'$')) << figure->text().toStdString();
}

TEST_F(CopyFromFeed, AnOrderTheFreeMarginCannotCarryIsRefusedAndOpensNothing)
{
    // An account with $1,000 left.
    peer.trading().accountOf(kUser)->balanceCents = 100'000;
    make(QSize(1400, 900));
    CopyCoItem* card = cardOf(QStringLiteral("BTCUSD"));
    ASSERT_TRUE(card);
    CopyOrderWindow2* w = follow(card);
    ASSERT_TRUE(w);
    // A whole bitcoin's margin is more than that.
    ASSERT_GT(brokerMargin(*w), 1000.0);
    EXPECT_EQ(w->volumeLab->text(), QStringLiteral("1 BTC"));

    w->confirmView->createOrderAction(6);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->isReq(); }));
    EXPECT_TRUE(peer.trading().accountOf(kUser)->positions.isEmpty());
    bool refusalShown = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<BaseWindow*>(top); b && b != w && b->showing && b->winTitle == lsk("LSK_9_24")) refusalShown = true;
    EXPECT_TRUE(refusalShown) << "the user is told why nothing was copied";
    EXPECT_TRUE(w->showing) << "the copy window stays for another lot";
}

// An order the user published is on the feed as its first card: it carries the user's name, not a
// master's, and its greyed follow button tells why it cannot be copied when the pointer rests on it;
// a click opens nothing.
struct OwnOrderCase {
    const char* chosenNick;   // "" when the user never chose one
    const char* shownNick;
};
class CopyFromFeedOwnOrder : public CopyFromFeed, public ::testing::WithParamInterface<OwnOrderCase> {};

TEST_P(CopyFromFeedOwnOrder, CarriesTheUsersNameAndItsButtonSaysWhyItCannotBeCopied)
{
    const OwnOrderCase c = GetParam();
    if (*c.chosenNick) {
        bool done = false;
        RequestCenter::reqUpdateNick(QString::fromUtf8(c.chosenNick), [&](const LTResponse&) { done = true; });
        ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }));
    }
    // The user's published order, as the order panel's ticked publish box places it.
    PeerTrading::Account* account = peer.trading().accountOf(kUser);
    ASSERT_NE(account, nullptr);
    const auto opened = peer.trading().open(*account, peer.market().product(QStringLiteral("EURUSD"))->id, QStringLiteral("2"),
                                            QStringLiteral("0.01"), QString(), QString(), false, false, QString());
    ASSERT_TRUE(opened.ok()) << opened.error.toStdString();
    account->positions.last().published = true;
    // The user has deposited, so no deposit offer comes up over the feed after the login.
    NSUserDefaults_LT::lt_setObj(true, LTPublicData::userHasRechargeKey());
    make(QSize(1400, 900));
    ASSERT_TRUE(cardOf(QStringLiteral("EURUSD")));
    CopyCoItem* card = nullptr;
    for (CopyCoItem* item : vc->tacticsView->followView->cards())
        if (item->isVisible() && item->mo() && item->mo()->orderId == opened.orderId) card = item;
    ASSERT_TRUE(card);
    ASSERT_EQ(card->mo()->uuid, kUser);
    EXPECT_EQ(card->nickLab->text().toStdString(), std::string(c.shownNick));
    for (int master = 1; master <= 3; ++master) EXPECT_NE(card->nickLab->text().toStdString(), QStringLiteral("Trader %1").arg(master).toStdString());

    TolTipButton* button = card->followBtn;
    ASSERT_FALSE(button->isEnabled());
    const QPoint middle = button->rect().center();
    // The pointer comes down onto the button and rests in its middle, as a mouse does.
    QWindow* window = vc->windowHandle();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QGuiApplication::focusWindow() == window; }));
    for (const QPoint at : {QPoint(middle.x(), -20), QPoint(middle.x(), 4), middle}) {
        const QPoint global = button->mapToGlobal(at);
        QCursor::setPos(global);
        QTest::mouseMove(window, window->mapFromGlobal(global));
        TestSupport::spin(5);
    }
    QWidget* host = LTPublicData::sharedData().frontWinView();
    ASSERT_TRUE(host);
    auto* tip = qobject_cast<WQLabel*>(NSView_SaveImg::viewWithStringTag(host, NSView_SaveImg::kMouseLabTag));
    ASSERT_TRUE(tip) << "no tip came up over the greyed button";
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), lsk("LSK_9_35"));
    const QRect shown(tip->mapTo(host, QPoint(0, 0)), tip->size());
    EXPECT_TRUE(host->rect().contains(shown)) << "the tip lies inside the window";
    TestSupport::saveScreenshot(host, QStringLiteral("copy_own_order_tip"));

    QTest::mouseClick(button, Qt::LeftButton, {}, middle);
    TestSupport::spin(50);
    EXPECT_EQ(LTPublicData::sharedData().windowWithClass(QStringLiteral("CopyOrderWindow")), nullptr);
    EXPECT_EQ(LTPublicData::sharedData().windowWithClass(QStringLiteral("CopyOrderWindow2")), nullptr);
}
INSTANTIATE_TEST_SUITE_P(Names, CopyFromFeedOwnOrder,
                         ::testing::Values(OwnOrderCase{"", "Trader pier"}, OwnOrderCase{"Mia R.", "Mia R."}), TestSupport::CaseByFields());

// A master's position keeps the price it was opened at while the market moves; its profit on the
// card is its lots times the move times the contract of a lot (a hundred hundredths of the
// product's quantity, as the copy window's lots count it).
TEST_F(CopyFromFeed, ACardKeepsItsOpenPriceAndItsProfitIsItsLotsTimesTheMove)
{
    // A fixed moment: from some moments of the walk a product's price is back where it was 26
    // minutes later, and the check that the market moved would fail at those.
    clockMs = 1'790'000'000'000;
    peer.market().setClock([this] { return clockMs; });
    DisplaySettings::setIsNetValue(false);
    make(QSize(1600, 1000));
    CopyView* feed = nullptr;
    auto shownProfit = [](const QString& text) {
        const qsizetype dollar = text.indexOf(u'$');
        const qsizetype rate = text.indexOf(u'(');
        if (dollar < 0 || rate < dollar) return -1e18;
        const double amount = text.mid(dollar + 1, rate - dollar - 1).remove(u',').toDouble();
        return text.startsWith(u'-') ? -amount : amount;
    };
    for (const char* code : {"EURUSD", "XAUUSD", "BTCUSD"}) {
        SCOPED_TRACE(code);
        CopyCoItem* card = cardOf(QString::fromLatin1(code));
        ASSERT_TRUE(card);
        feed = vc->tacticsView->followView;
        const auto* p = peer.market().product(card->mo()->code);
        ASSERT_TRUE(p);
        const QString openShown = card->openPriceLab->text();
        const double lots = card->mo()->orderNumber.toDouble();
        const bool sell = card->mo()->isSell();
        ASSERT_TRUE(card->lotLab->text().contains(card->mo()->orderNumber)) << card->lotLab->text().toStdString();
        QStringList currents;
        for (qint64 step : {0LL, 7 * 60'000LL, 19 * 60'000LL}) {
            clockMs += step;
            const auto q = peer.market().quote(*p);
            const QString current = PeerMarket::priceText(*p, sell ? q.ask : q.bid);
            feed->reqUpdateCopyList();
            ASSERT_TRUE(TestSupport::waitUntil([&] {
                card = nullptr;
                for (CopyCoItem* c : feed->cards())
                    if (c->isVisible() && c->mo() && c->mo()->code == p->code) card = c;
                return card && card->currenPriceLab->text() == current;
            })) << "the card shows the market's price " << current.toStdString();
            currents << current;
            EXPECT_EQ(card->openPriceLab->text().toStdString(), openShown.toStdString()) << "the open price stays where the position was opened";
            const double move = sell ? openShown.toDouble() - current.toDouble() : current.toDouble() - openShown.toDouble();
            EXPECT_NEAR(shownProfit(card->plLab->text()), lots * move * double(p->weight) * 100, 0.011)
                << card->plLab->text().toStdString() << " for " << lots << " lots from " << openShown.toStdString() << " to "
                << current.toStdString();
        }
        EXPECT_NE(currents.first(), currents.last()) << "the market moved";
    }
    TestSupport::saveScreenshot(feed, QStringLiteral("copy_cards_after_moves"));
}

// In German a count of lots is written with the unit "Lot" after the number, whatever the count:
// the cards and the copy-order window draw it so, and nowhere "Lots" after a number.
TEST_F(CopyFromFeed, GermanLotCountsReadLot)
{
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    make(QSize(1600, 1000));
    CopyCoItem* card = cardOf(QStringLiteral("XAUUSD"));
    ASSERT_TRUE(card);
    CopyOrderWindow2* w = follow(card);
    ASSERT_TRUE(w);
    settle();
    // A number and its unit, or the lot field's unit, which it draws apart from its count.
    const QRegularExpression lot(QStringLiteral("(\\d\\s*|^\\s*)Lot$"), QRegularExpression::MultilineOption);
    const QRegularExpression lots(QStringLiteral("(\\d\\s*|^\\s*)Lots$"), QRegularExpression::MultilineOption);
    const std::pair<const char*, QWidget*> screens[] = {{"the card", card}, {"the copy-order window", w}};
    for (const auto& [name, root] : screens) {
        SCOPED_TRACE(name);
        const QString shown = ShownTexts::within(root).join(u'\n');
        EXPECT_TRUE(shown.contains(lot)) << shown.toStdString();
        EXPECT_FALSE(shown.contains(lots)) << shown.toStdString();
    }
    TestSupport::saveScreenshot(w, QStringLiteral("copy_order_german_lot"));
    TestSupport::saveScreenshot(card, QStringLiteral("copy_card_german_lot"));
}

// A count of lots reads with its unit in the singular for exactly one lot, in the plural for any
// other count: on each card of the feed and in the order's details window.
struct LotWords {
    const char* language;
    const char* one;   // the unit after a count of one
    const char* many;  // the unit after any other count
};

void PrintTo(const LotWords& c, std::ostream* os) { *os << c.language; }

class CopyFeedLots : public CopyFromFeed, public ::testing::WithParamInterface<LotWords> {
protected:
    void TearDown() override
    {
        CopyItemWindow::shutWindow();
        CopyFromFeed::TearDown();
    }
};

TEST_P(CopyFeedLots, ACountOfOneLotTakesTheSingular)
{
    const LotWords& c = GetParam();
    WQLanguage::setLanguage(QLatin1String(c.language));
    make(QSize(1600, 1000));
    ASSERT_TRUE(cardOf(QStringLiteral("XAUUSD")));
    const auto expected = [&](const QString& count) {
        return count + u' ' + QString::fromUtf8(count.toDouble() == 1.0 ? c.one : c.many);
    };
    QSet<QString> counts;
    CopyCoItem* single = nullptr;
    for (CopyCoItem* card : vc->tacticsView->followView->cards()) {
        if (!card->isVisible() || !card->mo()) continue;
        const QString count = card->mo()->orderNumber;
        SCOPED_TRACE(count.toStdString());
        counts.insert(count);
        if (count.toDouble() == 1.0) single = card;
        EXPECT_TRUE(ShownTexts::within(card->lotLab).contains(expected(count)))
            << ShownTexts::within(card->lotLab).join(u'|').toStdString();
    }
    EXPECT_TRUE(counts.contains(QStringLiteral("1")) && counts.contains(QStringLiteral("2")))
        << "the feed shows orders of one lot and of two: " << QStringList(counts.begin(), counts.end()).join(u',').toStdString();
    ASSERT_TRUE(single);
    TestSupport::saveScreenshot(single, QStringLiteral("copy_card_one_lot_%1").arg(QLatin1String(c.language)));

    // The details window of the one-lot order.
    single->showDetails();
    settle();
    CopyItemWindow* details = CopyItemWindow::getCopyItemWindow();
    ASSERT_TRUE(details && details->isVisible());
    EXPECT_TRUE(ShownTexts::within(details->lotLab).contains(expected(single->mo()->orderNumber)))
        << ShownTexts::within(details->lotLab).join(u'|').toStdString();
    TestSupport::saveScreenshot(details, QStringLiteral("copy_details_one_lot_%1").arg(QLatin1String(c.language)));
}

INSTANTIATE_TEST_SUITE_P(Languages, CopyFeedLots, ::testing::Values(
    LotWords{"en-US", "lot", "lots"}, LotWords{"es-ES", "lote", "lotes"}, LotWords{"fr-FR", "lot", "lots"},
    LotWords{"it-IT", "lotto", "lotti"}, LotWords{"pt-PT", "lote", "lotes"}, LotWords{"de-DE", "Lot", "Lot"}), TestSupport::CaseByFields());


// After the user copies a master's order, the card and its details count the user among the
// copiers: at once, after the feed's next refresh, and in a list loaded afresh, in either trade mode;
// also when the feed's refresh meets the copy, replacing the card's record while the copy window
// is open, or asked before the copy and answered after it.
enum class RefreshMeets { Nothing, WhileTheWindowIsOpen, AnsweredAfterTheCopy };
struct CopiedCountCase {
    const char* name;
    bool newMode;
    RefreshMeets refresh = RefreshMeets::Nothing;
};
void PrintTo(const CopiedCountCase& c, std::ostream* os) { *os << c.name; }
class CopyFromFeedCount : public CopyFromFeed, public ::testing::WithParamInterface<CopiedCountCase> {
protected:
    void TearDown() override
    {
        CopyItemWindow::shutWindow();
        CopyFromFeed::TearDown();
    }
    CopyCoItem* cardWithOrder(const QString& orderId)
    {
        CopyCoItem* card = nullptr;
        TestSupport::waitUntil([&] {
            for (CopyCoItem* c : vc->tacticsView->followView->cards())
                if (c->isVisible() && c->mo() && c->mo()->orderId == orderId) card = c;
            return card != nullptr;
        });
        return card;
    }
    static QStringList drawnCopiers(QWidget* label) { return ShownTexts::within(label); }
};

TEST_P(CopyFromFeedCount, TheCardAndItsDetailsCountTheUsersCopy)
{
    const CopiedCountCase c = GetParam();
    NSUserDefaults_LT::lt_setObj(true, LTPublicData::userHasRechargeKey());
    make(QSize(1600, 1000));
    ASSERT_TRUE(cardOf(QStringLiteral("XAUUSD")));
    CopyView* feed = vc->tacticsView->followView;
    CopyCoItem* card = cardWithOrder(QStringLiteral("8001"));
    ASSERT_TRUE(card);
    const QString before = card->mo()->aCopyCount;
    ASSERT_FALSE(before.isEmpty());
    ASSERT_EQ(card->mo()->isCopy, 0);
    const QString after = QString::number(before.toLongLong() + 1);
    EXPECT_TRUE(drawnCopiers(card->copiersLab).contains(before)) << drawnCopiers(card->copiersLab).join(u'|').toStdString();

    const QString ids = QStringLiteral("api/trade/copyorder/list/ids");
    const auto recordOf = [&](const QString& orderId) {
        for (const auto& mo : feed->list())
            if (mo && mo->orderId == orderId) return mo;
        return std::shared_ptr<CopyMo>();
    };
    if (c.refresh == RefreshMeets::AnsweredAfterTheCopy) {
        // The broker reads its figures as the refresh comes and keeps the answer back.
        peer.api().holdPath(ids, true);
        feed->reqUpdateCopyList();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() > 0; }));
    }

    // Follow the card's order and confirm in the copy window.
    LTPublicData::sharedData().isNewTradeMode = c.newMode;
    card->followAction();
    auto* w = qobject_cast<CopyOrderWindowBase*>(LTPublicData::sharedData().windowWithClass(
        QLatin1String(c.newMode ? "CopyOrderWindow2" : "CopyOrderWindow")));
    ASSERT_TRUE(w);
    const QString code = card->mo()->code;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return w->pmo() && w->pmo()->code == code && w->curSpecs(); }));
    if (c.refresh == RefreshMeets::WhileTheWindowIsOpen) {
        const auto opened = w->mo();
        feed->reqUpdateCopyList();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return recordOf(QStringLiteral("8001")) && recordOf(QStringLiteral("8001")) != opened; }))
            << "a refresh replaces the card's record";
        settle();
    }
    w->confirmView->createOrderAction(6);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return OrderCopySuccessWindow::getTipWindow() != nullptr; }));
    const auto* account = peer.trading().accountOf(kUser);
    ASSERT_TRUE(account);
    ASSERT_EQ(account->positions.size(), 1);
    ASSERT_EQ(account->positions.first().copyId, QStringLiteral("8001"));
    OrderCopySuccessWindow::getTipWindow()->hideAction();
    if (c.refresh == RefreshMeets::AnsweredAfterTheCopy) {
        peer.api().holdPath(ids, false);
        const int held = peer.api().heldCount();
        ASSERT_GT(held, 0);
        for (int i = 0; i < held; ++i) ASSERT_TRUE(peer.api().releaseHeld(i));
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !feed->idsInFlight(); }));
    }
    settle();

    const auto expectCounted = [&](const char* when) {
        SCOPED_TRACE(when);
        CopyCoItem* shown = cardWithOrder(QStringLiteral("8001"));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->mo()->aCopyCount, after);
        EXPECT_EQ(shown->mo()->isCopy, 1);
        EXPECT_TRUE(drawnCopiers(shown->copiersLab).contains(after)) << drawnCopiers(shown->copiersLab).join(u'|').toStdString();
        EXPECT_EQ(shown->followBtn->title(), lsk("LSK_9_15"));
        shown->showDetails();
        settle();
        CopyItemWindow* details = CopyItemWindow::getCopyItemWindow();
        ASSERT_TRUE(details && details->isVisible());
        EXPECT_TRUE(drawnCopiers(details->copiersLab).contains(after)) << drawnCopiers(details->copiersLab).join(u'|').toStdString();
        CopyItemWindow::shutWindow();
        settle();
    };
    expectCounted("at once");

    // The feed's refresh brings the broker's figures for the shown orders.
    const int asked = requestsTo(ids);
    feed->reqUpdateCopyList();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo(ids) > asked && !feed->idsInFlight(); }));
    settle();
    expectCounted("after a refresh");
    TestSupport::saveScreenshot(cardWithOrder(QStringLiteral("8001")), QStringLiteral("copy_card_counted_%1").arg(QLatin1String(c.name)));

    // A list loaded afresh.
    feed->newLoad();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !feed->isReq(); }));
    settle();
    expectCounted("in a new list");
}
INSTANTIATE_TEST_SUITE_P(Modes, CopyFromFeedCount,
                         ::testing::Values(CopiedCountCase{"new", true}, CopiedCountCase{"old", false},
                                           CopiedCountCase{"newRefreshedWhileTheWindowIsOpen", true, RefreshMeets::WhileTheWindowIsOpen},
                                           CopiedCountCase{"oldRefreshedWhileTheWindowIsOpen", false, RefreshMeets::WhileTheWindowIsOpen},
                                           CopiedCountCase{"newRefreshAnsweredAfterTheCopy", true, RefreshMeets::AnsweredAfterTheCopy},
                                           CopiedCountCase{"oldRefreshAnsweredAfterTheCopy", false, RefreshMeets::AnsweredAfterTheCopy}),
                         [](const ::testing::TestParamInfo<CopiedCountCase>& i) { return std::string(i.param.name); });

} // namespace
