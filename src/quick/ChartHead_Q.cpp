/*
 * Paints the chart header by hand and tests clicks against the same rectangles, so its buttons are
 * areas, not widgets; the price pair is a child view. configMenu() reads the offered intervals
 * from the shared hub and hands the saved one to configMenu(index), which stores it and tells the
 * chart. While the hub offers none, a timer leads to a new request, whose reply runs configMenu()
 * again. changeMO() sets the product and observes its quotes, which refresh the price pair.
 */
#include "quick/ChartHead_Q.h"
#include "foundation/Shorthands.h"

#include "chart/view/KLineMenuManager.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/ProductMO.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "platform/Resources.h"
#include "quick/AskBidView2_Q.h"
#include "quick/QPublicData.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <algorithm>

namespace {
const QString kIntervalKey = QStringLiteral("UDK_CTInterval_SelIdx_Q");
// By day CV_ZoomIn keeps its name; otherwise it becomes B_CV_ZoomIn.
QString themed(const char* name) { return (theme().isDay() ? QString() : QStringLiteral("B_")) + QString::fromLatin1(name); }

void drawImage(QPainter& p, const QRectF& r, const QString& name)
{
    const QImage image = Resources::image(name, 2.0);
    if (!image.isNull()) p.drawImage(r, image);
}

QString intervalEvent(const QString& key)
{
    if (key == u"sec1") return QStringLiteral("18_3_2");
    if (key == u"sec5") return QStringLiteral("18_3_3");
    if (key == u"min1") return QStringLiteral("18_3_4");
    if (key == u"min5") return QStringLiteral("18_3_5");
    return {};
}
} // namespace

ChartHead_Q::ChartHead_Q(QWidget* parent) : LTChartBaseView(parent)
{
    setMouseTracking(true);
    m_sellBuyView2 = new AskBidView2_Q(QRectF(0, m_nameRect.bottom() + 12, 500, btnH), this);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReSingleHoldNum_Q, [this](const Notification&) { changeHoldNum(); });
    nc.addObserver(this, NFCK_UpdateFullName_Q, [this](const Notification&) {
        if (!m_mo) return;
        // Only the displayed name changes, not m_mo. A code the hub does not know keeps the name
        // already shown.
        if (const auto product = QPublicData::sharedData().productFromCode(m_mo->contract)) m_fullName = product->fullName;
        update();
    });
    nc.addObserver(this, NFCK_AccountMenuShowing, [](const Notification&) { QToolTip::hideText(); });
    nc.addObserver(this, NFCK_Login, [this](const Notification&) {
        // Once intervals are present a login leaves the choice alone, so the chart is not told
        // again.
        if (m_list.isEmpty()) configMenu();
    });
    // Lays out m_sellBuyView2, so it must come after that view is created.
    configLabsFrame();
    configMenu();
}

void ChartHead_Q::configFrame(const QRectF& rect)
{
    setGeometry(rect.toRect());
    configLabsFrame();
}

void ChartHead_Q::configLabsFrame()
{
    m_nameRect.setWidth(NSString_LTABStr::lt_boundingW(m_name, nameLabH, NSFont_LT::lt_boldFontSize(15)) + 5);
    // The price pair is at most 500 wide and stops where the interval menu begins, so the child
    // view does not reach over the menu's area. In a very narrow header the width becomes 0, not
    // negative.
    m_sellBuyView2->setGeometry(QRectF(0, y2(), std::max(0.0, std::min(500.0, menuBtnRect().x())), btnH).toRect());
    update();
}

void ChartHead_Q::changeMO(const std::shared_ptr<ProductMO>& mo)
{
    if (!mo) return;
    m_mo = mo;
    m_name = mo->contract;
    m_fullName = mo->fullName;
    configHoldNum(QPublicData::sharedData().holdNums_Q.value(mo->contract, 0));
    // Measures m_name, so it has to follow the assignment above.
    configLabsFrame();
    m_sellBuyView2->setMo(mo);
    m_quotes.observe(this, mo->contract, [this](const auto& quote) { socketReceiveData(quote); });
}

