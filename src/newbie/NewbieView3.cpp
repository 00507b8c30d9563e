/*
 * Fetches the user's packages and stacks a card for each in the fold panel's body. Data takes one
 * path: reqNewbieInfo stores the reply in m_couponList, and reloadCouponList rebuilds the cards,
 * the flags and the body height from that list. Login and the coupon notices start a request,
 * while logout and NFCK_ReloadNewbie only rebuild from what is already held.
 */
#include "newbie/NewbieView3.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/TolTipButton.h"
#include "wallet/CouponListMo3.h"
#include "wallet/CouponListView3.h"

NewbieView3::NewbieView3(const QRectF& frame, QWidget* parent) : NewbieFoldPanel(frame, parent, true)
{
    NSView_SaveImg::setLt_bgColor(this, DayNightThemeManager::sharedData().White_MainBG());
    createView();
    setIsExpend(true);
    // This also sends the first request, since changeLanguage ends in reqNewbieInfo. It writes to
    // m_titleLab, so createView has to come before it.
    changeLanguage();
    changeThemeColor();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_RechargeSuccess, [this](const Notification&) { newbieViewConfig_nfc(); });
    nc.addObserver(this, NFCK_LoginSuccess, [this](const Notification&) { reqNewbieInfo(); });
    nc.addObserver(this, NFCK_ReloadCoupons, [this](const Notification&) { reqNewbieInfo(); });
    nc.addObserver(this, NFCK_NoWelfareRefresh, [this](const Notification&) { reqNewbieInfo(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { reloadCouponList(); });
    nc.addObserver(this, NFCK_ReloadNewbie, [this](const Notification&) { reloadCouponList(); });
}

void NewbieView3::createView()
{
    HeadStyle head;
    head.handOnArrow = true;
    createHead(head);
    createBody(102);
}

void NewbieView3::reqNewbieInfo()
{
    if (!LTUser::hasLogin()) return;
    // One request per session at a time; a login starts a new session, whose request goes out even
    // while the old session's is still on its way (its reply is then dropped).
    const quint64 session = LTUser::sessionGeneration();
    if (m_isReq && m_reqSession == session) return;
    m_isReq = true;
    m_reqSession = session;
    RequestCenter::reqCouponList3(m_reqGuard.next(this).wrap([this, session](const LTResponse& r) {
        // m_isReq is left alone here, as by now it may belong to the new session's request.
        if (session != LTUser::sessionGeneration()) return;
        m_isReq = false;
        if (r.success()) {
            m_couponList = CouponListMo3::objsWithList(r.resArr());
            reloadCouponList();
        }
        // Runs after a failed reply too, when the earlier list and cards stay as they were.
        m_headView->setVisible(!LTPublicData::sharedData().isNoWelfare);
    }));
}

void NewbieView3::reloadCouponList()
{
    const auto cards = m_bottomView->findChildren<CouponListView3*>(Qt::FindDirectChildrenOnly);
    for (CouponListView3* card : cards) delete card;
    if (!LTUser::hasLogin()) {
        m_hasCoupon = false;
        m_isLimit = false;
        m_couponList.clear();
        // Drops a reply still under way. That reply can then no longer clear m_isReq, so it is
        // cleared by hand, or the guard in reqNewbieInfo could hold back a later request.
        m_reqGuard.invalidate();
        m_isReq = false;
        NSView_SaveImg::setLt_h(m_bottomView, 0);
        setIsExpend(true);
        return;
    }
    m_hasCoupon = false;
    m_isLimit = false;
    double y = 0;
    for (qsizetype i = 0; i < m_couponList.size(); ++i) {
        const auto& mo = m_couponList.at(i);
        // A null entry gets no card and leaves no gap, but i still counts it: a list of A, null, B
        // gives cards with idx 0 and 2, matching their places in m_couponList.
        if (!mo) continue;
        m_hasCoupon = true;
        auto* card = new CouponListView3(QRectF(0, y, width(), kItemH), m_bottomView);
        card->setIdx(i);
        card->setMo(mo);
        card->show();
        if (mo->limited) m_isLimit = true;
        y = NSView_SaveImg::lt_bottom(card);
    }
    NSView_SaveImg::setLt_h(m_bottomView, y);
    reloadH();
}

void NewbieView3::newbieViewConfig_nfc()
{
    // After a deposit a limited package is gone; otherwise the offers may have changed.
    if (!m_isLimit) return reqNewbieInfo();
    // With the list emptied first, the rebuild removes the cards and resets m_isLimit, and no
    // request is sent.
    m_hasCoupon = false;
    m_couponList.clear();
    reloadCouponList();
}

void NewbieView3::changeLanguage()
{
    const QString title = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_19"));
    m_titleLab->setTitle(title);
    m_titleLab->setToolTip(title);
    reqNewbieInfo();
}

void NewbieView3::changeThemeColor()
{
    changeFrameColor();
    configUpDownImg();
    for (CouponListView3* card : m_bottomView->findChildren<CouponListView3*>()) card->update();
}
