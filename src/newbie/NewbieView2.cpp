/*
 * Shows banner cards for a logged-in user whose summary reports isNew, and collapses the body
 * otherwise. It sends no request of its own: each reload reads what LTPublicData holds and
 * rebuilds the cards from scratch.
 */
#include "newbie/NewbieView2.h"

#include "foundation/Decimal.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CouponListBannerMo.h"
#include "model/CouponMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/TolTipButton.h"
#include "wallet/CouponListView2.h"

NewbieView2::NewbieView2(const QRectF& frame, QWidget* parent) : NewbieFoldPanel(frame, parent, true)
{
    createHead(HeadStyle());
    createBody(102);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { reloadCouponList(); });
    nc.addObserver(this, NFCK_ReloadNewbie, [this](const Notification&) { reloadCouponList(); });
    changeLanguage();
    changeThemeColor();
    setIsExpend(true);
    reloadCouponList();
}

void NewbieView2::reloadCouponList()
{
    // qDeleteAll frees the cards but leaves their pointers in the list, so clear() must follow or
    // the next reload would delete them twice.
    qDeleteAll(m_items);
    m_items.clear();
    const auto& mo = LTPublicData::sharedData().couponMo;
    m_hasCoupon = false;
    if (!mo || !LTUser::hasLogin() || !mo->isNew()) {
        NSView_SaveImg::setLt_h(m_bottomView, 0);
        return reloadH();
    }
    const auto banners = mo->balances;
    // Finds the largest readable amount among the type 3 banners. With 100 and 500 the maximum is
    // 500, so the 500 card reports 8_7_1 and the 100 card 8_7_2.
    Decimal itemsMaxAmount;
    for (const auto& b : banners) {
        if (!b || b->type != 3) continue;
        const Decimal a = Decimal::fromString(b->amount);
        if (!a.isNaN() && a.compare(itemsMaxAmount).value_or(0) > 0) itemsMaxAmount = a;
    }
    double y = 18;
    for (const auto& b : banners) {
        if (!b || !b->canShowRightRechargeItem_fmt()) continue;
        m_hasCoupon = true;
        auto* card = new CouponListView2(QRectF(12, y, width() - 24, 66), m_bottomView);
        card->setMo(b);
        const Decimal amount = Decimal::fromString(b->amount);
        const bool top = !amount.isNaN() && amount.compare(itemsMaxAmount).value_or(-1) >= 0;
        // The flag is captured by value because the press comes long after this loop has ended.
        card->setUseBtnBlock([top](qint64) { TrackManager::track(top ? QStringLiteral("8_7_1") : QStringLiteral("8_7_2")); });
        card->show();
        m_items << card;
        // A card at 18 with height 66 has bottom 83, so the next starts at 83 + 19 = 102, which is
        // also the body height for one card.
        y = card->geometry().bottom() + 1 + 18;
    }
    NSView_SaveImg::setLt_h(m_bottomView, y);
    reloadH();
}

void NewbieView2::changeLanguage()
{
    const QString title = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_19"));
    m_titleLab->setTitle(title);
    m_titleLab->setToolTip(title);
}

void NewbieView2::changeThemeColor() { changeFrameColor(); }