// A count of 9 still shows as 9; from 10 on the badge says 9+.
QString ChartHead_Q::badgeTitle() const { return m_holdNum >= 10 ? QStringLiteral("9+") : QString::number(m_holdNum); }

void ChartHead_Q::configHoldNum(qint64 count)
{
    m_holdNum = count;
    update();
}

void ChartHead_Q::changeHoldNum()
{
    if (!m_mo) return;
    const qint64 count = QPublicData::sharedData().holdNums_Q.value(m_mo->contract, 0);
    // An unchanged count costs no repaint.
    if (count != m_holdNum) configHoldNum(count);
}

void ChartHead_Q::holdNumAction()
{
    TrackManager::track(QStringLiteral("18_3_1"));
    if (!m_mo) return;
    // The count goes into the product before the posts, which carry the same shared object, so
    // receivers read the current number. The first post also comes back through ChartBox_Q to
    // changeMO().
    m_mo->holdNum_fmt = m_holdNum;
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_ChangeProductMO_Q, QVariant::fromValue(m_mo));
    nc.post(NFCK_ChangeToHoldListCode_Q, QVariant::fromValue(m_mo));
}

void ChartHead_Q::configMenu()
{
    const QPublicData& hub = QPublicData::sharedData();
    // Only the intervals the server has bars for are offered.
    m_list.clear();
    // m_listIdx maps a menu row to an index in the hub's full table. If intervals 0, 2 and 5 are
    // offered, row 1 stands for index 2.
    m_listIdx = hub.offeredIntervals();
    for (int i : m_listIdx) m_list << hub.KLineTitles.value(i);
    if (m_list.isEmpty()) {
        // With nothing on offer the title is emptied, but the saved interval is left untouched and
        // is restored once the table arrives.
        m_intervalTitle.clear();
        scheduleRetry();
        update();
        return;
    }
    Scheduler::shared().cancel(m_retryId);
    // The offered set may have changed since the index was saved, so it passes through
    // validIntervalIndex() before use.
    configMenu(hub.validIntervalIndex(NSUserDefaults_LT::lt_objFoKey(kIntervalKey).toLongLong()));
}

void ChartHead_Q::scheduleRetry()
{
    // Calls made while a retry is pending, for instance by a theme change, do not add a second
    // one.
    if (retryPending()) return;
    m_retryId = Scheduler::shared().after(this, kRetrySeconds, [this] { askIntervals(); });
}

void ChartHead_Q::askIntervals()
{
    m_asking = true;
    QPointer<ChartHead_Q> self(this);
    QPublicData::sharedData().reqOptionInit([self](const LTResponse&) {
        if (!self) return;
        self->m_asking = false;
        // Answered or not, the table is applied again; still empty, it is asked for a second later.
        self->configMenu();
    });
}

void ChartHead_Q::configMenu(qint64 index)
{
    const QPublicData& hub = QPublicData::sharedData();
    // The index counts in the hub's full table, not in the menu's rows. One outside the table is
    // ignored and the current interval stays.
    if (index < 0 || index >= hub.KLineTypes.size()) return;
    m_curIdx = index;
    NSUserDefaults_LT::lt_setObj(index, kIntervalKey);
    m_intervalTitle = hub.KLineTitles.value(int(index));
    // Called after m_curIdx is set, so a receiver that asks curIdx() gets the new interval. During
    // construction no callback is set yet, and the owner has to read curIdx() itself.
    if (changeChartTimeInd) changeChartTimeInd(index);
    TrackManager::track(intervalEvent(hub.KLineTypes.at(int(index))));
    update();
}

QPointF ChartHead_Q::toKeyWindow(const QPointF& local) const
{
    QWidget* host = KLineMenuManager::host();
    if (!host) return local;
    // Goes by way of screen coordinates, since the header and the host need not share a parent.
    return host->mapFromGlobal(mapToGlobal(local));
}

