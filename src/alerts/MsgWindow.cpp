#include "alerts/MsgWindow.h"
#include "foundation/Shorthands.h"

#include "alerts/MsgTabBtn.h"
#include "alerts/MsgViews.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/MsgUnReadMO.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/NSView_SaveImg_MouseTip.h"

namespace {

struct Tab {
    const char* text;
    const char* icon;
    const char* event;
};
const Tab kTabs[5] = {{"LSK_2_140", "NFC_Market", "26_1_1"}, {"LSK_2_88", "NFC_Trade", "26_1_2"},
                      {"LSK_2_141", "NFC_Notice", "26_1_3"}, {"LSK_1_75", "NFC_Mail", "26_1_4"},
                      {"LSK_1_77", "NFC_Msg", "26_1_5"}};

void setBg(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}
} // namespace

MsgWindow::MsgWindow(const QRectF& frame) : BaseWindow(frame)
{
    releasedWhenClosed = true;
    closeOnEscape();
    QWidget* content = continerView;
    const double vw = content->width() > 0 ? content->width() : frame.width();
    const double vh = content->height() > 0 ? content->height() : frame.height() - titleBarH;
    m_leftView = new QWidget(content);
    m_leftView->setGeometry(QRectF(0, 0, kLeftW, vh).toRect());
    for (int i = 0; i < 5; ++i) {
        auto* btn = new MsgTabBtn(m_leftView);
        btn->setObjectName(QStringLiteral("msgTab%1").arg(i));
        btn->setGeometry(QRectF(0, 30 + i * kBtnH, kLeftW, kBtnH).toRect());
        btn->textColor = QColor::fromRgbF(1, 1, 1, 0.5);
        connect(btn, &QAbstractButton::clicked, this, [this, i] {
            setCurIdx(i);
            TrackManager::track(QString::fromLatin1(kTabs[i].event));
        });
        m_btns[size_t(i)] = btn;
    }
    configLeftDatas();
    m_rightView = new QWidget(content);
    m_rightView->setGeometry(QRectF(kLeftW, 0, vw - kLeftW, vh).toRect());
    const QRectF area(0, 0, m_rightView->width(), m_rightView->height());
    m_views = {new MsgViewMarket(area, m_rightView), new MsgViewTrade(area, m_rightView), new MsgViewNotice(area, m_rightView),
               new MsgViewMail(area, m_rightView), new MsgViewMessage(area, m_rightView)};
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    nc.addObserver(this, NFCK_ReceivedUnreadMsg, [this](const Notification&) { nfc_ReceivedUnreadMsg(); });
    configText();
    changeThemeColor();
    // The market tab is selected and its first page requested before the window is first shown.
    setCurIdx(m_curIdx);
}

MsgWindow::~MsgWindow() = default;

MsgWindow* MsgWindow::shown() { return qobject_cast<MsgWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("MsgWindow"))); }

MsgWindow* MsgWindow::showWindow()
{
    MsgWindow* w = shown();
    if (!w) w = new MsgWindow(QRectF(0, 0, 660, 480));
    w->showAction();
    if (QWidget* f = w->focusWidget()) f->clearFocus();
    return w;
}

void MsgWindow::shutWindow()
{
    if (MsgWindow* w = shown()) w->hideAction();
}

QString MsgWindow::str_fmt(const QString& count) { return count.trimmed().toLongLong() > 99 ? QStringLiteral("99+") : count; }

QString* MsgWindow::countField(MsgUnReadMO& mo, qint64 idx)
{
    switch (idx) {
    case 1: return &mo.tradeCount;
    case 2: return &mo.ggCount;
    case 3: return &mo.emailCount;
    case 4: return &mo.systemCount;
    default: return &mo.quotationCount;
    }
}

void MsgWindow::configLeftDatas()
{
    const auto& held = LTPublicData::sharedData().msgUnReadMO;
    for (int i = 0; i < 5; ++i) m_btns[size_t(i)]->setUnRead(held ? str_fmt(*countField(*held, i)) : QString());
}

void MsgWindow::config_CurIdxUnread0()
{
    auto& held = LTPublicData::sharedData().msgUnReadMO;
    if (held) *countField(*held, m_curIdx) = QStringLiteral("0");
    m_btns[size_t(std::clamp<qint64>(m_curIdx, 0, 4))]->setUnRead(QString());
}

void MsgWindow::setCurIdx(qint64 idx)
{
    if (idx < 0 || idx > 4) idx = 0;
    for (auto* b : m_btns) b->setSeled(false);
    m_curIdx = idx;
    m_btns[size_t(idx)]->setSeled(true);
    config_CurIdxUnread0();
    for (auto* v : m_views) v->hide();
    m_views[size_t(idx)]->show();
    m_views[size_t(idx)]->loadDatas();
}

void MsgWindow::nfc_ReceivedUnreadMsg()
{
    configLeftDatas();
    config_CurIdxUnread0();
    if (showing) return;
    const auto& held = LTPublicData::sharedData().msgUnReadMO;
    if (!held) return;
    for (qint64 idx : {1, 2, 3, 4, 0})
        if (countField(*held, idx)->trimmed().toLongLong() >= 1) return setCurIdx(idx);
}

void MsgWindow::showAction()
{
    BaseWindow::showAction();
    TrackManager::track(QStringLiteral("26_1_6"));
    // While not counted as showing, the refresh may pick the first tab with unread messages.
    showing = false;
    configLeftDatas();
    config_CurIdxUnread0();
    const auto& held = LTPublicData::sharedData().msgUnReadMO;
    qint64 first = -1;
    if (held)
        for (qint64 idx : {1, 2, 3, 4, 0})
            if (first < 0 && countField(*held, idx)->trimmed().toLongLong() >= 1) first = idx;
    showing = true;
    setCurIdx(first >= 0 ? first : m_curIdx);
    NSView_SaveImg::hideMouseTip();
}

void MsgWindow::hideAction()
{
    TrackManager::track(QStringLiteral("26_1_7"));
    showing = false;
    BaseWindow::hideAction();
    NSView_SaveImg::hideMouseTip();
}

void MsgWindow::configText()
{
    setCenterTitle(lsk("LSK_1_76"));
    centerTitleConfig();
    for (int i = 0; i < 5; ++i) m_btns[size_t(i)]->setText(lsk(kTabs[i].text));
}

void MsgWindow::changeLanguage()
{
    configText();
    NSView_SaveImg::hideMouseTip();
    // The shown tab's list is loaded again in the new language.
    setCurIdx(m_curIdx);
}

void MsgWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    setBg(continerView, theme().White_MainBG3());
    setBg(m_leftView, theme().Tab_BG());
    setBg(m_rightView, theme().White_MainBG());
    const QString prefix = theme().isDay() ? QString() : QStringLiteral("B_");
    for (int i = 0; i < 5; ++i) {
        MsgTabBtn* b = m_btns[size_t(i)];
        b->imgName = prefix + QLatin1String(kTabs[i].icon);
        b->imgName_sel = b->imgName + QLatin1Char('1');
        b->textColor_sel = theme().White_Title();
        b->changeThemeColor();
    }
    for (auto* v : m_views) v->changeThemeColor();
}
