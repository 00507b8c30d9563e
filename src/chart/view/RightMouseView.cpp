/*
 * Keeps a main list and up to four sub-lists as children of one layer and passes the user's choice
 * to the owner's callbacks. Opening refills the main list and decides whether the alerts row can
 * be used; entering a main row hides the open sub-list and, for rows 5 to 8, fills, places and
 * shows that row's own. A choice runs the owner's callback first and then closes the layer. The
 * product, pane index and indicator flag are read when rows are built or shown, so set them before
 * opening.
 */
#include "chart/view/RightMouseView.h"
#include "foundation/Shorthands.h"

#include "chart/view/RightMouseMenu.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/UserSetManger.h"
#include "net/TrackManager.h"

#include <QMouseEvent>

namespace {
const char* const kPeriods[] = {"M1", "M5", "M15", "M30", "H1", "H4", "D1", "W1"};
} // namespace

RightMouseView::RightMouseView(QWidget* parent) : LTBaseView(parent)
{
    chartIdx = 0;
    showInd = true;
    m_rMenu = new RightMouseMenu(this);
    m_rMenu->maxCount = 9;
    // These are BuyPrice to Period in the Row enum; subMenu and menuEnter test the same range, so
    // a change to the rows has to reach all three.
    m_rMenu->hasSubIdxs = {5, 6, 7, 8};
    m_rMenu->menuItemBlock = [this](int idx, const QString& text) { menuBlock(idx, text); };
    m_rMenu->menuEnterBlock = [this](int idx, bool entered) { menuEnter(idx, entered); };
    configDatas();
    hide();
}

QString RightMouseView::get_AlertNum() const
{
    const qint64 n = mo ? LTPublicData::sharedData().remindNums.value(mo->code, 0) : 0;
    return WQLanguage::localizedStr(QStringLiteral("LSK_2_66"), {QString::number(n)});
}

QString RightMouseView::get_favoriteStr() const
{
    const QString code = mo ? mo->code : QString();
    const bool fav = !code.isEmpty() && LTPublicData::sharedData().isFavoriteWithCode(code);
    return lsk(fav ? "LSK_2_41" : "LSK_2_40");
}

void RightMouseView::configDatas()
{
    // The position here is the row number used everywhere else, so the order has to match the Row
    // enum: the alert count is 3, the favourite text 4.
    datas = {lsk("LSK_2_172"), lsk("LSK_3_171"), lsk("LSK_3_3"), get_AlertNum(), get_favoriteStr(),
             lsk("LSK_3_222"), lsk("LSK_2_42"), lsk("LSK_2_44"), lsk("LSK_2_45")};
    m_rMenu->configDatas(datas);
}

// The clamp in setCvp depends on the layer's height, so a new frame places the list again from the
// stored click point.
void RightMouseView::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    setCvp(cvp);
}

void RightMouseView::setCvp(const QPointF& p)
{
    cvp = p;
    double y = p.y();
    // In a layer 600 high, a list 300 high asked for at y 400 moves up to 300 so that its end
    // stays visible. A list taller than the layer gives a negative y, which the max below turns
    // into 0.
    if (y + m_rMenu->height() > height()) y = height() - m_rMenu->height();
    m_rMenu->move(int(p.x()), int(std::max(0.0, y)));
}

void RightMouseView::show(bool on)
{
    if (on) {
        configDatas();
        const bool alerts = mo && LTPublicData::sharedData().canSetRemind(mo->code);
        if (auto* row = m_rMenu->itemWithIdx(Alerts)) row->configEnable(alerts);
        setVisible(true);
        raise();
        return;
    }
    // A sub-list not hidden itself would come back with the layer at the next opening.
    shutAll_SubMenu();
    hide();
}

void RightMouseView::shutAll_SubMenu()
{
    for (RightMouseMenu* s : m_subs)
        if (s) s->hide();
}

RightMouseMenu* RightMouseView::subMenu(int row) const { return row >= BuyPrice && row <= Period ? m_subs[row - BuyPrice] : nullptr; }