void ChartHead_Q::showMenu()
{
    if (m_list.isEmpty()) return;
    const QPointF origin = toKeyWindow(menuBtnRect().topLeft());
    QVariantList datas;
    for (const QString& title : m_list) datas << title;
    QPointer<ChartHead_Q> self(this);
    // The marked row is the position of m_curIdx among the offered intervals: with 0, 2 and 5 on
    // offer and m_curIdx 5, row 2 is marked. If it is not among them, indexOf() gives -1.
    KLineMenuManager::showMenu(QRectF(origin.x() - 4, origin.y() + 24, menuBtnRect().width() + 17, 0), datas, int(m_listIdx.indexOf(int(m_curIdx))),
                               [self](int row, const QVariant&) {
                                   // The list can be rebuilt while the menu is open, so the row is
                                   // checked against its present size.
                                   if (self && row >= 0 && row < self->m_listIdx.size()) self->configMenu(self->m_listIdx.at(row));
                               });
}

void ChartHead_Q::zoomInAction()
{
    if (zoomBlock) zoomBlock(true);
    TrackManager::track(QStringLiteral("18_3_6"));
}

void ChartHead_Q::zoomOutAction()
{
    if (zoomBlock) zoomBlock(false);
    TrackManager::track(QStringLiteral("18_3_7"));
}

void ChartHead_Q::showLineAction()
{
    if (!showLineMenuBlock) return;
    // The button's x in the tool holder plus the holder's x, at the header's top: the menu then
    // opens just under the button, its right edge on the button's.
    const QPointF origin = toKeyWindow(QPointF(toolBtnRect(2).x(), 0));
    showLineMenuBlock(QPointF(origin.x(), origin.y() + 38));
}

void ChartHead_Q::fullAction()
{
    QPublicData& hub = QPublicData::sharedData();
    // Flipped before the posts, so a receiver that reads the hub finds the new state.
    hub.fullChartView = !hub.fullChartView;
    auto& nc = NotificationCenter::defaultCenter();
    if (hub.fullChartView) nc.post(NFCK_MG_Hide);
    nc.post(hub.fullChartView ? NFCK_FullChartView_Q : NFCK_NotFullChartView_Q);
    // A tip still on screen would carry the text for the state just left.
    QToolTip::hideText();
    update();
}

QString ChartHead_Q::fullImageName() const
{
    const bool full = QPublicData::sharedData().fullChartView;
    if (theme().isDay()) return full ? QStringLiteral("screen_nor") : QStringLiteral("screen_full");
    // These night names begin with a small b_, so themed() cannot build them.
    return full ? QStringLiteral("b_screen_nor") : QStringLiteral("b_screen_full");
}

QString ChartHead_Q::fullToolTip() const { return lsk(QPublicData::sharedData().fullChartView ? "LSK_2_94" : "LSK_2_93"); }

bool ChartHead_Q::toolTipsAllowed() const { return !QPublicData::sharedData().accountMenuShowing; }

void ChartHead_Q::socketReceiveData(const std::shared_ptr<QuotationMO>& quote)
{
    // A quote must match the shown product in both code and onlykey, so a late one for an earlier
    // product cannot overwrite the price.
    if (!quote || !m_mo || quote->code != m_mo->contract || quote->onlyKey() != m_mo->onlykey()) return;
    // The quote becomes a separate product for the price pair alone; m_mo stays the selected
    // product, which holdNumAction() posts.
    m_sellBuyView2->setMo(ProductMO::objWithQuotation(*quote));
}

void ChartHead_Q::changeLanguage() { update(); }

void ChartHead_Q::changeThemeColor()
{
    // The interval is applied again, so the chart is told it once more.
    configMenu();
    m_sellBuyView2->changeThemeColor();
    update();
}

