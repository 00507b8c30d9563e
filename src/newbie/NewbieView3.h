#pragma once
#include "newbie/NewbieFoldPanel.h"
#include "platform/ReplyGuard.h"

#include <QList>

#include <functional>
#include <memory>

class CouponListMo3;

// The new-user package panel of the right column: a foldable head over the user's package cards.
// It is 0 high while nobody is logged in or there is no package, and tells its host after every
// height change.
class NewbieView3 final : public NewbieFoldPanel {
    Q_OBJECT
public:
    explicit NewbieView3(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kItemH = 78;

    void setReloadCouponAction(std::function<void()> action) { reloadCouponAction = std::move(action); }

    bool isLimit() const { return m_isLimit; }
    bool isReq() const { return m_isReq; }
    const QList<std::shared_ptr<CouponListMo3>>& couponList() const { return m_couponList; }
    QWidget* headView() const { return m_headView; }
    QWidget* bottomView() const { return m_bottomView; }

    void reqNewbieInfo();
    void reloadCouponList();
    void newbieViewConfig_nfc();
    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void createView();

    QList<std::shared_ptr<CouponListMo3>> m_couponList;
    bool m_isReq = false;
    bool m_isLimit = false;
    ReplyGuard m_reqGuard;
    quint64 m_reqSession = 0;
};
