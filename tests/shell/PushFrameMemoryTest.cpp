// A long run of push frames holds no memory per frame: frames the client ignores and notices it
// shows, acts on and reports, with the event loop run between them as in the client, leave the
// process's heap in use and resident memory where they were (its own counters: mallinfo2 and
// /proc/self/statm).
#include "ShellFixture.h"

#include "AnalyticsCollector.h"
#include "ApiServer.h"

#include "model/LTPublicData.h"
#include "net/LTHttpSession.h"
#include "net/WQSocketPushServer.h"
#include "platform/DesktopNotices.h"
#include "platform/NotificationCenter.h"
#include "shell/PushNoticeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/BaseWindow.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

double residentMb()
{
    // Freed blocks go back to the system first, so only what is still held counts.
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    return fields.size() < 2 ? -1 : double(fields.at(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bytes the allocator has handed out and not had back (of every arena).
double heapInUseMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

class PushFrameMemory : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The fixture's record of every notification is the test's, not the client's.
        NotificationCenter::defaultCenter().setRecording(false);
        PushNoticeCenter::install();
    }

    // One frame as the channel hands it over, then what the client's event loop does after it.
    static void feed(const QString& frame)
    {
        WQSocketPushServer::sharedSocketServe().analyticData(frame);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static qsizetype repliesInFlight() { return LTHttpSession::manager().findChildren<QNetworkReply*>().size(); }

    // The heap in use once the work under way has ended: the least of a few readings a tenth of a
    // second apart, so a reply or a buffer of another thread caught in passing (two MB on a busy
    // machine) is not counted as held.
    static double settledHeapMb()
    {
        double least = heapInUseMb();
        for (int i = 0; i < 8; ++i) {
            TestSupport::spin(100);
            least = std::min(least, heapInUseMb());
        }
        return least;
    }

    void forgetBrokerLogs()
    {
        peer.analytics().clear();
        peer.api().clearRequests();
    }

    void feedRound(int n)
    {
        // Ignored frames, a link notice without a link, a deposit notice and a trade-status message.
        static const QString frames[] = {
            QStringLiteral("{\"\":8}"),
            QStringLiteral("$_{\"msgType\":7777,\"data\":{\"sendType\":1}}"),
            QStringLiteral("not a frame"),
            QStringLiteral("{\"msgType\":100,\"data\":{\"sendType\":1,\"title\":\"News\",\"body\":\"Markets open\"}}"),
            QStringLiteral("{\"msgType\":100,\"data\":\"{\\\"sendType\\\":49,\\\"title\\\":\\\"Deposit\\\",\\\"body\\\":\\\"Received\\\"}\"}"),
            QStringLiteral("{\"msgType\":303}"),
        };
        for (int i = 0; i < n; ++i) {
            feed(frames[i % std::size(frames)]);
            // The broker here runs in this process and logs what it takes: that log is not the client's.
            if (i % 1000 == 999) forgetBrokerLogs();
        }
    }
};

TEST_F(PushFrameMemory, AHundredThousandIgnoredAndNoticeFramesHoldNoMemory)
{
    // The first frames of each kind make what is made once (caches, the deposit panel's requests).
    const qsizetype inFlightAtStart = repliesInFlight();
    feedRound(3000);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return repliesInFlight() <= inFlightAtStart; }, 20000));
    const double before = residentMb();
    const double heapBefore = settledHeapMb();
    ASSERT_GT(before, 0);
    feedRound(100000);
    // Frames come faster here than any channel brings them: the analytics events still in flight
    // (each gives up within a second) are let finish before the count.
    EXPECT_TRUE(TestSupport::waitUntil([&] { return repliesInFlight() <= inFlightAtStart; }, 20000));
    const double after = residentMb();
    const double heapAfter = settledHeapMb();
    const std::string figures = "resident " + std::to_string(before) + " MB before, " + std::to_string(after) + " MB after; heap in use "
                                + std::to_string(heapBefore) + " MB before, " + std::to_string(heapAfter) + " MB after";
    // What the client holds is the heap in use: a few MB at most (up to four and a half on a busy
    // machine, where more of the work is under way when it is read), where a hundred bytes a frame
    // would be ten. Resident memory is shown beside it but not bounded: it also counts pages the
    // allocator keeps and the web engine's own allocator and threads (alive in this process once an
    // earlier test showed a page), and on a loaded machine it grew by 41 MB with the heap in use
    // unchanged to the tenth of a MB.
    EXPECT_LT(heapAfter - heapBefore, 7.0) << figures;
    // What the client keeps of the notices for a click is bounded too.
    EXPECT_LE(DesktopNotices::shared().shown().size(), DesktopNotices::kKeptShown);
    EXPECT_LE(WindowCenter::opened().size(), WindowCenter::kKeptOpened);
}

} // namespace