bool ChartHead_Q::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        const QPointF pos = help->pos();
        QString tip;
        // The full-view button keeps its tip while the account menu is showing; the three tool
        // buttons do not.
        if (fullBtnRect().contains(pos)) tip = fullToolTip();
        else if (toolTipsAllowed() && toolBtnRect(0).contains(pos)) tip = lsk("LSK_6_4");
        else if (toolTipsAllowed() && toolBtnRect(1).contains(pos)) tip = lsk("LSK_6_5");
        else if (toolTipsAllowed() && toolBtnRect(2).contains(pos)) tip = lsk("LSK_5_43");
        if (tip.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return LTChartBaseView::event(e);
}

void ChartHead_Q::mousePressEvent(QMouseEvent* event)
{
    // Clicks on the header's background stop here, so they reach neither the chart nor the tab.
    event->accept();
    // Other mouse buttons are accepted as well but trigger nothing.
    if (event->button() != Qt::LeftButton) return;
    const QPointF pos = event->position();
    // The first matching area wins, and the badge counts only while it is shown.
    if (badgeShown() && badgeRect().contains(pos)) return holdNumAction();
    if (fullBtnRect().contains(pos)) return fullAction();
    if (menuBtnRect().contains(pos)) return showMenu();
    if (toolBtnRect(0).contains(pos)) return zoomInAction();
    if (toolBtnRect(1).contains(pos)) return zoomOutAction();
    if (toolBtnRect(2).contains(pos)) return showLineAction();
}

void ChartHead_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), theme().White_MainBG());
    auto text = [&](const QRectF& r, const QString& s, const QFont& f, const QColor& c, int align) {
        p.setFont(f);
        p.setPen(c);
        p.drawText(r, align | Qt::AlignVCenter | Qt::TextSingleLine, p.fontMetrics().elidedText(s, Qt::ElideRight, int(r.width())));
    };
    text(m_nameRect, m_name, NSFont_LT::lt_boldFontSize(15), theme().Dark_Title(), Qt::AlignLeft);
    if (badgeShown()) {
        p.setPen(Qt::NoPen);
        p.setBrush(theme().Blue_Title());
        p.drawRoundedRect(badgeRect(), 3, 3);
        text(badgeRect(), badgeTitle(), NSFont_LT::lt_autoFont(10), theme().White_Title(), Qt::AlignHCenter);
    }
    text(fullNameRect(), m_fullName, NSFont_LT::lt_autoFont(16), theme().Medium_Title(), Qt::AlignLeft);
    drawImage(p, fullBtnRect(), fullImageName());

    // The interval title with the menu arrow hugging it on the right.
    const QRectF menu = menuBtnRect();
    const QFont menuFont = NSFont_LT::lt_autoFont(16);
    const double titleW = QFontMetricsF(menuFont).horizontalAdvance(m_intervalTitle);
    const double arrowW = 10;
    // Centres the title and arrow as one block: in a menu 80 wide, a title of 40 leaves (80 - 40 -
    // 10 - 2) / 2 = 14 on the left. A title too wide for that starts at the menu's left edge.
    const double x0 = menu.x() + std::max(0.0, (menu.width() - titleW - arrowW - 2) / 2);
    // text() cuts the width to a whole number before eliding. A title 40.6 wide would get only 40
    // and lose its end; with the extra point it gets 41.
    text(QRectF(x0, menu.y(), titleW + 1, menu.height()), m_intervalTitle, menuFont, theme().Dark_Title3(), Qt::AlignLeft);
    drawImage(p, QRectF(x0 + titleW + 2, menu.center().y() - 5, arrowW, arrowW), themed("P_ShowMenu"));

    drawImage(p, toolBtnRect(0), themed("CV_ZoomIn"));
    drawImage(p, toolBtnRect(1), themed("CV_ZoomOut"));
    drawImage(p, toolBtnRect(2), themed("CV_ShowLine_Arr"));
}
