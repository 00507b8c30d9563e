// The alert, request-failed, tip and server pop-up windows, and the empty-list placeholder.
#include "KitSupport.h"

#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"
#include "ui/AlertWindow.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseView.h"
#include "ui/LTEmptyView.h"
#include "ui/LTPushButton.h"
#include "ui/NAlertWindow.h"
#include "ui/NFAlertWindow.h"
#include "ui/ReqFailedWindow.h"
#include "model/LTPublicData.h"
#include "ui/BaseWindow.h"
#include "ui/TipWindow.h"
#include "ui/WQImageView.h"
#include "ui/WQLabel.h"
#include "web/WebWindow.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QCoreApplication>
#include <QTextBrowser>

#include <cmath>

using namespace NSView_SaveImg;

namespace {

QString text(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }

bool registered(QWidget* w)
{
    for (const auto& p : LTPublicData::sharedData().winArr)
        if (p == w) return true;
    return false;
}

// Hidden windows that only the registry held are released on the next turn of the loop.
void settle()
{
    TestSupport::spin(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        TrackManager::clearTrackedEvents();
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        for (const auto& w : QList<QPointer<BaseWindow>>(LTPublicData::sharedData().winArr))
            if (w) w->BaseWindow::hideAction();
        settle();
        LTPublicData::sharedData().AYPreWin_StringTag = QString();
    }
};

TEST_F(Dialogs, AlertHeightFollowsTheMessage)
{
    for (const char* blank : {"", "(null)", "<null>", "   "}) EXPECT_DOUBLE_EQ(AlertWindow::windowH(QString::fromLatin1(blank)), 240) << blank;
    EXPECT_DOUBLE_EQ(AlertWindow::windowH(QStringLiteral("Close all positions?")), 240);
    const QString longText = QStringLiteral("The market is closed for this product. Orders placed now wait in the queue and are "
                                            "filled at the first price after the market opens again, which can differ from the "
                                            "last price shown here by more than your stop distance.");
    const double textH = NSString_LTABStr::lt_boundingH(longText, 292, NSFont_LT::lt_autoFont(18));
    ASSERT_GT(textH + 186, 240);
    EXPECT_DOUBLE_EQ(AlertWindow::windowH(longText), textH + 186);

    AlertWindow* alert = AlertWindow::alertWithTitle(QStringLiteral("Notice"), longText, nullptr);
    EXPECT_EQ(alert->height(), qRound(textH + 186));
    EXPECT_EQ(alert->width(), 352);
    // Two 131-point buttons, 30 from the sides and 30 apart, ending 24 above the bottom edge.
    EXPECT_EQ(frame(alert->cancleBtn), QRectF(30, alert->height() - 78, 131, 30));
    EXPECT_DOUBLE_EQ(lt_w(alert->cancleBtn), 131);
    EXPECT_DOUBLE_EQ(lt_x(alert->confirmBtn) - lt_xw(alert->cancleBtn), 30);
    EXPECT_DOUBLE_EQ(alert->height() - (lt_yh(alert->confirmBtn) + alert->titleBarH), 24);
    EXPECT_EQ(alert->confirmBtn->title(), text("LSK_5_14"));
    EXPECT_EQ(alert->cancleBtn->title(), text("LSK_5_13"));
}

TEST_F(Dialogs, AlertCallbacksByWayOfClosing)
{
    enum Way { Confirm, Cancel, CloseButton, Logout };
    const struct {
        Way way;
        bool single;
        bool sureClose;
        int sure, cancel;
        bool staysOpen;
    } cases[] = {
        {Confirm, false, true, 1, 0, false},
        {Cancel, false, true, 0, 1, false},
        {CloseButton, false, true, 0, 1, false},
        {Logout, false, true, 0, 1, false},
        {Confirm, true, false, 1, 0, true},
        {CloseButton, true, false, 0, 1, false},
    };
    for (const auto& c : cases) {
        int sure = 0, cancel = 0;
        AlertWindow* a = c.single
                             ? AlertWindow::alertSingleWithTitle(QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("Go"),
                                                                 [&] { ++sure; }, [&] { ++cancel; }, c.sureClose, QStringLiteral("t"))
                             : AlertWindow::alertWithTitle(QStringLiteral("T"), QStringLiteral("M"), [&] { ++sure; }, [&] { ++cancel; });
        QPointer<AlertWindow> alert(a);
        ASSERT_TRUE(registered(a));
        switch (c.way) {
        case Confirm: a->confirmBtn->click(); break;
        case Cancel: a->cancleBtn->click(); break;
        case CloseButton: a->closeAction(); break;
        case Logout: NotificationCenter::defaultCenter().post(NFCK_Logout); break;
        }
        settle();
        EXPECT_EQ(sure, c.sure) << int(c.way);
        EXPECT_EQ(cancel, c.cancel) << int(c.way);
        EXPECT_EQ(bool(alert), c.staysOpen) << "a hidden alert is released";
        if (alert) alert->superHide();
        settle();
    }
}

TEST_F(Dialogs, EveryCallShowsANewAlertAndTheQuestionnaireNoticeClosesOnlyTaggedOnes)
{
    auto& hub = LTPublicData::sharedData();
    int closed = 0;
    QPointer<AlertWindow> a = AlertWindow::alertSingleWithTitle("A", "m", "ok", nullptr, [&] { ++closed; }, true, "AY_1");
    QPointer<AlertWindow> b = AlertWindow::alertSingleWithTitle("B", "m", "ok", nullptr, [&] { ++closed; }, true, "AY_1");
    QPointer<AlertWindow> c = AlertWindow::alertWithTitle("C", "m", nullptr);
    EXPECT_NE(a.data(), b.data());
    NotificationCenter::defaultCenter().post(NFCK_ShutAY_PreWin);
    settle();
    EXPECT_TRUE(a && b) << "nothing closes while the tag is unset";
    hub.AYPreWin_StringTag = QStringLiteral("AY_1");
    NotificationCenter::defaultCenter().post(NFCK_ShutAY_PreWin);
    settle();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
    EXPECT_EQ(closed, 0) << "closed without their callbacks";
}

TEST_F(Dialogs, AlertHiddenInsideADeliveryReportsItsCloseOnceBeforeItIsReleased)
{
    int cancelled = 0;
    QPointer<AlertWindow> alert = AlertWindow::alertWithTitle("T", "m", nullptr, [&] { ++cancelled; });
    // Closed by a notification, then a logout arrives before the release runs.
    NotificationCenter::defaultCenter().addObserver(alert, QStringLiteral("test.closeAlerts"), [alert](const Notification&) {
        if (alert) alert->hideAction();
    });
    NotificationCenter::defaultCenter().post(QStringLiteral("test.closeAlerts"));
    ASSERT_TRUE(alert) << "released later, not inside the delivery";
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    settle();
    EXPECT_FALSE(alert);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(Dialogs, RequestFailedWindowByErrorCode)
{
    NSUserDefaults_LT::lt_setObj(QStringLiteral("https://127.0.0.1:1/profile"), QStringLiteral("profileUrl"));
    const struct {
        const char* code;
        const char* buttonKey;
        bool opensProfile;
    } cases[] = {{"80813", "LSK_3_257", false}, {"80004", "LSK_5_6", true}, {"80007", "LSK_5_6", false}};
    for (const auto& c : cases) {
        WindowCenter::clearOpened();
        auto* w = new ReqFailedWindow(QRectF(0, 0, 276, 168));
        w->stringTag = QString::fromLatin1(c.code);
        w->setErrorCode(QString::fromLatin1(c.code));
        w->setMsg(QStringLiteral("Request failed"));
        w->showAction();
        QPointer<ReqFailedWindow> window(w);
        EXPECT_EQ(w->confirmBtn->title(), text(c.buttonKey)) << c.code;
        EXPECT_EQ(w->size(), QSize(276, 168)) << "keeps the size it is given";
        EXPECT_EQ(frame(w->confirmBtn), QRectF(12, lt_h(w->continerView) - 36, 276 - 24, 24));
        w->confirmBtn->click();
        settle();
        EXPECT_FALSE(window) << c.code;
        const QStringList names = WindowCenter::openedNames();
        EXPECT_EQ(names.contains(QStringLiteral("WebWindow")), c.opensProfile) << c.code;
        if (c.opensProfile) {
            EXPECT_EQ(WindowCenter::opened().last().args.value("url").toString(),
                      QStringLiteral("https://127.0.0.1:1/profile?url=zelmar://profileDocument"));
            EXPECT_EQ(WindowCenter::opened().last().args.value("title").toString(), text("LSK_1_21"));
        }
    }
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("profileUrl"));
}

TEST_F(Dialogs, TipWindowTypesButtonsAndAnalytics)
{
    TipWindow* tip = TipWindow::showWindow(0);
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->hasLeftBtn() && tip->leftBtn()->isVisibleTo(tip));
    EXPECT_EQ(tip->rightBtn()->title(), text("LSK_13_37"));
    EXPECT_EQ(frame(tip->rightBtn()), QRectF(30, lt_yh(tip->subLab) + 18, 270, 30));
    EXPECT_EQ(tip->height(), qRound(lt_yh(tip->rightBtn()) + 54));
    EXPECT_TRUE(TrackManager::trackedEvents().isEmpty());

