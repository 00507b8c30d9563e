// Tab titles beside their marks in the composed main window against the broker, at the window's
// least size and at a roomy one, in every language the client ships: the task centre's tab titles
// beside their red points, and the widened left bar's titles under their icons. Each title is drawn
// whole, on its one line, inside its own tab, and touches no mark of its tab.
#include "MainWindowFixture.h"

#include "PeerLedger.h"
#include "PeerRewards.h"

#include "foundation/NSFont_LT.h"
#include "rewards/TaskMo.h"
#include "rewards/TaskView.h"
#include "shell/LeftItemView.h"
#include "shell/TopUserAdminView.h"
#include "support/PlacedTexts.h"
#include "support/TextFit.h"
#include "ui/LTPushButton.h"

#include <QEnterEvent>
#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace {

struct TabTitlesFitDrawn {
    QString text;
    QRectF box;  // in the root's coordinates
    int pixelSize = 0;
};

struct Painting {
    std::vector<TabTitlesFitDrawn> texts;
    std::vector<QRectF> pictures;
};

// Every text and picture `root` and its children draw, where each lands in `root`.
Painting painted(QWidget* root)
{
    PlacedTextDevice device(root->size());
    root->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    Painting out;
    for (const auto& t : device.engine.placed)
        if (!t.text.trimmed().isEmpty()) out.texts.push_back({t.text, t.box, t.font.pixelSize()});
    out.pictures = device.engine.pictures;
    return out;
}

QRectF tabTitlesFitRectIn(const QWidget* w, const QWidget* root) { return QRectF(QPointF(w->mapTo(root, QPoint())), QSizeF(w->size())); }

// The texts drawn with their middle inside `box`, and the one box they take together.
std::vector<TabTitlesFitDrawn> textsInside(const Painting& p, const QRectF& box, QRectF* span)
{
    std::vector<TabTitlesFitDrawn> out;
    *span = QRectF();
    for (const TabTitlesFitDrawn& t : p.texts) {
        if (!box.contains(t.box.center())) continue;
        out.push_back(t);
        *span = span->isNull() ? t.box : span->united(t.box);
    }
    return out;
}

// Empty when the texts inside `box` read `text` whole, on at most `maxLines` lines, inside the box;
// otherwise what is wrong.
QString wholeInside(const std::vector<TabTitlesFitDrawn>& inside, const QRectF& span, const QRectF& box, const QString& text, int maxLines)
{
    QStringList lines;
    QRectF line;
    for (const TabTitlesFitDrawn& t : inside) {
        // A run on another line stands wholly below the ones before it.
        if (lines.isEmpty() || t.box.top() >= line.bottom() - 0.5) {
            lines << QString();
            line = t.box;
        }
        lines.last() += t.text;
        line = line.united(t.box);
    }
    if (lines.size() > maxLines) return QStringLiteral("\"%1\" is drawn on %2 lines").arg(text).arg(lines.size());
    if (lines.join(u' ').simplified() != text.simplified()) return QStringLiteral("\"%1\" is drawn as \"%2\"").arg(text, lines.join(u'|'));
    if (!box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(span))
        return QStringLiteral("\"%1\" spans %2,%3 %4 x %5 in a box of %6,%7 %8 x %9")
            .arg(text)
            .arg(span.x()).arg(span.y()).arg(span.width()).arg(span.height())
            .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
    return QString();
}

class TabTitlesFit : public MainWindowPeerFixture {
protected:
    using Size = FitSize;
    static constexpr const auto& kSizes = kFitSizes;

    void openIn(const QString& language, QSize size)
    {
        tradeAsKnownUser();
        WQLanguage::setLanguage(language);
        ASSERT_NO_FATAL_FAILURE(make(size));
        post(NFCK_MeLanguageChange);
        settle();
    }
    void TearDown() override
    {
        MainWindowPeerFixture::TearDown();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
    }
    static QString shotName(const char* what, const QString& language, const Size& s)
    {
        return QStringLiteral("tab-titles-%1-%2-%3").arg(QLatin1String(what), language, QLatin1String(s.name));
    }
};

// The same at each of the window sizes, one size a case.
class TabTitlesFitAt : public TabTitlesFit, public ::testing::WithParamInterface<FitSize> {};

