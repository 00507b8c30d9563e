// Pop-ups that open by themselves take turns: one on screen, the next when it closes.
#include "ui/PopupQueue.h"

#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include <memory>

namespace {

// A parent standing for the main window, and pop-ups inside it that count their showings.
class Turns : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        window.show();
    }
    QWidget* popup(const QString& key)
    {
        auto& p = popups[key];
        if (!p) {
            p = std::make_unique<QWidget>(&window);
            p->hide();
        }
        return p.get();
    }
    // The show of a pop-up, as its owner passes it.
    std::function<QWidget*()> showing(const QString& key)
    {
        return [this, key] {
            ++shows[key];
            QWidget* p = popup(key);
            p->show();
            return p;
        };
    }
    QStringList visible() const
    {
        QStringList v;
        for (const auto& [key, p] : popups)
            if (p && p->isVisible()) v << key;
        return v;
    }
    // Closes the pop-up on screen and lets the next one come.
    void close(const QString& key)
    {
        popup(key)->hide();
        QCoreApplication::processEvents();   // the next turn comes from the event loop
    }

    QWidget window;
    std::map<QString, std::unique_ptr<QWidget>> popups;
    std::map<QString, int> shows;
};

TEST_F(Turns, TheFirstShowsAtOnceAndEachNextWhenTheOneBeforeCloses)
{
    EXPECT_TRUE(PopupQueue::present("prize", showing("prize")));
    EXPECT_FALSE(PopupQueue::present("deposit", showing("deposit")));
    EXPECT_FALSE(PopupQueue::present("gift", showing("gift")));
    EXPECT_EQ(visible(), QStringList{"prize"});
    EXPECT_EQ(PopupQueue::onScreen(), "prize");
    close("prize");
    EXPECT_EQ(visible(), QStringList{"deposit"});
    close("deposit");
    EXPECT_EQ(visible(), QStringList{"gift"});
    close("gift");
    EXPECT_TRUE(visible().isEmpty());
    EXPECT_TRUE(PopupQueue::onScreen().isEmpty());
    EXPECT_EQ(shows["prize"], 1);
    EXPECT_EQ(shows["deposit"], 1);
    EXPECT_EQ(shows["gift"], 1);
}

TEST_F(Turns, AskingAgainShowsTheOneOnScreenAgainAndKeepsAWaitingOnesPlace)
{
    PopupQueue::present("prize", showing("prize"));
    PopupQueue::present("deposit", showing("deposit"));
    PopupQueue::present("gift", showing("gift"));
    EXPECT_TRUE(PopupQueue::present("prize", showing("prize")));
    EXPECT_EQ(shows["prize"], 2);
    EXPECT_FALSE(PopupQueue::present("deposit", showing("deposit")));
    close("prize");
    EXPECT_EQ(visible(), QStringList{"deposit"}) << "still before the gift";
    EXPECT_EQ(shows["deposit"], 1);
}

TEST_F(Turns, AWithdrawnOneNeverShowsAndOneThatCannotShowGivesItsTurnOn)
{
    PopupQueue::present("prize", showing("prize"));
    PopupQueue::present("gift", showing("gift"));
    PopupQueue::present("refused", [] { return static_cast<QWidget*>(nullptr); });
    PopupQueue::present("deposit", showing("deposit"));
    PopupQueue::withdraw("gift");
    EXPECT_FALSE(PopupQueue::isWaiting("gift"));
    close("prize");
    EXPECT_EQ(visible(), QStringList{"deposit"});
    EXPECT_EQ(shows["gift"], 0);
}

TEST_F(Turns, OneThatFollowsFromTheOneOnScreenGoesBeforeTheOthers)
{
    PopupQueue::present("prize", showing("prize"));
    PopupQueue::present("deposit", showing("deposit"));
    EXPECT_FALSE(PopupQueue::present("retention", showing("retention"), true));
    close("prize");
    EXPECT_EQ(visible(), QStringList{"retention"});
    close("retention");
    EXPECT_EQ(visible(), QStringList{"deposit"});
}

TEST_F(Turns, OneAskedForBetweenTwoTurnsWaitsBehindTheOnesWaitingLonger)
{
    PopupQueue::present("prize", showing("prize"));
    PopupQueue::present("deposit", showing("deposit"));
    popup("prize")->hide();   // closed; the next comes from the event loop
    EXPECT_FALSE(PopupQueue::present("gift", showing("gift")));
    QCoreApplication::processEvents();   // the next turn comes from the event loop
    EXPECT_EQ(visible(), QStringList{"deposit"});
}

TEST_F(Turns, ADeletedPopupOrOneHiddenWithItsParentEndsItsTurn)
{
    PopupQueue::present("prize", showing("prize"));
    PopupQueue::present("deposit", showing("deposit"));
    popups.erase("prize");   // a window released when closed
    QCoreApplication::processEvents();   // the next turn comes from the event loop
    EXPECT_EQ(visible(), QStringList{"deposit"});

    // A pop-up inside a page that the user leaves.
    QWidget page(&window);
    page.show();
    auto gift = std::make_unique<QWidget>(&page);
    gift->hide();
    close("deposit");
    PopupQueue::present("gift", [&] {
        gift->show();
        return gift.get();
    });
    PopupQueue::present("next", showing("next"));
    page.hide();
    QCoreApplication::processEvents();   // the next turn comes from the event loop
    EXPECT_EQ(visible(), QStringList{"next"});
}

TEST_F(Turns, ALogoutForgetsEveryWaitingPopup)
{
    PopupQueue::present("prize", showing("prize"));
    PopupQueue::present("deposit", showing("deposit"));
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    popup("prize")->hide();
    QCoreApplication::processEvents();   // the next turn comes from the event loop
    EXPECT_TRUE(visible().isEmpty());
    EXPECT_FALSE(PopupQueue::isWaiting("deposit"));
    // The next session starts with an empty queue.
    EXPECT_TRUE(PopupQueue::present("gift", showing("gift")));
}

} // namespace