    // A failed top-up while the type 0 tip is up turns it into type 1.
    TipWindow* again = TipWindow::showWindow_AddFundFail(QStringLiteral("Top-up refused"));
    EXPECT_EQ(again, tip);
    const double oneLineH = tip->height();
    const double oneLineSub = lt_h(tip->subLab);
    EXPECT_EQ(tip->leftBtn()->title(), text("LSK_5_13"));
    EXPECT_EQ(tip->rightBtn()->title(), text("LSK_5_26"));
    EXPECT_DOUBLE_EQ(lt_x(tip->rightBtn()) - lt_xw(tip->leftBtn()), 12);
    EXPECT_DOUBLE_EQ(lt_y(tip->leftBtn()), lt_yh(tip->subLab) + 17);
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{"19_5_5"});

    TipWindow::showWindow_AddFundFail(QStringLiteral("The demo top-up service is busy.\nPlease try again in a minute."));
    const double growth = lt_h(tip->subLab) - oneLineSub;
    EXPECT_GT(growth, 0);
    EXPECT_NEAR(tip->height() - oneLineH, growth, 1.0) << "the window grows with the explanation";

    TrackManager::clearTrackedEvents();
    WindowCenter::clearOpened();
    QPointer<TipWindow> alive(tip);
    tip->rightBtn()->click();
    settle();
    // The top-up window opens (and reports its showing) before the tip goes.
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{"19_5_7", "19_5_1", "19_5_6"}));
    EXPECT_EQ(WindowCenter::openedNames(), QStringList{"AddSimBalanceWindow"});
    EXPECT_FALSE(alive);
    BaseWindow* topUp = LTPublicData::sharedData().windowWithClass(QStringLiteral("AddSimBalanceWindow"));
    ASSERT_NE(topUp, nullptr);
    topUp->hideAction();
    settle();

    TrackManager::clearTrackedEvents();
    TipWindow* second = TipWindow::showWindow_AddFundFail(QString());
    second->closeAction();
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{"19_5_5", "19_5_6"}));
    settle();
    EXPECT_EQ(TipWindow::getTipWindow(), nullptr);
}