// The task centre opened from the top bar, with the broker's tabs (the new-user tab red for a task
// done but not claimed, the daily tab red by its own flag) and again with every tab red: each tab's
// title stands whole, in a font stepped down no further than three quarters of its size, left of its
// red point, which stays inside its tab.
TEST_P(TabTitlesFitAt, TheTaskCentreTabsDrawTheirTitlesWholeClearOfTheirRedPoints)
{
    const QFont tabFont = NSFont_LT::lt_autoFont(16);
    const int leastPixels = (tabFont.pixelSize() * 3 + 3) / 4;
    struct Reds {
        const char* name;
        bool everyTab;
    };
    constexpr Reds kReds[] = {{"broker", false}, {"all-red", true}};
    const Size& s = GetParam();
    for (const QString& language : TextFit::languages()) {
        ASSERT_NO_FATAL_FAILURE(openIn(language, s.size));
        // A task done and not claimed gives the new-user tab its red point.
        peer.ledger().books(QStringLiteral("10086")).profileComplete = true;
        for (const Reds& reds : kReds) {
            SCOPED_TRACE(language.toStdString() + ' ' + s.name + ' ' + reds.name);
            QJsonArray tabs = PeerRewards::defaultTabs(language);
            if (reds.everyTab) {
                for (qsizetype i = 0; i < tabs.size(); ++i) {
                    QJsonObject tab = tabs.at(i).toObject();
                    tab.insert(QStringLiteral("isRed"), true);
                    tabs.replace(i, tab);
                }
            }
            peer.rewards().tabs = tabs;
            vc->adminView->showView_Task();
            TaskView* centre = vc->adminView->taskView();
            ASSERT_NE(centre, nullptr);
            auto redShown = [&](int i) {
                QWidget* red = centre->redpointWithTaskType(QString::number(i));
                return red && red->isVisibleTo(centre);
            };
            ASSERT_TRUE(TestSupport::waitUntil([&] {
                if (centre->isReq || !centre->tabButton(4) || !centre->taskAllData.contains(QStringLiteral("0")) || !redShown(0)) return false;
                for (int i = 1; i < 5; ++i)
                    if (reds.everyTab && !redShown(i)) return false;
                return true;
            }, 15000)) << unfinishedReplies();
            settle();
            screenshot(shotName(reds.name, language, s));

            QWidget* bar = centre->segmentView();
            const Painting p = painted(bar);
            double lastRight = 0;
            for (int i = 0; i < 5; ++i) {
                LTPushButton* tab = centre->tabButton(i);
                ASSERT_NE(tab, nullptr);
                const QString name = centre->segmentArr.at(i)->tabName;
                const QRectF box = tabTitlesFitRectIn(tab, bar);
                EXPECT_GE(box.left(), lastRight - 0.5) << "tab " << i << " overlaps the one before";
                EXPECT_LE(box.right(), bar->width() + 0.5) << "tab " << i << " leaves the bar";
                lastRight = box.right();
                QRectF span;
                const std::vector<TabTitlesFitDrawn> title = textsInside(p, box, &span);
                const QString problem = wholeInside(title, span, box, name, 1);
                EXPECT_TRUE(problem.isEmpty()) << "tab " << i << ": " << problem.toStdString();
                for (const TabTitlesFitDrawn& t : title) EXPECT_GE(t.pixelSize, leastPixels) << '"' << name.toStdString() << "\" in a font too small";
                std::vector<QRectF> points;
                for (const QRectF& pic : p.pictures)
                    if (box.contains(pic.center())) points.push_back(pic);
                ASSERT_EQ(points.size(), redShown(i) ? 1u : 0u) << "tab " << i;
                if (points.empty()) continue;
                EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(points[0])) << "tab " << i << ": its red point leaves the tab";
                EXPECT_GE(points[0].left(), span.right() + 1) << "tab " << i << ": \"" << name.toStdString() << "\" ends at " << span.right()
                                                              << ", its red point starts at " << points[0].left();
            }
            centre->hide();
        }
    }
}

// The left bar widened under the pointer, with the broker's two activity tabs: each tab's title is
// drawn whole, on at most two lines, inside its tab, under its icon, which it does not touch.
TEST_P(TabTitlesFitAt, TheWidenedLeftBarDrawsItsTitlesWholeClearOfTheirIcons)
{
    const Size& s = GetParam();
    for (const QString& language : TextFit::languages()) {
        SCOPED_TRACE(language.toStdString() + ' ' + s.name);
        ASSERT_NO_FATAL_FAILURE(openIn(language, s.size));
        MainLeftBar* bar = vc->leftBar;
        ASSERT_TRUE(TestSupport::waitUntil([&] { return bar->activityTabs().size() == 2 && bar->activityItem(1); }, 15000)) << unfinishedReplies();
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(bar, &enter);
        QCoreApplication::processEvents();
        ASSERT_EQ(bar->width(), 60);
        screenshot(shotName("left-bar", language, s));

        std::vector<LeftItemView*> items;
        for (int i = 0; i < 8; ++i) items.push_back(bar->item(i));
        for (int i = 0; i < 2; ++i) items.push_back(bar->activityItem(i));
        const Painting p = painted(bar);
        for (LeftItemView* item : items) {
            if (!item->isVisibleTo(bar)) continue;
            const QRectF box = tabTitlesFitRectIn(item, bar);
            // The tab's dot may carry a "$" of its own, over the icon's corner.
            Painting own = p;
            if (item->redPointShown() && !item->redPointText().isEmpty())
                std::erase_if(own.texts, [&](const TabTitlesFitDrawn& t) { return t.text == item->redPointText(); });
            QRectF span;
            const std::vector<TabTitlesFitDrawn> title = textsInside(own, box, &span);
            const QString problem = wholeInside(title, span, box, item->title(), 2);
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
            // The icon; the lit look's fill over the whole tab comes as a picture too.
            std::vector<QRectF> icons;
            for (const QRectF& pic : p.pictures)
                if (box.contains(pic.center()) && pic.width() < box.width()) icons.push_back(pic);
            ASSERT_EQ(icons.size(), 1u) << '"' << item->title().toStdString() << '"';
            EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(icons[0])) << '"' << item->title().toStdString() << "\": its icon leaves the tab";
            EXPECT_GE(span.top(), icons[0].bottom() + 1) << '"' << item->title().toStdString() << "\" starts at " << span.top()
                                                         << ", its icon ends at " << icons[0].bottom();
        }
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(bar, &leave);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TabTitlesFitAt, ::testing::ValuesIn(kFitSizes), [](const auto& info) { return std::string(info.param.name); });

} // namespace
