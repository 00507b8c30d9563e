/*
 * Runs the task card: a bar of tabs, a deadline line, a table of tasks and a full-size button
 * behind them that closes the card. Stored tabs and lists are drawn first and replaced as replies
 * come in. reqTaskTitle fetches the tabs, reloadSegmentView builds their buttons and
 * segmentBtnClick selects one, which leads to reqTaskList and, from its reply, to the table, the
 * red points and the coach mark. segmentArr, taskTypeArr and the button tags share one index.
 * Replies check the session they were asked in, and one list request is out at a time.
 */
#include "rewards/TaskView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/LotteryListMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "newbie/MaskGuide.h"
#include "newbie/TaskMaskView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "rewards/DPNAlertView.h"
#include "rewards/ReceiveDreamNumAlert.h"
#include "rewards/TaskMo.h"
#include "rewards/TaskViewCell.h"
#include "shell/WindowCenter.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseIV.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <QScrollBar>

#include <cmath>
#include <numeric>
#include <vector>

using namespace NSView_SaveImg;

namespace {

// Tab i carries tag 100 + i, from which segmentBtnClick gets its index back. The red point and
// separator tags are the same in each button, so they are looked up inside one button, not in the
// bar.
constexpr double kCardW = 360, kCardH = 480;
constexpr long long kTabTag = 100, kRedTag = 200, kSepTag = 222;

void track(const char* id) { TrackManager::track(QLatin1String(id)); }

QWidget* mainContent()
{
    LTPublicData& hub = LTPublicData::sharedData();
    if (hub.rootView) return hub.rootView;
    return hub.keyWindow ? LTPublicData::contentViewOf(hub.keyWindow) : nullptr;
}

// A reply belongs to the session it was asked in; one from before a login or logout is dropped.
struct Session {
    // Read when the object is made, so it has to be made before the request goes out and copied
    // into the reply's lambda. Made inside the lambda, it would compare the session with itself.
    quint64 generation = LTUser::sessionGeneration();
    QString userId = LTUser::userId();
    bool current() const { return generation == LTUser::sessionGeneration() && userId == LTUser::userId(); }
};

} // namespace

QString TaskView::segmentKey()
{
    // Tabs are stored for each language and user, lists under dataKey for each user alone.
    // Changing the _v132 ending would leave what is stored under the old key unread.
    return QStringLiteral("taskSegmentKey_%1_%2_v132").arg(WQLanguage::curLanguage(), LTUser::userId());
}

QString TaskView::dataKey() { return QStringLiteral("taskDataKey_%1_v132").arg(LTUser::userId()); }

QString TaskView::maskTimeText(double expireDateMs)
{
    return NSDate_LT::timeInterval(expireDateMs / 1000, QStringLiteral("dd-MM HH:mm"));
}

TaskView::TaskView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    // initDatas comes first so that the stored tabs are there to draw; changeThemeColor and
    // reloadSegmentView use the widgets that createSubViews makes.
    initDatas();
    createSubViews();
    changeThemeColor();
    reloadSegmentView();
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Logout, [this](const Notification&) { logoutAction(); });
    // The coach marks of the page keep off the open card; its own guide stays on it.
    TaskMaskView::keepClearOf(this, [this] { return QRegion(m_contentView->geometry()); });
}

TaskView::~TaskView() = default;

TaskView* TaskView::createView(QWidget* content)
{
    if (!content) content = mainContent();
    auto* view = new TaskView(content ? QRectF(content->rect()) : QRectF(), content);
    return view;
}

void TaskView::initDatas()
{
    // The base hide is called by name, because TaskView::hide also reports and shuts the coach
    // mark.
    QWidget::hide();
    segmentArr = TaskTabMo::objsWithList(NSUserDefaults_LT::lt_objFoKey(segmentKey()));
    if (LTUser::hasLogin()) {
        const QVariantMap stored = NSUserDefaults_LT::lt_objFoKey(dataKey()).toMap();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) taskAllData.insert(it.key(), TaskMo::objWithDict(it.value()));
    }
}

