/*
 * Lays gifts out as a two-column grid in a scroll area and turns a tile click into the matching
 * trade, recharge or web window. The list enters through setList, and configNos builds the tiles
 * from it; language and theme changes run configNos again, since existing tiles are not updated in
 * place. configNos leaves the wanted height in m_viewH, which fitMainWindow cuts to the room the
 * main window has. clickAction, hideAction and shutWindow all close through otherShut, which runs
 * shutBlock before hiding.
 */
#include "newbie/NCGiftWinow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/NCGiftMO.h"
#include "model/TopBannerMO.h"
#include "net/TrackManager.h"
#include "newbie/NCGiftItem.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Newbie.h"
#include "shell/WindowCenter.h"
#include "ui/LTSubBase.h"
#include "ui/LTThemeScrollBar.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace {
bool isDay() { return DayNightThemeManager::sharedData().curThemeIsDay(); }
// The theme is read at the call, so a colour taken here goes stale on a theme change and has to be
// fetched again.
QColor pair(const char* day, const char* night) { return QColor(QString::fromLatin1(isDay() ? day : night)); }
// Marks the row dividers among the children of m_docView, so that dividers() can tell them from
// the tiles and from m_vLine.
const char* const kLineTag = "LineX";
} // namespace

NCGiftWinow::NCGiftWinow(const QRectF& frame) : BaseWindow(frame)
{
    centerTitleConfig();
    setCanMove(false);
    m_vw = continerView->width();
    m_vh = continerView->height();
    m_scView = new QScrollArea(continerView);
    LTThemeScrollBar::install(m_scView);
    m_scView->setGeometry(0, 0, int(m_vw), int(m_vh));
    m_scView->setFrameShape(QFrame::NoFrame);
    m_scView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The document keeps the size configNos gives it; a resizable widget would be stretched to the
    // viewport by the scroll area.
    m_scView->setWidgetResizable(false);
    m_docView = new LTSubBase;
    m_docView->resize(int(m_vw), int(m_vh));
    m_scView->setWidget(m_docView);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_MeLanguageChange, [this](const Notification&) { changeLanguage(); });
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_19")));
}

NCGiftWinow::~NCGiftWinow() = default;

NCGiftWinow* NCGiftWinow::getTipWindow()
{
    // The lookup goes by class name, so the string has to follow a rename of the class. The cast
    // yields null when no such window is found.
    return qobject_cast<NCGiftWinow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("NCGiftWinow")));
}

NCGiftWinow* NCGiftWinow::showWindow(const QList<std::shared_ptr<NCGiftMO>>& gifts, std::function<void()> shutBlock)
{
    NCGiftWinow* win = getTipWindow();
    if (!win) {
        win = new NCGiftWinow(QRectF(0, 0, 660, 417));
        win->releasedWhenClosed = true;
    }
    win->setList(gifts);
    // On a reused window this replaces the earlier callback without running it.
    win->shutBlock = std::move(shutBlock);
    win->showing = true;
    win->showAction();
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    return win;
}

void NCGiftWinow::shutWindow()
{
    if (NCGiftWinow* win = getTipWindow()) win->otherShut();
}

void NCGiftWinow::setList(const QList<std::shared_ptr<NCGiftMO>>& list)
{
    m_list = list;
    // One or two gifts make a short list, three or more a long one. The flag picks the set of
    // tracking events, not the layout.
    m_xz = list.size() < 3;
    configNos();
}

// The next configNos deletes these tiles, so the pointers must not be kept across a rebuild.
QList<NCGiftItem*> NCGiftWinow::items() const { return m_docView->findChildren<NCGiftItem*>(Qt::FindDirectChildrenOnly); }

QList<QWidget*> NCGiftWinow::dividers() const
{
    QList<QWidget*> out;
    for (QWidget* w : m_docView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->property(kLineTag).toBool()) out << w;
    return out;
}

QWidget* NCGiftWinow::docView() const { return m_docView; }

