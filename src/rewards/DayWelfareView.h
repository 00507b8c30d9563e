#pragma once
#include "platform/BusyGuard.h"
#include "ui/LTBaseView.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class LTBaseScView;
class LTBaseView;
class LTPushButton;
class WQImageView;
class WQLabel;
class WelfareDayMo;

// The daily gift pop-up of the welfare centre, 330 wide: a header picture and title over the gift
// cards, claimed all together with one button or one by one with a button beside each card.
class DayWelfareView final : public LTBaseView {
    Q_OBJECT
public:
    explicit DayWelfareView(const QRectF& frame, QWidget* parent = nullptr);

    bool isAll = true;
    QString welfareKey;
    QList<std::shared_ptr<WelfareDayMo>> rewardList;
    // Runs after a claim was accepted.
    std::function<void()> successReviceAction;
    // Runs when a claim's outcome is unknown (its answer was not readable), so the offer is asked again.
    std::function<void()> claimUnknownAction;

    void setIsAll(bool all) { isAll = all; }
    void setWelfareKey(const QString& key) { welfareKey = key; }
    void setRewardList(const QList<std::shared_ptr<WelfareDayMo>>& list) { rewardList = list; }
    void setSuccessReviceAction(std::function<void()> action) { successReviceAction = std::move(action); }

    void showView();
    void hideAction();
    void reloadContent();
    // Puts the pop-up in its place on the page, its gift list scrolling where the page is too low
    // for the whole list; the page calls it again when it changes size.
    void placeInPage();
    LTPushButton* reviceBtnWithFrame(const QRectF& frame, const QString& stringTag);

    WQImageView* topImg() const { return m_topImg; }
    WQLabel* titleLab() const { return m_titleLab; }
    LTPushButton* closeBtn() const { return m_closeBtn; }
    LTBaseView* contentView() const { return m_contentView; }
    LTBaseView* giftView() const { return m_giftView; }
    WQLabel* tipLab() const { return m_tipLab; }
    LTPushButton* receiveAllBtn() const { return m_receiveAllBtn; }
    bool claiming() const { return m_claimGuard.busy(); }

    void changeLanguage() override;
    void changeThemeColor() override;

private:
    void reviceAction(QWidget* sender);
    void reqReviceDayWelfare(const QString& giftId, long long kind);
    void configTitle();
    void layoutBody(double listH);
    const char* eventFor(const char* oneAll, const char* severalAll, const char* oneByOne) const;

    WQImageView* m_topImg = nullptr;
    WQLabel* m_titleLab = nullptr;
    LTPushButton* m_closeBtn = nullptr;
    LTBaseView* m_contentView = nullptr;
    LTBaseScView* m_giftScroll = nullptr;
    LTBaseView* m_giftView = nullptr;
    WQLabel* m_tipLab = nullptr;
    LTPushButton* m_receiveAllBtn = nullptr;
    BusyGuard m_claimGuard;
    // The height of the whole gift list, as laid out before the pop-up is fitted into its page.
    double m_listH = 0;
};