void TaskView::createSubViews()
{
    QPointer<TaskView> self(this);
    // Made before the card, so it lies under it: clicks beside the card land here and close the
    // view.
    m_bgBtn = new LTPushButton(this);
    m_bgBtn->setImagePosition(LTPushButton::NoImage);
    m_bgBtn->setGeometry(rect());
    m_bgBtn->setAction([self](QWidget*) { if (self) self->hide(); });
    m_contentView = new LTBaseView(QRectF(0, 0, kCardW, kCardH), this);
    m_headView = new LTBaseView(QRectF(0, 0, kCardW, 24), m_contentView);
    m_titleLab = wq_labF(QRectF(0, 0, kCardW, 24), NSFont_LT::lt_autoFont(16), DayNightThemeManager::sharedData().Dark_Title(),
                         kTextAlignCenter);
    m_titleLab->minH = 24;
    m_titleLab->setParent(m_headView);
    m_titleLab->setText(lsk("LSK_11_1"));
    // The parts stack up to the card's height: tabs from 30 to 54, the deadline line to 78, then
    // the table with 480 - 78 - 12 = 390.
    m_segmentView = new LTBaseView(QRectF(12, 24 + 6, kCardW - 24, 24), m_contentView);
    m_timeLab = wq_labF(QRectF(12, lt_yh(m_segmentView), kCardW - 24, 24), NSFont_LT::lt_autoFont(14),
                        DayNightThemeManager::sharedData().Medium_Title(), kTextAlignCenter);
    m_timeLab->minH = 24;
    m_timeLab->setParent(m_contentView);
    m_table = new LTTableView(m_contentView);
    m_table->setHeaderView(nullptr);
    setFrame(m_table, QRectF(0, lt_yh(m_timeLab), kCardW, kCardH - lt_yh(m_timeLab) - 12));
    m_table->numberOfRows = [this] { return std::max<int>(1, int(list.size())); };
    m_table->heightOfRow = [this](int row) {
        if (list.isEmpty()) return double(m_table->viewport()->height());
        return TaskViewCell::cellH(list.value(row));
    };
    m_table->viewForRow = [this, self](LTTableView* t, int row) -> LTBaseTableRow* {
        const bool day = DayNightThemeManager::sharedData().isDay();
        if (list.isEmpty()) {
            auto* empty = qobject_cast<EmptyCell*>(t->makeViewWithIdentifier(QStringLiteral("EmptyCell")));
            if (!empty) empty = new EmptyCell(QRectF(0, 0, t->viewport()->width(), 402));
            empty->setIcon(day ? QStringLiteral("task_empty") : QStringLiteral("b_task_empty"));
            return empty;
        }
        auto* cell = qobject_cast<TaskViewCell*>(t->makeViewWithIdentifier(QStringLiteral("TaskViewCell")));
        if (!cell) {
            cell = new TaskViewCell(QRectF(0, 0, t->viewport()->width(), 72));
            // Set once, when the cell is made: a recycled cell keeps its handlers and gets just
            // its row and task anew. The weak pointer keeps a late click from reaching a deleted
            // view.
            cell->completeTaskAction = [self](const std::shared_ptr<TaskMo>& task) { if (self) self->reqCompleteTask(task); };
            cell->goTask = [self] { if (self) self->hide(); };
        }
        cell->setRow(row);
        cell->bindData(list.value(row));
        return cell;
    };
    reqTaskTitle();
}

void TaskView::resizeEvent(QResizeEvent*) { m_bgBtn->setGeometry(rect()); }

void TaskView::configViewPoint(const QPointF& point)
{
    // The point is where the card's right edge goes, with the top 12 below it: (1000, 60) puts the
    // card at (640, 72).
    setFrame(m_contentView, QRectF(point.x() - kCardW, point.y() + 12, kCardW, kCardH));
}

void TaskView::configFrame(const QRectF& rect)
{
    setFrame(this, rect);
    // Qt holds back the resize event of a hidden widget until it is shown, so the button is sized
    // here as well.
    m_bgBtn->setGeometry(this->rect());
}

void TaskView::show()
{
    changeThemeColor();
    loadData();
    QWidget* content = parentWidget() ? parentWidget() : mainContent();
    // Runs just for a view made without a parent. setParent hides the widget, which is why it
    // comes before QWidget::show.
    if (content && parentWidget() != content) setParent(content);
    if (content) configFrame(content->rect());
    QWidget::show();
    raise();
    changeLanguage();
}

void TaskView::hide()
{
    if (mask) {
        track("9_7_4");
        mask->shut();
    }
    QWidget::hide();
}

// ---- tabs

