// The top bar's search field, or any other field, takes the keyboard only when the trader goes
// there: a click on another tab or a period chosen in the chart header's list, each hiding what had
// the keyboard, and the window coming back in front after a window of its own closed leave the
// search field without the focus and its text unselected, as the window shows it.
#include "MainWindowFixture.h"
#include "ProductSwitchSteps.h"

#include "chart/view/KLineMenu.h"
#include "chart/view/LTChartHead.h"
#include "shell/MainLeftBar.h"
#include "shell/TopUserAdminView.h"
#include "ui/LTBaseScView.h"
#include "ui/TolTipButton.h"
#include "ui/WQSearchBar.h"
#include "ui/WQTextField.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <functional>

namespace {

class SearchFieldFocus : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        tradeAsKnownUser();
    }

    void openWindow()
    {
        make(QSize(1600, 1000));
        ProductSwitchSteps(vc.get()).startFrom(QStringLiteral("EURUSD"));
        ASSERT_TRUE(TestSupport::waitUntil([] { return repliesIn(); }, 10000)) << unfinishedReplies();
        const QList<QPointer<BaseWindow>> opened = LTPublicData::sharedData().winArr;
        for (const auto& w : opened)
            if (w) w->hideAction();
        vc->activateWindow();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->isActiveWindow(); })) << "the window takes the keyboard";
    }
    WQTextField* field() const { return vc->adminView->searchField()->txf; }
    LTChartHead* head() const { return vc->midView->chartBox()->chartHead(); }
    QWidget* chartView() const { return vc->midView->chartBox()->cv()->scView(); }
    void click(QWidget* w, QPoint at)
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    // The field's pixels in the selection colour, as the window draws them.
    int selectionPixels() const
    {
        const QImage shot = vc->grab().toImage();
        const QRect r(field()->mapTo(vc.get(), QPoint(0, 0)), field()->size());
        const QColor highlight = field()->palette().color(QPalette::Active, QPalette::Highlight);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (QColor(shot.pixel(x, y)) == highlight) ++n;
        return n;
    }
};

struct Step {
    const char* name;
    std::function<void()> run;
};

} // namespace

TEST_F(SearchFieldFocus, LeavesTheFieldAloneWhenWhatHadTheKeyboardHides)
{
    openWindow();
    if (HasFatalFailure()) return;
    // The trader searched for a product earlier: the field keeps its text.
    field()->setText(QStringLiteral("BTCUSD"));
    field()->deselect();

    const Step steps[] = {
        {"a click on another tab while the chart has the keyboard",
         [this] {
             click(vc->leftBar->item(0), QPoint(10, 10));
             chartView()->setFocus(Qt::MouseFocusReason);
             click(vc->leftBar->item(1), QPoint(10, 10));
         }},
        {"a period chosen in the chart header's list",
         [this] {
             click(vc->leftBar->item(0), QPoint(10, 10));
             chartView()->setFocus(Qt::MouseFocusReason);
             TolTipButton* btn = head()->menuBtn();
             click(btn, btn->rect().center());
             KLineMenu* list = nullptr;
             for (KLineMenu* m : vc->findChildren<KLineMenu*>())
                 if (m->isVisible()) list = m;
             ASSERT_NE(list, nullptr) << "the period list opens";
             const int row = list->idx() == 1 ? 2 : 1;
             const QRectF r = list->rowHighlightRect(row - list->firstRow());
             click(list, r.center().toPoint());
             ASSERT_FALSE(list->isVisible()) << "the choice closes the list";
         }},
        {"the window back in front after a window of its own closed",
         [this] {
             auto* about = new BaseWindow(QRectF(0, 0, 300, 200));
             about->showAction();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return about->isActiveWindow(); })) << "the window takes the keyboard";
             about->hideAction();
             vc->activateWindow();
             ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->isActiveWindow(); })) << "the main window takes the keyboard back";
         }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.run();
        if (HasFatalFailure()) return;
        QCoreApplication::processEvents();
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("search_field_focus_") + QString::number(&s - steps));
        QWidget* focus = QApplication::focusWidget();
        // The keyboard stays with what the trader gave it to, or with the window itself.
        EXPECT_TRUE(focus == nullptr || focus == vc.get() || focus == chartView())
            << "the keyboard went to " << (focus ? focus->metaObject()->className() : "") << (focus == field() ? ", the search field" : "");
        EXPECT_FALSE(field()->hasSelectedText()) << field()->selectedText().toStdString();
        EXPECT_EQ(selectionPixels(), 0) << "the field's text shows selected";
        EXPECT_EQ(field()->text(), QStringLiteral("BTCUSD"));
    }
}
