// The pasteboard and desktop notices as the rest of the client uses them.
#include "platform/DesktopNotices.h"
#include "platform/Workspace.h"

#include <gtest/gtest.h>

TEST(Pasteboard, CopiedTextCanBePastedBack)
{
    Workspace::copyText(QStringLiteral("EURUSD 1.08543 · 中文"));
    EXPECT_EQ(Workspace::pasteboardText(), QStringLiteral("EURUSD 1.08543 · 中文"));
}

TEST(DesktopNotices, WithoutANotificationServiceANoticeIsRecordedAndItsClickStillArrives)
{
    DesktopNotices& notices = DesktopNotices::shared();
    QVariantMap clicked;
    // The notices object is shared and the handler refers to a local variable, so the handler must
    // be taken off again before the test ends.
    notices.clickBlock = [&](const QVariantMap& payload) { clicked = payload; };
    const QVariantMap payload{{"code", "EURUSD"}, {"price", "1.08543"}};
    EXPECT_EQ(notices.show(QStringLiteral("Price alert"), QStringLiteral("EURUSD reached 1.08543"), payload), 0u);
    ASSERT_FALSE(notices.shown().isEmpty());
    // Earlier notices may already be in the shared list, so the test looks at the last entry and
    // clicks index size minus one.
    EXPECT_EQ(notices.shown().last().title, QStringLiteral("Price alert"));
    notices.simulateClick(int(notices.shown().size()) - 1);
    EXPECT_EQ(clicked, payload);
    clicked.clear();
    // The index is one past the end; clicked was emptied first, so a stray call would show.
    notices.simulateClick(int(notices.shown().size()));  // no such notice: nothing happens
    EXPECT_TRUE(clicked.isEmpty());
    notices.clickBlock = nullptr;
}
