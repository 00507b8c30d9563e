#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QList>
#include <QPointer>
#include <QVariantList>

#include <memory>

class HoldHisMO;
class LeftView_Q;
class MidView_Q;
class QuickDemoGuid;
class QuickStopPushView;
class TaskMaskView;
class TopView_Q;

// The quick trading tab: the top bar, the quick product list at the left and the middle region with
// chart and records. Each showing loads the products, the option settings, the notices of closed
// orders and the voucher setting.
class QuickDealView final : public LTBaseView {
    Q_OBJECT
public:
    explicit QuickDealView(const QRectF& frame, QWidget* parent = nullptr);

    void showView(bool show);
    bool showing() const { return m_showing; }
    void loadData();
    void reqOptionData();
    void reqOptionNotifyList();
    void reqQuickCanCredit();
    void showMask();
    void checkShowMask();
    // The notices of closed quick orders: compensated ones open their own window, the others the
    // paged pop-up; an empty list hides the pop-up.
    void configStopPushView(const QVariantList& list);
    void showWalletWin(const QList<std::shared_ptr<HoldHisMO>>& list);

    // The coach-mark pop-over of a guide type (22 to 25, 30), made on first use and found again by its
    // tag 800 + type while it is on this view; null for any other type or without its target.
    TaskMaskView* maskWithType(qint64 type);
    // The pop-over of the type, if one is on this view now.
    TaskMaskView* existingMask(qint64 type) const;
    void showMaskWithQuickType(qint64 type);
    void hideMaskWithQuickType(qint64 type);
    // The pop-overs that point into the order panel follow it when it moves.
    void updateMaskFrame();
    void updateAllMask();
    // What a guide points at: the account button, the records box, the order panel and its buttons.
    QWidget* maskTarget(qint64 type);

    TopView_Q* topView() const { return m_topView; }
    LeftView_Q* leftView() const { return m_leftView; }
    MidView_Q* midView() const { return m_midView; }
    QuickDemoGuid* mask();
    QuickStopPushView* stopPushView();
    bool hasStopPushView() const;

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The window's content box gives this view its frame; its parts follow every size it gets.
    void resizeEvent(QResizeEvent* event) override;

private:
    double m_lefty = 0;
    double m_midx = 0;
    bool m_showing = false;
    TopView_Q* m_topView = nullptr;
    LeftView_Q* m_leftView = nullptr;
    MidView_Q* m_midView = nullptr;
    QuickDemoGuid* m_mask = nullptr;
    QPointer<QuickStopPushView> m_stopPushView;
    QWidget* m_accountAnchor = nullptr;   // over the top bar's account button
    ReplyGuard m_initGuard;
    ReplyGuard m_notifyGuard;
};