void NCGiftWinow::configNos()
{
    if (m_list.isEmpty()) return;
    // A direct delete takes the old tiles out of m_docView at once, so items() returns just the
    // new ones afterwards.
    for (NCGiftItem* item : items()) delete item;
    for (QWidget* line : dividers()) delete line;
    const double half = m_vw * 0.5;
    // bottom is the lowest edge so far, rowTop the top of the current row. The edge is read after
    // bindMO and with +1, as QRect::bottom() is y + height - 1. Tiles of 100 and 120 in the first
    // row give bottom 120, and the second row starts there.
    double bottom = 0, rowTop = 0;
    const QColor divider = pair("#E9ECF2", "#383E44");
    for (qsizetype i = 0; i < m_list.size(); ++i) {
        auto* item = new NCGiftItem(QRectF(i % 2 == 0 ? 0 : half, rowTop, half, 100), m_docView);
        item->bindMO(m_list.at(i));
        // The guarded pointer turns null once the window is destroyed, so a callback that outlives
        // it does nothing.
        QPointer<NCGiftWinow> self(this);
        item->clickBlock = [self](const std::shared_ptr<NCGiftMO>& gift) {
            if (self) self->clickAction(gift);
        };
        item->show();
        bottom = std::max(bottom, double(item->geometry().bottom() + 1));
        // A right-hand tile completes the row. The divider takes the row's last pixel, and a
        // single tile in the last row gets none below it.
        if (i % 2 == 1) {
            rowTop = bottom;
            auto* line = new QWidget(m_docView);
            line->setProperty(kLineTag, true);
            line->setGeometry(QRectF(24, bottom - 1, m_vw - 48, 1).toRect());
            NSView_SaveImg::setLt_bgColor(line, divider);
            line->show();
        }
    }
    // A short list is shown whole in a window of its height; a long one scrolls inside the window.
    m_viewH = bottom < 450 ? bottom : m_vh;
    // The document takes the full grid height whatever the window shows. Five tiles of 100 make
    // three rows: 300, shown whole. Ten make 500, so the view is m_vh high and the rest scrolls.
    m_docView->resize(int(m_vw), int(bottom));
    fitMainWindow();
    addVLine();
}

void NCGiftWinow::fitMainWindow()
{
    // The grid stands over the main window: where the main window is too low for it, it takes the
    // main window's height and the list scrolls inside it, so every gift and button stays in reach.
    double viewH = m_viewH;
    // The limit is applied to m_viewH and not to the current height, so the grid grows back when
    // the main window does. With a main window of 400, no frame and a title bar of 30, at most 370
    // is left for the list.
    if (QWidget* main = LTPublicData::sharedData().keyWindow; main && main != this) {
        const double frameExtra = frameGeometry().height() - height();
        viewH = std::min(viewH, std::max(0.0, main->height() - frameExtra - titleBarH));
    }
    m_scView->resize(int(m_vw), int(viewH));
    if (height() != int(std::lround(viewH + titleBarH))) changeWindowH(viewH + titleBarH);
}

bool NCGiftWinow::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed, not consumed. Resizes while the grid is closed are skipped,
    // because showAction fits it again.
    if (watched == m_watchedMain && event->type() == QEvent::Resize && showing) fitMainWindow();
    return BaseWindow::eventFilter(watched, event);
}

void NCGiftWinow::addVLine()
{
    // Made once and kept through rebuilds, as it carries no divider tag. It is inset by 24 at both
    // ends: in a document of 300 it runs from 24 to 276, and below 48 its height is 0.
    if (!m_vLine) m_vLine = new QWidget(m_docView);
    m_vLine->setGeometry(QRectF(m_vw * 0.5, 24, 1, std::max(0, m_docView->height() - 48)).toRect());
    NSView_SaveImg::setLt_bgColor(m_vLine, pair("#E9ECF2", "#383E44"));
    m_vLine->show();
}

void NCGiftWinow::showAction()
{
    showing = true;
    // Application-modal through the window's own modality: showing returns at once.
    setWindowModality(Qt::ApplicationModal);
    // The modality must be set before this call, since Qt ignores a change of it on a visible
    // window.
    BaseWindow::showAction();
    changeThemeColor();
    // Over the main window's dimming layer, within the main window however small it is.
    QWidget* main = LTPublicData::sharedData().keyWindow;
    // The resize filter moves along when another window has become the main one, so a former main
    // window no longer drives the size.
    if (main != m_watchedMain) {
        if (m_watchedMain) m_watchedMain->removeEventFilter(this);
        m_watchedMain = main;
        if (main && main != this) main->installEventFilter(this);
    }
    fitMainWindow();
    followMainWindow();
}

