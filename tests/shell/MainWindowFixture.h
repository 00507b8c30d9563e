#pragma once
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/TrackManager.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/MainWindowHooks.h"
#include "shell/ViewController.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

// The main window's hooks at their stand-ins, the hub's shell flags as at a fresh start (no
// reachability monitor, so the network counts as reachable), the day theme and English.
inline void resetMainWindowState()
{
    MainWindowHooks::reset();
    auto& hub = LTPublicData::sharedData();
    hub.fullChartView = hub.hideRightView = hub.isNoWelfare = hub.showConnect = hub.selRechargeTab = false;
    hub.showRedPoint_Sign = hub.showRedPoint_Task = hub.showUserInfo = false;
    hub.mouseLastClick = hub.showProductIdx = hub.curTabIdx = 0;
    hub.mainTabType = 0;
    hub.socketNetState = 1;
    hub.pushNetState = 0;
    hub.netInfo = nullptr;
    DayNightThemeManager::sharedData().setIsDay(true);
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

// A logged-in session with a main window of a chosen size, the stand-in requests in place and every
// notification, analytics event and opened window recorded.
class MainWindowFixture : public ::testing::Test {
protected:
    std::unique_ptr<ViewController> vc;

    void SetUp() override
    {
        resetMainWindowState();
        logIn();
        NSUserDefaults_LT::lt_setObj(true, QStringLiteral("Key_LoginIsKeep"));
        WindowCenter::clearOpened();
        TrackManager::clearTrackedEvents();
        NotificationCenter::defaultCenter().setRecording(true);
    }

    void TearDown() override
    {
        vc.reset();
        NotificationCenter::defaultCenter().setRecording(false);
        MainWindowHooks::reset();
        Clock::useSystemClock();
    }

    static void logIn(const QString& uid = QStringLiteral("10086"))
    {
        NSUserDefaults_LT::lt_setObj(uid, QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
    }
    static void logOut()
    {
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
    }

    void make(QSize size = QSize(1000, 700))
    {
        vc = std::make_unique<ViewController>();
        vc->resize(size);
        vc->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(vc->size(), size);
    }

    static QRectF frame(const QWidget* w) { return NSView_SaveImg::frame(w); }
    static int posted(const QString& name) { return int(NotificationCenter::defaultCenter().recordedNames().count(name)); }
    static void post(const QString& name, const QVariant& object = QVariant()) { NotificationCenter::defaultCenter().post(name, object); }
    static QStringList events() { return TrackManager::trackedEvents(); }
};