std::shared_ptr<TaskTabMo> TaskView::currentTab() const
{
    // The index can be -1, when reloadSegmentView was asked for a type that no tab has, so callers
    // must allow for null.
    return curSegmentIdx >= 0 && curSegmentIdx < segmentArr.size() ? segmentArr.at(curSegmentIdx) : nullptr;
}

LTPushButton* TaskView::tabButton(int i) const
{
    return qobject_cast<LTPushButton*>(viewWithTag(m_segmentView, kTabTag + i));
}

void TaskView::reqTaskTitle()
{
    showLoadingView(m_contentView);
    QPointer<TaskView> self(this);
    const Session session;
    RequestCenter::reqTaskTitle([self, session](const LTResponse& r) {
        if (!self) return;
        // The spinner goes before the checks, or a failed or outdated reply would leave it
        // turning.
        hideLoadingView(self->m_contentView);
        if (!session.current() || !r.success()) return;
        const QVariantList raw = r.resArr();
        const auto tabs = TaskTabMo::objsWithList(raw);
        // With fewer tabs than before the bar is emptied and built anew; otherwise
        // reloadSegmentView reuses the buttons by tag. Just direct children are listed, because
        // deleting a button also deletes its separator and red point, and a list with those in it
        // would hold dangling pointers.
        if (self->segmentArr.size() > tabs.size())
            for (QWidget* child : self->m_segmentView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
        self->m_selectedTab = nullptr;
        self->segmentArr = tabs;
        if (LTUser::hasLogin()) NSUserDefaults_LT::lt_setObj(raw, segmentKey());
        self->reloadSegmentView();
    });
    m_table->reloadData();
}

void TaskView::reloadSegmentView()
{
    const auto& t = DayNightThemeManager::sharedData();
    const bool day = t.isDay();
    const double tabH = lt_h(m_segmentView);
    // Rebuilt in the order of segmentArr, so a position found here is also the index of the tab
    // and its button.
    taskTypeArr.clear();
    QPointer<TaskView> self(this);
    bool hasZero = false;
    for (int i = 0; i < segmentArr.size(); ++i) {
        const auto& tab = segmentArr.at(i);
        LTPushButton* b = tabButton(i);
        if (!b) {
            b = new LTPushButton(m_segmentView);
            b->setImagePosition(LTPushButton::NoImage);
            b->setFont(NSFont_LT::lt_autoFont(16));
            b->setAlignment(kTextAlignCenter);
            setTag(b, kTabTag + i);
            b->setAction([self](QWidget* sender) { if (self) self->segmentBtnClick(qobject_cast<LTPushButton*>(sender)); });
            if (i > 0) {
                QWidget* sep = lineF(QRectF(0, 0, 1, tabH));
                sep->setParent(b);
                setTag(sep, kSepTag);
            }
            b->show();
        }
        if (QWidget* sep = viewWithTag(b, kSepTag)) {
            setFrame(sep, QRectF(0, 0, 1, tabH));
            setLt_bgColor(sep, day ? t.Segment_Board() : t.Light_Alert());
        }
        const bool selected = i == curSegmentIdx;
        NSButton_LTInit::lt_setTitleColor(b, day || selected ? t.Dark_Title() : QColor(0x98, 0x9E, 0xA7));
        setLt_bgColor(b, selected ? (day ? t.White_MainBG() : t.Light_Alert()) : t.Segment_BG());
        taskTypeArr.append(tab->tabValue);
        auto* red = qobject_cast<LTBaseIV*>(viewWithTag(b, kRedTag));
        if (!red) {
            red = new LTBaseIV(b);
            red->setImage(Resources::image(QStringLiteral("top_task_redpoint"), 2));
            setTag(red, kRedTag);
            red->hide();
        }
        red->setVisible(tab->isRed);
        if (tab->tabValue.isEmpty() || tab->tabValue.trimmed().toLongLong() == 0) hasZero = true;
    }
    // After the loop, since the widths depend on which red points show.
    layoutTabs();
    if (!taskType.isEmpty()) {
        // A type waiting in taskType is used once. With types 0, 1 and 4, asking for 4 selects
        // index 2; an unknown type gives -1 and selects nothing.
        curSegmentIdx = int(taskTypeArr.indexOf(taskType));
        taskType.clear();
    } else {
        reqTaskList();
    }
    // The click asks for the list too. When reqTaskList has just run for the same tab, isReq is
    // set and the second call returns.
    if (LTPushButton* b = tabButton(curSegmentIdx)) segmentBtnClick(b);
    track(hasZero ? "9_7_1" : "9_7_2");
}

void TaskView::segmentBtnClick(LTPushButton* button)
{
    if (button) {
        const auto& t = DayNightThemeManager::sharedData();
        if (m_selectedTab && m_selectedTab != button) setLt_bgColor(m_selectedTab, t.Segment_BG());
        for (int i = 0; LTPushButton* b = tabButton(i); ++i)
            if (b != button) setLt_bgColor(b, t.Segment_BG());
        setLt_bgColor(button, t.isDay() ? t.White_MainBG() : t.Light_Alert());
        m_selectedTab = button;
        curSegmentIdx = int(tag(button) - kTabTag);
        if (const auto tab = currentTab()) {
            // Another tab's list opens at its top, not where the last tab's list was scrolled to.
            if (tab->tabValue != m_scrolledTab) {
                m_table->verticalScrollBar()->setValue(0);
                m_scrolledTab = tab->tabValue;
            }
            static const char* const kTabEvents[] = {"16_1_1", "16_1_2", "16_1_3", "16_1_4", "16_1_5"};
            bool ok = false;
            const int v = tab->tabValue.toInt(&ok);
            if (ok && v >= 0 && v <= 4) track(kTabEvents[v]);
            if (const auto cached = taskAllData.value(tab->tabValue)) {
                list = cached->infoList;
                m_table->reloadData();
            }
            configTaskTime(tab);
        }
    }
    reqTaskList();
}

void TaskView::configTaskTime(const std::shared_ptr<TaskTabMo>& tab)
{
    if (tab->isMainTask()) {
        m_timeLab->setText(lsk("LSK_11_35"));
        // Here rechargeStatus hides the line, so the other branch has to show it again, even with
        // an empty text.
        m_timeLab->setVisible(!tab->rechargeStatus);
    } else {
        m_timeLab->setText(tab->timeFtm());
        m_timeLab->show();
    }
    setFrame(m_timeLab, QRectF(12, lt_yh(m_segmentView), kCardW - 24, 24));
}

// ---- lists

void TaskView::reqTaskList()
{
    const auto tab = currentTab();
    if (!tab) return;
    // One list request is out at a time. With tab 0 being fetched, choosing 1 and then 3 sets the
    // flag; when the reply is in, the current tab, 3, is asked for and 1 is skipped.
    if (isReq) {
        // A tab chosen while a list is on its way is asked for as soon as that reply is in.
        if (tab->tabValue != m_reqTabValue) m_listPending = true;
        return;
    }
    isReq = true;
    m_listPending = false;
    m_reqTabValue = tab->tabValue;
    showLoadingView(m_contentView);
    QPointer<TaskView> self(this);
    const Session session;
    const QString value = tab->tabValue;
    RequestCenter::reqTaskListWithtaskType(value, [self, session, value](const LTResponse& r) {
        if (!self) return;
        // Cleared before the session check; a dropped reply would otherwise block the requests
        // that follow.
        self->isReq = false;
        hideLoadingView(self->m_contentView);
        if (!session.current()) return;
        if (r.success()) {
            const QVariantMap dict = r.resDict();
            const auto root = TaskMo::objWithDict(dict);
            // Filed under the value that was asked for, since the user may have moved to another
            // tab. It must precede showTaskMask, which reads the entry for 0.
            self->taskAllData.insert(value, root);
            self->storeListReply(value, dict);
            if (root->type == 0) self->showTaskMask();
            const auto now = self->currentTab();
            // The rows change only if the tab asked for is still the chosen one and the reply fits
            // it; the cache and the red points are updated either way.
            if (now && now->tabValue == value && self->taskMoTypeCheck(root)) self->list = root->infoList;
            self->configRedPoint(root);
        } else {
            WindowCenter::errorReqWindow(r, QString());
        }
        self->m_table->reloadData();
        if (self->m_listPending) self->reqTaskList();
    });
}

void TaskView::storeListReply(const QString& tabValue, const QVariantMap& reply)
{
    if (!LTUser::hasLogin()) return;
    // The lists share one stored map, so it is read, changed and written back whole; writing this
    // reply alone would lose the other tabs.
    QVariantMap stored = NSUserDefaults_LT::lt_objFoKey(dataKey()).toMap();
    stored.insert(tabValue, reply);
    NSUserDefaults_LT::lt_setObj(stored, dataKey());
}

bool TaskView::taskMoTypeCheck(const std::shared_ptr<TaskMo>& root) const
{
    const auto tab = currentTab();
    if (!tab) return true;
    const qint64 value = tab->tabValue.trimmed().toLongLong();
    // A reply fits by its own taskType or else by the type of its first row: tab 4 takes a root
    // with taskType 4, or one whose first row has type 4. An empty list can fit by taskType alone.
    if (root->taskType == value) return true;
    return !root->infoList.isEmpty() && root->infoList.first() && root->infoList.first()->type == value;
}

void TaskView::configRedPoint(const std::shared_ptr<TaskMo>& root)
{
    if (root->infoList.isEmpty()) return;
    // The first row with a reward to claim turns on the point of its type and ends the search.
    // When no row has one, the last row's type has its point turned off.
    for (const auto& row : root->infoList) {
        if (row && row->taskStatus == 0) {
            showRedPointWithTaskType(QString::number(row->type), true);
            return;
        }
    }
    if (const auto& last = root->infoList.last()) showRedPointWithTaskType(QString::number(last->type), false);
}

QWidget* TaskView::redpointWithTaskType(const QString& type) const
{
    const qsizetype i = taskTypeArr.indexOf(type);
    LTPushButton* b = i < 0 ? nullptr : tabButton(int(i));
    return b ? viewWithTag(b, kRedTag) : nullptr;
}

void TaskView::showRedPointWithTaskType(const QString& type, bool isShow)
{
    const qsizetype i = taskTypeArr.indexOf(type);
    QWidget* point = i >= 0 && i < segmentArr.size() ? redpointWithTaskType(type) : nullptr;
    if (!point) return;
    point->setVisible(isShow);
    // A red point takes 12 of a tab's width, so the bar is laid out again.
    layoutTabs();
}

// The tabs share the bar evenly while every title fits its share whole (beside its red point while
// that shows). Otherwise a tab with a longer title takes the room it needs from the others, and where
// the bar has too little room for that the titles step their font down together, to three quarters
// of its size at most; only a title too wide even then is cut, with an ellipsis and a tooltip.
void TaskView::layoutTabs()
{
    std::vector<LTPushButton*> tabs;
    std::vector<QWidget*> points;
    for (int i = 0; i < segmentArr.size(); ++i) {
        LTPushButton* b = tabButton(i);
        QWidget* point = b ? viewWithTag(b, kRedTag) : nullptr;
        if (!point || !segmentArr.at(i)) return;
        tabs.push_back(b);
        points.push_back(point);
    }
    const size_t n = tabs.size();
    if (n == 0) return;
    const double barW = lt_w(m_segmentView), barH = lt_h(m_segmentView);
    // A title keeps kTitlePad clear on either side; a red point needs its gap and side beside it.
    constexpr double kTitlePad = 4, kPointGap = 3, kPointSide = 9, kPointEdge = 2;
    // A title 50.2 wide needs 51 + 8 = 59, or 71 with its red point.
    const auto needs = [&](const QFont& font) {
        const QFontMetricsF fm(font);
        std::vector<double> out;
        for (size_t i = 0; i < n; ++i)
            out.push_back(std::ceil(fm.horizontalAdvance(segmentArr.at(qsizetype(i))->tabName)) + 2 * kTitlePad
                          + (points[i]->isHidden() ? 0 : kPointGap + kPointSide));
        return out;
    };
    const auto total = [](const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); };
    const QFont base = NSFont_LT::lt_autoFont(16);
    QFont font = base;
    std::vector<double> need = needs(font);
    // For a base of 16 pixels the sizes 15 down to 12 are tried, (16 * 3 + 3) / 4 being 12; the
    // first that fits ends the loop.
    for (int px = base.pixelSize() - 1; total(need) > barW && px >= (base.pixelSize() * 3 + 3) / 4; --px) {
        font.setPixelSize(px);
        need = needs(font);
    }
    // Each tab's width: the even share, raised to a tab's need (the others share what is left), or,
    // where the needs pass the bar, each need capped at one level so that the tabs fill the bar.
    const bool fits = total(need) <= barW;
    // Each pass sets aside the tabs on the far side of the level and shares the rest of the bar
    // among the others, until the number set aside stays the same. With a bar of 336, needs of
    // 150, 60, 60 and 40 fit: the level goes from 84 to 62, giving 150 and three times 62. Needs
    // of 200, 150 and 60 don't: the level goes from 112 to 138, giving 138, 138 and 60.
    double level = barW / double(n);
    for (size_t fixedN = 0;;) {
        double fixedW = 0;
        size_t nowFixed = 0;
        for (const double w : need)
            if (fits ? w > level : w < level) {
                fixedW += w;
                ++nowFixed;
            }
        // Stopping at n keeps the divisor n - fixedN above zero.
        if (nowFixed == fixedN || nowFixed == n) break;
        fixedN = nowFixed;
        level = (barW - fixedW) / double(n - fixedN);
    }
    std::vector<double> width;
    for (const double w : need) width.push_back(fits ? std::max(w, level) : std::min(w, level));
    const QFontMetricsF fm(font);
    double x = 0;
    for (size_t i = 0; i < n; ++i) {
        LTPushButton* b = tabs[i];
        // isHidden tells the point's own state; isVisible would be false for each point while the
        // card is hidden.
        const bool red = !points[i]->isHidden();
        // Whole points, so that the tabs tile the bar.
        const double left = std::round(x), right = i + 1 == n ? barW : std::round(x + width[i]);
        // x adds up the unrounded widths, so rounding errors don't pile up. Five tabs of 67.2 in
        // 336 get edges at 67, 134, 202, 269 and 336.
        x += width[i];
        setFrame(b, QRectF(left, 0, right - left, barH));
        const double tabW = b->width();
        const QString& name = segmentArr.at(qsizetype(i))->tabName;
        const double room = tabW - 2 * kTitlePad - (red ? kPointGap + kPointSide : 0);
        const QString title = fm.horizontalAdvance(name) <= room ? name : fm.elidedText(name, Qt::ElideRight, room);
        b->setFont(font);
        b->setTitle(title);
        b->setToolTip(title == name ? QString() : name);
        const double titleW = fm.horizontalAdvance(title);
        // The title stays centred while its point fits beside it; otherwise it moves left just as far
        // as the point needs.
        const int shift = red ? int(std::ceil(std::max(0.0, titleW + 2 * (kPointGap + kPointSide + kPointEdge) - tabW))) : 0;
        // The margin narrows the area the title is centred in. For a tab of 84 and a title of 60
        // the shift is 60 + 28 - 84 = 4, the title ends at 70 and the point runs from 73 to 82, 2
        // short of the edge.
        b->setContentsMargins(0, 0, shift, 0);
        const double titleRight = (tabW - shift + titleW) / 2;
        setFrame(points[i], QRectF(std::min(tabW - kPointSide - kPointEdge, titleRight + kPointGap), 5, kPointSide, kPointSide));
    }
}

