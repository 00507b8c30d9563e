#include "records/RecordBox.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/RecordHead.h"
#include "records/RecordView.h"
#include "records/RecordsWindow.h"

#include <QPainter>

RecordBox::RecordBox(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("RecordBox"));
    m_view = new RecordView(this);
    m_head = new RecordHead(this);
    m_stripView = new QWidget(this);
    m_stripView->setAutoFillBackground(true);
    m_head->offectWhiteViewBlock = [this](double x, double w) {
        const QRect bar = m_head->geometry();
        m_strip = QRectF(bar.x() + x + 1, bar.y() + bar.height() - 2, std::max(0.0, w - 1), 2);
        m_stripView->setGeometry(m_strip.toRect());
        m_stripView->raise();
    };
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChangeNum_CZ, [this](const Notification& n) { m_head->changePositionNum(n.object.toLongLong()); });
    nc.addObserver(this, NFCK_ChangeNum_GD, [this](const Notification& n) { m_head->changeOrderNum(n.object.toLongLong()); });
    nc.addObserver(this, NFCK_ChangeNum_HQTX, [this](const Notification& n) { m_head->changeRemindNumFrom(n, this); });
    // One detached window, whatever the kind: an open one only changes its tab.
    nc.addObserver(this, NFCK_RecordViewShowFull, [](const Notification& n) { RecordsWindow::showWithRecordType(n.object.toLongLong()); });
    changeThemeColor();
}

void RecordBox::configSubsFrame()
{
    const double w = width(), h = height();
    m_head->configFrame(QRectF(6, 6, std::max(0.0, w - 12), 24));
    const double top = 6 + 24;
    m_view->configFrame(QRectF(0, top, w, std::max(0.0, h - top - 6)));
}

void RecordBox::changeThemeColor()
{
    QPalette pal = m_stripView->palette();
    pal.setColor(QPalette::Window, theme().White_MainBG());
    m_stripView->setPalette(pal);
    m_head->changeThemeColor();
    m_view->changeThemeColor();
    update();
}

void RecordBox::hideHLine(bool hide)
{
    m_hideHLine = hide;
    update();
}

void RecordBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), theme().White_MainBG());
    const QRect bar = m_head->geometry();
    if (!m_hideHLine) p.fillRect(QRectF(0, bar.y() + bar.height() - 1, width(), 1), theme().Line_BG());
}
