#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QList>
#include <QStringList>

#include <memory>

class HoldHisMO;
class LTBaseIV;
class LTPushButton;
class WQLabel;

// The floating panel of closed quick orders: one notice a page (result, amount, opening price,
// profit or loss, fee), paged, draggable inside its container. Hiding it reports every listed notice
// as shown, one request after another.
class QuickStopPushView final : public LTBaseView {
    Q_OBJECT
public:
    explicit QuickStopPushView(const QRectF& frame, QWidget* parent = nullptr);

    const QList<std::shared_ptr<HoldHisMO>>& list() const { return m_list; }
    // Keeps the page shown, within 1 … the number of notices.
    void setList(const QList<std::shared_ptr<HoldHisMO>>& list);
    qint64 curPage() const { return m_curPage; }
    qint64 allPage() const { return m_allPage; }
    void setCurPage(qint64 page);
    void subPage();
    void addPage();
    const QStringList& orderIdList() const { return m_orderIdList; }

    void showView();
    void hideView();
    void reqOptionNotifyShowAll();
    // The drag: the pointer in the container's coordinates, at its start and at every move.
    void moveGesture(const QPointF& point, bool began);

    void changeLanguage() override;
    void changeThemeColor() override;

    // What the card shows.
    QString titleText() const;
    QString amountText() const;
    QString closePriceCaption() const;
    QString closePriceText() const;
    QString plCaption() const;
    QString plText() const;
    QColor plColor() const;
    QString feeText() const;
    QString pageText() const;
    bool voucherIconShown() const;
    bool plHelpShown() const;
    LTPushButton* leftBtn() const { return m_leftBtn; }
    LTPushButton* rightBtn() const { return m_rightBtn; }
    LTPushButton* closeBtn() const { return m_closeBtn; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void createView();
    void reloadScrollView();
    void reloadPageView();
    void reqOptionNotifyShow(const QString& orderId);
    void logoutAction();

    QList<std::shared_ptr<HoldHisMO>> m_list;
    qint64 m_curPage = 1;
    qint64 m_allPage = 1;
    QStringList m_orderIdList;
    QPointF m_old;
    bool m_reporting = false;

    QWidget* m_headView = nullptr;
    WQLabel* m_titleLab = nullptr;
    LTPushButton* m_closeBtn = nullptr;
    QWidget* m_orderView = nullptr;
    WQLabel* m_amountTip = nullptr;
    WQLabel* m_closePriceTip = nullptr;
    WQLabel* m_plTip = nullptr;
    WQLabel* m_feeTip = nullptr;
    WQLabel* m_amountLab = nullptr;
    WQLabel* m_closePriceLab = nullptr;
    WQLabel* m_plLab = nullptr;
    WQLabel* m_feeLab = nullptr;
    LTPushButton* m_quanIcon = nullptr;
    LTPushButton* m_plBtn = nullptr;
    QWidget* m_pageView = nullptr;
    LTPushButton* m_leftBtn = nullptr;
    WQLabel* m_pageLab = nullptr;
    LTPushButton* m_rightBtn = nullptr;

    ReplyGuard m_reportGuard;
};