// ---- claims

void TaskView::reqCompleteTask(const std::shared_ptr<TaskMo>& task)
{
    // One claim per row at a time; its result shows once.
    if (!task || m_claiming.contains(task->ID)) return;
    // Kept by ID and not by object, because a list reply during the claim puts new TaskMo objects
    // in the rows.
    m_claiming.insert(task->ID);
    showLoadingView(m_contentView);
    QPointer<TaskView> self(this);
    const Session session;
    RequestCenter::reqTaskRewardWithTaskId(task->ID, task->receiveType, [self, session, task](const LTResponse& r) {
        if (!self) return;
        // Freed before the checks, so that a failed claim can be tried again.
        self->m_claiming.remove(task->ID);
        hideLoadingView(self->m_contentView);
        if (!session.current()) return;
        if (!r.success()) {
            WindowCenter::errorReqWindow(r, QString());
            return;
        }
        task->taskStatus = 2;
        self->m_table->reloadData();
        qInfo().noquote() << QStringLiteral("dream datas = %1").arg(QString::fromUtf8(QJsonDocument::fromVariant(r.resDict()).toJson(QJsonDocument::Compact)));
        self->lmo = LotteryListMO::objWithDict(r.resDict());
        self->configLotteryListMO(task->rewardValue);
        self->reqTaskList();
        LTPublicData::sharedData().reqTaskUnReceiveCredit();
    });
}