TEST_F(Dialogs, ServerPopupIsOnePerTagUpdatedInPlaceAndSizedByItsMessage)
{
    int pressed = 0, shut = 0;
    NFAlertWindow* first = NFAlertWindow::alertTitle(QString(), QStringLiteral("<p>Your voucher is ready.</p>"),
                                                     QStringLiteral("Claim"), [&] { ++pressed; }, [&] { ++shut; }, "voucher");
    EXPECT_DOUBLE_EQ(lt_h(first->msgLab), 48) << "one short line gets the minimum area";
    EXPECT_DOUBLE_EQ(lt_y(first->msgLab), 24) << "no title, no gap";
    EXPECT_EQ(first->height(), qRound(lt_yh(first->sureBtn) + 54));
    EXPECT_EQ(first->width(), 330);
    first->sureBtn->click();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(first->isVisible()) << "the button alone never closes the pop-up";

    QString longHtml;
    for (int i = 0; i < 8; ++i) longHtml += QStringLiteral("Deposit this week and the bonus is credited <b>the same day</b>. ");
    NFAlertWindow* second = NFAlertWindow::alertTitle(QStringLiteral("Weekly bonus"), longHtml, QStringLiteral("OK"), nullptr,
                                                      nullptr, "voucher");
    EXPECT_EQ(second, first) << "one pop-up per tag, updated in place";
    EXPECT_GT(lt_h(second->msgLab), 48);
    EXPECT_DOUBLE_EQ(lt_h(second->msgLab), second->messageHeight());
    EXPECT_DOUBLE_EQ(lt_y(second->msgLab), lt_yh(second->titLab) + 12);
    EXPECT_EQ(second->height(), qRound(lt_yh(second->sureBtn) + 54));

    NFAlertWindow* other = NFAlertWindow::alertTitle(QString(), QStringLiteral("x"), QStringLiteral("OK"), nullptr, nullptr, "other");
    EXPECT_NE(other, first);

    QPointer<NFAlertWindow> gone(first);
    NFAlertWindow::shutWindow(QStringLiteral("voucher"));
    settle();
    EXPECT_FALSE(gone);
    NFAlertWindow* fresh = NFAlertWindow::alertTitle(QString(), QStringLiteral("y"), QStringLiteral("OK"), nullptr,
                                                     [&] { ++shut; }, "voucher");
    EXPECT_NE(fresh, nullptr);
    fresh->closeAction();
    EXPECT_EQ(shut, 1);
    NFAlertWindow::shutWindow(QStringLiteral("other"));
}

