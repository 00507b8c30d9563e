#include "records/RecordsWindow.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/HoldView.h"
#include "records/RecordHead2.h"
#include "records/RecordView.h"
#include "ui/LTBaseView.h"

namespace {
void paint(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
} // namespace

RecordsWindow::RecordsWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    setObjectName(QStringLiteral("RecordsWindow"));
    stringTag = kStringTag;
    // Only the registry holds the window; closing it releases the tables with it.
    releasedWhenClosed = true;
    setWinTitle(QStringLiteral("%1 ").arg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_AppName"))));
    // The tables come first, so that the bar's first selection reaches them.
    m_view = new RecordView(continerView);
    m_view->setShowInWindow(true);
    m_head = new RecordHead2(continerView);
    m_hLine = new QWidget(continerView);
    const double w = continerView->width(), h = continerView->height();
    m_head->configFrame(QRectF(6, 6, w - 12, 24));
    const double bottom = 6 + 24;
    m_hLine->setGeometry(QRectF(0, bottom - 1, w, 1).toRect());
    m_view->configFrame(QRectF(0, bottom, w, std::max(0.0, h - bottom - 6)));

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChangeNum_CZ2, [this](const Notification& n) { m_head->changePositionNum(n.object.toLongLong()); });
    nc.addObserver(this, NFCK_ChangeNum_GD2, [this](const Notification& n) { m_head->changeOrderNum(n.object.toLongLong()); });
    nc.addObserver(this, NFCK_ChangeNum_HQTX, [this](const Notification& n) { m_head->changeRemindNumFrom(n, this); });
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    // The positions tab counted its list while it was built, before these observers, and counts
    // again only when shown or when the positions change: the bar takes that count now.
    m_head->changePositionNum(qint64(m_view->holdView()->holdList().size()));
    configColours();
}

RecordsWindow::~RecordsWindow() = default;

RecordsWindow* RecordsWindow::showWithRecordType(qint64 recordType)
{
    auto* window = qobject_cast<RecordsWindow*>(LTPublicData::sharedData().windowWithStringTag(kStringTag));
    if (!window) window = new RecordsWindow(QRectF(0, 0, 1116, 360));
    window->setRecordType(recordType);
    window->showAction();
    return window;
}

void RecordsWindow::setRecordType(qint64 recordType)
{
    m_recordType = recordType;
    m_head->configSelIdx(recordType);
}

void RecordsWindow::hideAction()
{
    // The tables stop (timers, menus) before the window goes; the window itself is released after.
    m_view->clearAll();
    BaseWindow::hideAction();
}

void RecordsWindow::configColours()
{
    NSView_SaveImg::setLt_layerColor(continerView, theme().White_MainBG3());
    paint(m_hLine, theme().Line_BG());
}

void RecordsWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    if (!m_view) return;
    configColours();
    m_head->changeThemeColor();
    m_view->changeThemeColor();
}