void NCGiftWinow::hideAction()
{
    // Only this way of closing reports a close event; clickAction and shutWindow call otherShut
    // directly and send none.
    otherShut();
    TrackManager::track(m_xz ? QStringLiteral("8_9_4") : QStringLiteral("8_6_6"));
}

void NCGiftWinow::otherShut()
{
    // The callback is taken out before it runs, so it fires once even if it closes the grid again
    // itself.
    if (auto block = std::exchange(shutBlock, nullptr)) block();
    showing = false;
    BaseWindow::hideAction();
}

void NCGiftWinow::profileAction(const std::shared_ptr<NCGiftMO>& gift)
{
    // Stored before the page opens, because the call below does not carry the source.
    LTPublicData::sharedData().ncgRechargeSource = gift->rechargeSource;
    WindowCenter::showCompleteWeb(6);
}

void NCGiftWinow::clickAction(const std::shared_ptr<NCGiftMO>& gift)
{
    if (!gift) return;
    // Closing runs foreign code through shutBlock, which may change the list, so what the tracking
    // needs is copied first. After otherShut no field of the window is read.
    const QList<std::shared_ptr<NCGiftMO>> list = m_list;
    const bool few = m_xz;
    otherShut();
    switch (gift->type) {
    case 1: WindowCenter::showBalanceTradeOrderWin(); break;
    case 3: {
        // Without a banner, or with one of type 1, a deposit gift takes the same route as the
        // default case.
        const auto& banner = LTPublicData::sharedData().topBannerMO;
        if (banner && banner->type != 1) WindowCenter::showRechargeWindow(gift->rechargeSource);
        else profileAction(gift);
        break;
    }
    case 6: WindowCenter::showCreditTradeOrderWin(gift->amount); break;
    default: profileAction(gift); break;
    }
    // In a short list only types 2 and 4 send an event; the long list below reports types 1, 2 and
    // 3.
    if (few) {
        if (gift->type == 2) TrackManager::track(QStringLiteral("8_9_3"));
        if (gift->type == 4) TrackManager::track(QStringLiteral("8_9_2"));
        return;
    }
    if (gift->type == 1) TrackManager::track(QStringLiteral("8_6_2"));
    if (gift->type == 2) TrackManager::track(QStringLiteral("8_6_3"));
    if (gift->type == 3) {
        // The largest deposit gift of the list sends its own event.
        Decimal highest;
        // Until the first readable amount is found, highest holds nothing meaningful; any guards
        // both the loop and the final test against using it.
        bool any = false;
        for (const auto& g : list) {
            if (!g || g->type != 3) continue;
            const Decimal a = Decimal::fromString(g->amount);
            if (a.isNaN()) continue;
            if (!any || a.compare(highest).value_or(0) > 0) highest = a;
            any = true;
        }
        // A tie counts as the largest: with 50, 100 and 100, either 100 sends 8_6_4 and the 50
        // sends 8_6_5. An unreadable amount of the clicked gift also sends 8_6_5.
        const Decimal mine = Decimal::fromString(gift->amount);
        const bool top = any && !mine.isNaN() && mine.compare(highest).value_or(-1) >= 0;
        TrackManager::track(top ? QStringLiteral("8_6_4") : QStringLiteral("8_6_5"));
    }
}

void NCGiftWinow::changeLanguage()
{
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_19")));
    configNos();
}

void NCGiftWinow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const QColor bg = pair("#FFFFFF", "#26282D");
    NSView_SaveImg::setLt_layerColor(continerView, bg);
    NSView_SaveImg::setLt_bgColor(m_scView->viewport(), bg);
    NSView_SaveImg::setLt_bgColor(m_docView, bg);
    changeWinBarBgColor(pair("#F8F9FB", "#30343C"));
    // Tiles and dividers take their colours when built, so a new theme needs a rebuild.
    configNos();
}