void TaskView::configLotteryListMO(const QString& reward)
{
    if (!lmo) return;
    switch (lmo->type) {
    case 0: lt_showTips(m_contentView, WQLanguage::localizedStr(QStringLiteral("LSK_11_13"), {reward})); break;
    case 1: {
        const QString tag = QStringLiteral("tag_task_ay");
        track("16_7_5");
        // The answers capture nothing of this view, so they work even after it is gone.
        DPNAlertView::alertTitle(
            QString(), lsk("LSK_11_18"), lsk("LSK_11_19"),
            [] {
                track("16_7_6");
                WindowCenter::showCompleteWeb(5, QStringLiteral("task_ay"));
                track("16_7_8");
            },
            [] { track("16_7_7"); }, tag);
        LTPublicData::sharedData().AYPreWin_StringTag = tag;
        break;
    }
    case 2: ReceiveDreamNumAlert::showWindow(lmo, [] {}, [] {}); break;
    case 3:
        track("16_7_12");
        DPNAlertView::alertTitle(
            QString(), WQLanguage::localizedStr(QStringLiteral("LSK_11_28"), {lmo->limitAmount}), lsk("LSK_11_29"),
            [] {
                track("16_7_14");
                WindowCenter::showRechargeWindow(QStringLiteral("task_more500_deposit"));
            },
            [] { track("16_7_13"); });
        break;
    default: break;
    }
}