TEST_F(Dialogs, PlainTextPopupStacksEachPartAsTallAsItsText)
{
    QString longText;
    for (int i = 0; i < 40; ++i) longText += QStringLiteral("Deposit this week and the bonus is credited the same day. ");
    struct Case { const char* name; QString title, message; };
    const Case cases[] = {{"both", QStringLiteral("Weekly bonus"), QStringLiteral("Your voucher is ready.")},
                          {"title only", QStringLiteral("Weekly bonus"), QString()},
                          {"message only", QString(), QStringLiteral("Your voucher is ready.")},
                          {"neither", QString(), QString()},
                          {"long message", QString(), longText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int pressed = 0;
        NAlertWindow* w = NAlertWindow::alertTitle(c.title, c.message, QStringLiteral("OK"), [&] { ++pressed; }, nullptr, "plain");
        ASSERT_EQ(w, NAlertWindow::getTipWindow(QStringLiteral("plain")));
        const double lineH = QFontMetricsF(w->msgLab->font()).lineSpacing();
        EXPECT_DOUBLE_EQ(lt_y(w->titLab), 24);
        EXPECT_EQ(lt_h(w->titLab) > 0, !c.title.isEmpty());
        EXPECT_EQ(w->msgLab->isVisibleTo(w), !c.message.isEmpty());
        if (!c.message.isEmpty()) {
            EXPECT_DOUBLE_EQ(lt_y(w->msgLab), c.title.isEmpty() ? 24 : lt_yh(w->titLab) + 12);
            EXPECT_GE(lt_h(w->msgLab), lineH - 1);
            EXPECT_LE(lt_h(w->msgLab), std::ceil(lineH * NAlertWindow::kMaxMessageLines)) << "at most 15 lines";
        }
        const double above = c.message.isEmpty() ? lt_yh(w->titLab) : lt_yh(w->msgLab);
        EXPECT_DOUBLE_EQ(lt_y(w->sureBtn), above + 24);
        EXPECT_EQ(w->height(), qRound(lt_yh(w->sureBtn) + 54));
        EXPECT_EQ(w->width(), 330);
        EXPECT_EQ(w->msgLab->text(), c.message) << "shown as written";
        w->sureBtn->click();
        EXPECT_EQ(pressed, 1);
    }
    QPointer<NAlertWindow> gone(NAlertWindow::getTipWindow(QStringLiteral("plain")));
    NAlertWindow::shutWindow(QStringLiteral("plain"));
    settle();
    EXPECT_FALSE(gone);
}

TEST_F(Dialogs, PlainTextPopupShowsAStyledMessageWithItsStylesAndAPlainOneAfterIt)
{
    const QColor red(0xE0, 0x10, 0x20);
    LTAttributedString styled(QStringLiteral("Your voucher of $50 is ready."));
    LTTextAttributes redBold;
    redBold.foregroundColor = red;
    redBold.font = NSFont_LT::baseFontAuto(16, QFont::Bold);
    styled.addAttributes(LTRange{16, 3}, redBold);
    NAlertWindow* w = NAlertWindow::alertTitle(QStringLiteral("Weekly bonus"), styled, QStringLiteral("OK"), nullptr, nullptr,
                                               QStringLiteral("plain"));
    ASSERT_EQ(w, NAlertWindow::getTipWindow(QStringLiteral("plain")));
    ASSERT_TRUE(w->msgLab->attributedStringValue().has_value());
    EXPECT_EQ(*w->msgLab->attributedStringValue(), styled);
    EXPECT_TRUE(w->msgLab->isVisibleTo(w));
    const double lineH = QFontMetricsF(w->msgLab->font()).lineSpacing();
    EXPECT_GE(lt_h(w->msgLab), lineH - 1);
    EXPECT_DOUBLE_EQ(lt_y(w->sureBtn), lt_yh(w->msgLab) + 24);
    settle();
    TestSupport::saveScreenshot(w, QStringLiteral("nalert_styled_message"));
    const QImage shot = w->msgLab->grab().toImage();
    int redPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++redPixels;
        }
    EXPECT_GT(redPixels, 10) << "the styled figure is drawn in its own colour";

    // A plain message given next shows as plain text.
    NAlertWindow::alertTitle(QString(), QStringLiteral("Plain again."), QStringLiteral("OK"), nullptr, nullptr, "plain");
    EXPECT_FALSE(w->msgLab->attributedStringValue().has_value());
    EXPECT_EQ(w->msgLab->text(), QStringLiteral("Plain again."));
    NAlertWindow::shutWindow(QStringLiteral("plain"));
    settle();
}

