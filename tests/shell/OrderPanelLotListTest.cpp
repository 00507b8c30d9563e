// The order panel's list of lot sizes in the composed main window, opened and closed with the
// mouse and the keyboard as a person does: it closes as a desktop combo box's pop-up does.
#include "shell/MainWindowFixture.h"
#include "shell/ProductSwitchSteps.h"

#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/OrderingView.h"
#include "shell/MainLeftBar.h"
#include "shell/RightMainView.h"
#include "ui/LTPushButton.h"
#include "ui/WQTextField.h"

#include <QScrollArea>
#include <QTest>

#include <functional>

namespace {

class OrderPanelLotList : public MainWindowPeerFixture {
protected:
    LotLevelView* lots() const
    {
        MarketOrderNewView* market = vc->rightView->orderingView()->marketView_new();
        return market ? market->lotView : nullptr;
    }
    bool listShown() const { return lots()->hasChooseView() && lots()->chooseView()->isVisible(); }

    // The market form of the new trade mode, its lot list filled by the broker's product.
    void openWindow()
    {
        NSUserDefaults_LT::lt_setObj(QStringLiteral("0"), QStringLiteral("isTraditionModel"));
        LTPublicData::sharedData().isNewTradeMode = true;
        make(QSize(1600, 1000));
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return lots() && lots()->list().size() >= 2 && lots()->moreBtn->isVisible() && repliesIn();
        }, 20000)) << unfinishedReplies();
        vc->activateWindow();
        TestSupport::spin(100);
    }
    void openList()
    {
        vc->rightView->rightContentView()->ensureWidgetVisible(lots());
        QCoreApplication::processEvents();
        ProductSwitchSteps::click(lots()->moreBtn, QPoint(6, 6));
    }
};

} // namespace

TEST_F(OrderPanelLotList, EscapeATabChangeAndAClickOnTheFieldCloseTheOpenList)
{
    openWindow();
    if (HasFatalFailure()) return;

    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Escape", [&] { QTest::keyClick(vc->windowHandle(), Qt::Key_Escape); }},
        {"another tab and back",
         [&] {
             ProductSwitchSteps::click(vc->leftBar->item(1));
             TestSupport::spin(50);
             ProductSwitchSteps::click(vc->leftBar->item(0));
             TestSupport::spin(50);
         }},
        {"a click on the lot field", [&] { ProductSwitchSteps::click(lots()->details_leftLab, QPoint(10, 12)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lots()->hideChooseAction();
        openList();
        ASSERT_TRUE(listShown());
        c.act();
        QCoreApplication::processEvents();
        EXPECT_FALSE(listShown());
        // The arrow reads closed, so the next click on it opens the list again.
        openList();
        EXPECT_TRUE(listShown());
        ProductSwitchSteps::click(lots()->moreBtn, QPoint(6, 6));
        EXPECT_FALSE(listShown());
    }

    // Escape with the list closed leaves the form as it is; typed lots still reach the field.
    QTest::keyClick(vc->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(listShown());
    openList();
    ProductSwitchSteps::click(lots()->details_leftLab, QPoint(10, 12));
    EXPECT_FALSE(listShown());
    lots()->details_leftLab->selectAll();
    QTest::keyClicks(lots()->details_leftLab, QStringLiteral("0.3"));
    EXPECT_EQ(lots()->details_leftLab->text(), QStringLiteral("0.3"));
}