// ---- coach mark

void TaskView::makeMaskIfDue()
{
    if (mask) return;
    const auto zero = taskAllData.value(QStringLiteral("0"));
    LTPushButton* first = tabButton(0);
    // The text needs the amount and deadline of the list filed under 0, and the mark needs the
    // first tab to point at; until these are there, no mark is made.
    if (!zero || zero->creditAmount.isEmpty() || !first) return;
    mask_amount = zero->creditAmount;
    mask_time = maskTimeText(zero->expireDate);
    mask = TaskMaskView::showAMV_arrowU(WQLanguage::localizedStr(QStringLiteral("LSK_11_14"), {mask_time, mask_amount}),
                                        lsk("LSK_5_46"), 0, 0, first, this);
    if (!mask) return;
    mask->typ = 12;
    mask->isTaskMask = false;
}

void TaskView::showTaskMask()
{
    if (!MaskGuide::notShow(12)) return;
    makeMaskIfDue();
    track("9_7_3");
    if (mask) mask->show();
}

void TaskView::logoutAction()
{
    mask_time.clear();
    mask_amount.clear();
    curSegmentIdx = 0;
    if (mask) {
        mask->hide();
        // Deleted from the event loop, so a handler of the mark that is still running can finish.
        mask->deleteLater();
        mask = nullptr;
    }
    taskAllData.clear();
    list.clear();
    // Claims still out would otherwise block the same IDs in the next session. isReq is left
    // alone, as the reply on its way clears it.
    m_claiming.clear();
    m_listPending = false;
    m_table->reloadData();
    QWidget::hide();
}