QVariantList RightMouseView::subDatas(int row) const
{
    QVariantList out;
    switch (row) {
    case BuyPrice: out = {lsk("LSK_3_224"), lsk("LSK_3_223")}; break;
    case Indicator: out = {lsk("LSK_2_43"), lsk(showInd ? "LSK_2_173" : "LSK_2_228")}; break;
    case ChartNum: {
        const bool day = DayNightThemeManager::sharedData().isDay();
        for (int k = 0; k < 3; ++k) {
            const QString img = QStringLiteral("CV_ChartNum%1").arg(k + 1);
            out.push_back(QVariantMap{{QStringLiteral("text"), QStringLiteral("%1 %2").arg(k + 1).arg(lsk("LSK_2_8"))},
                                      {QStringLiteral("imgName"), day ? img : QStringLiteral("B_") + img}});
        }
        break;
    }
    case Period:
        for (const char* p : kPeriods) out.push_back(QString::fromLatin1(p));
        break;
    default: break;
    }
    return out;
}

RightMouseMenu* RightMouseView::makeSub(int row)
{
    // The reference lets the assignment below fill the array slot, so a sub-list is made once and
    // reused. The row is not checked here and must be 5 to 8.
    RightMouseMenu*& s = m_subs[row - BuyPrice];
    if (s) return s;
    s = new RightMouseMenu(this);
    s->maxCount = row == Period ? 8 : row == ChartNum ? 3 : 2;
    s->imgAndText = row == ChartNum;
    s->menuItemBlock = [this, row](int idx, const QString& text) { subMenuBlock(row, idx, text); };
    s->hide();
    return s;
}

void RightMouseView::showSubMenu(int row)
{
    if (row == BuyPrice) TrackManager::track(QStringLiteral("1_58_2"));
    RightMouseMenu* s = makeSub(row);
    // Filled before placing, because the last two rows use the sub-list's height to line up its
    // bottom with the main list's.
    s->configDatas(subDatas(row));
    const QRect main = m_rMenu->geometry();
    const double x = main.x() + main.width() + 5;
    double y = 0;
    int sel = -1;
    bool enabled = true;
    switch (row) {
    case BuyPrice:
        // 4 and 37 are the lists' default top margin and row step, so row 5 starts 189 below the
        // main list's top.
        y = main.y() + 4 + 5 * 37;
        sel = UserSetManger::usm_getAddUserIdFlag(UserSetManger::buyPriceKey()) ? 1 : 0;
        break;
    case Indicator:
        y = main.y() + 4 + 6 * 37;
        // With the main indicator hidden the price pane's indicator rows cannot be used.
        enabled = UserSetManger::usm_getAddUserIdFlag(QStringLiteral("UDk_ShowMainInd")) || chartIdx != 0;
        break;
    case ChartNum:
        y = main.y() + main.height() - s->height();
        sel = int(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDK_SelectChart_Number")).toLongLong());
        break;
    case Period:
        y = main.y() + main.height() - s->height();
        sel = int(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDK_CTInterval_SelIdx")).toLongLong());
        break;
    default: break;
    }
    for (int i = 0; i < s->datas.size(); ++i)
        if (auto* b = s->itemWithIdx(i)) b->configEnable(enabled);
    if (sel >= 0) s->setSelIdx(sel);
    s->move(int(x), int(y));
    s->show(true);
    s->raise();
}

void RightMouseView::menuEnter(int idx, bool entered)
{
    // Leaving a row is ignored so that the sub-list stays open while the pointer crosses the gap
    // of 5 to reach it.
    if (!entered) return;
    shutAll_SubMenu();
    if (idx >= BuyPrice && idx <= Period) showSubMenu(idx);
}

void RightMouseView::menuBlock(int idx, const QString& text)
{
    if (menuItemBlock) menuItemBlock(idx, text);
    show(false);
}

void RightMouseView::subMenuBlock(int row, int subIdx, const QString& text)
{
    if (menuSubBlock) menuSubBlock(row, subIdx, text);
    shutAll_SubMenu();
    show(false);
}

void RightMouseView::changeLanguage()
{
    configDatas();
    for (int row = BuyPrice; row <= Period; ++row)
        if (RightMouseMenu* s = subMenu(row)) s->configDatas(subDatas(row));
}

void RightMouseView::changeThemeColor()
{
    m_rMenu->changeThemeColor();
    for (int row = BuyPrice; row <= Period; ++row)
        if (RightMouseMenu* s = subMenu(row)) s->changeThemeColor();
    // The picture names differ between day and night, so this list is filled again; the others
    // hold only texts.
    if (RightMouseMenu* s = subMenu(ChartNum)) s->configDatas(subDatas(ChartNum));
}

void RightMouseView::mousePressEvent(QMouseEvent* event)
{
    // A press outside the lists (the lists take their own presses) closes the menu.
    event->accept();
    show(false);
}
