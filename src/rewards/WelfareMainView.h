#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QList>
#include <QPointer>

#include <memory>

class DayWelfareView;
class WebTabsView;
class WelfareDayMo;

// The welfare centre: the tabbed pages of the welfare offers filling the content area and, over
// the first tab, the daily gift pop-up while there are gifts to claim.
class WelfareMainView final : public LTBaseView {
    Q_OBJECT
public:
    explicit WelfareMainView(const QRectF& frame, QWidget* parent = nullptr);

    void showView();
    void reqDayWelfareInfo();
    void checkShowAlert();
    void dayWelfareReviced();
    // Forgets the account's gifts and their key; a reply still under way is dropped.
    void logout();

    WebTabsView* webTabsView() const { return m_webTabsView; }
    // Made on first use.
    DayWelfareView* welAlertView();
    DayWelfareView* welAlertViewIfMade() const;
    const QList<std::shared_ptr<WelfareDayMo>>& rewardList() const { return m_rewardList; }

    void changeLanguage() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The rule of the daily gift: the first tab chosen, gifts to claim and at least three tabs.
    bool giftShows() const;

    WebTabsView* m_webTabsView = nullptr;
    QPointer<DayWelfareView> m_welAlertView;
    QList<std::shared_ptr<WelfareDayMo>> m_rewardList;
    ReplyGuard m_giftGuard;
};