// ---- hooks

void TaskView::changeLanguage()
{
    m_titleLab->setText(lsk("LSK_11_1"));
    // The deadline line is ours to word: it follows at once, the tabs and lists come with their replies.
    if (const auto tab = currentTab()) configTaskTime(tab);
    loadData();
    if (mask && !mask_time.isEmpty())
        mask->updateLabText(WQLanguage::localizedStr(QStringLiteral("LSK_11_14"), {mask_time, mask_amount}));
}

void TaskView::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    const bool day = t.isDay();
    setLt_bgColor(m_table, t.Lighter_Alert());
    setLt_bgColor(m_headView, t.Light_Alert());
    m_titleLab->setTextColor(t.Dark_Title());
    m_timeLab->setTextColor(t.Medium_Title());
    lt_layerRadius(m_contentView, 3, QColor(0xC9, 0xCC, 0xD0), day ? 1 : 0, t.Lighter_Alert());
    lt_defaultShadow(m_contentView, QColor(0, 0, 0, 64), 8);
    lt_layerRadius(m_segmentView, 3, t.Segment_Board(), day ? 1 : 0, day ? t.Segment_BG() : QColor(0x29, 0x2E, 0x39));
    // This also selects the current tab and asks for its list, so a change of theme leads to a
    // request.
    reloadSegmentView();
    m_table->reloadData();
}