// ---- empty placeholder

struct EmptyCase {
    const char* name;
    bool icon, msg, btn;
};

TEST_F(Dialogs, EmptyPlaceholderStacksIconMessageAndButtonAroundTheCentre)
{
    const EmptyCase cases[] = {{"all", true, true, true}, {"message", false, true, false}, {"icon and button", true, false, true},
                               {"icon", true, false, false}};
    const QSizeF iconSize = Resources::imageSize(QStringLiteral("q_warming"));
    for (const auto& c : cases) {
        LTEmptyView v(QRectF(0, 0, 300, 200));
        v.msg = c.msg ? QStringLiteral("No positions") : QString();
        v.icon = c.icon ? QStringLiteral("q_warming") : QString();
        if (c.btn) v.addEmptyBtnWithTitle(QStringLiteral("Trade"), nullptr);
        v.reloadSubView();
        double below = -1;
        if (c.icon) {
            ASSERT_NE(v.imageView, nullptr) << c.name;
            const double up = (c.msg ? 12 : 0) + (c.btn ? 12 : 0);
            EXPECT_EQ(lt_s(v.imageView), iconSize) << c.name;
            EXPECT_DOUBLE_EQ(center(v.imageView).x(), 150) << c.name;
            EXPECT_DOUBLE_EQ(center(v.imageView).y(), 100 - up) << c.name;
            below = lt_yh(v.imageView);
        }
        if (c.msg) {
            EXPECT_DOUBLE_EQ(lt_x(v.textLabel), 18) << c.name;
            EXPECT_DOUBLE_EQ(lt_w(v.textLabel), 300 - 36) << c.name;
            if (below < 0) EXPECT_DOUBLE_EQ(center(v.textLabel).y(), 100) << c.name;
            else EXPECT_DOUBLE_EQ(lt_y(v.textLabel), below + 18) << c.name;
            below = lt_yh(v.textLabel);
        } else {
            EXPECT_TRUE(v.textLabel->text().isEmpty()) << c.name;
        }
        if (c.btn) {
            EXPECT_EQ(lt_s(v.btn), QSizeF(90, 24)) << c.name;
            EXPECT_DOUBLE_EQ(lt_x(v.btn), 105) << c.name;
            EXPECT_DOUBLE_EQ(lt_y(v.btn), below + 18) << c.name;
        }
    }
}

TEST_F(Dialogs, EmptyPlaceholderIsMadeOnceFoundInTheSubtreeAndKeptWhenHidden)
{
    QWidget list;
    list.resize(400, 300);
    hidEmptyView(&list);
    auto* inner = new QWidget(&list);
    inner->resize(400, 300);
    showEmptyView(inner, QStringLiteral("No orders"), QString());
    showEmptyView(&list, QStringLiteral("No alerts"), QStringLiteral("q_warming"), QRectF(10, 20, 200, 100));
    const auto placeholders = list.findChildren<LTEmptyView*>();
    ASSERT_EQ(placeholders.size(), 1);
    LTEmptyView* v = placeholders.first();
    EXPECT_EQ(v->parentWidget(), inner);
    EXPECT_EQ(frame(v), QRectF(10, 20, 200, 100));
    EXPECT_EQ(v->textLabel->text(), QStringLiteral("No alerts"));
    hidEmptyView(&list);
    EXPECT_TRUE(v->isHidden());
    EXPECT_EQ(list.findChildren<LTEmptyView*>().size(), 1);

    LTEmptyView narrow(QRectF(0, 0, 0, 80));
    narrow.setMsg(QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(lt_w(&narrow), 90);

    int first = 0, second = 0;
    narrow.addEmptyBtnWithTitle(QStringLiteral("One"), [&] { ++first; });
    LTPushButton* b = narrow.btn;
    narrow.addEmptyBtnWithTitle(QStringLiteral("Two"), [&] { ++second; });
    EXPECT_EQ(narrow.btn, b);
    EXPECT_EQ(b->title(), QStringLiteral("Two"));
    b->click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    narrow.setMsg(QString());
    narrow.changeLanguage();
    EXPECT_EQ(narrow.textLabel->text(), text("LSK_5_27"));
    EXPECT_DOUBLE_EQ(EmptyCell::cellH(), 112);
}

} // namespace
