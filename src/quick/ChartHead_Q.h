#pragma once
#include "model/QuoteObserver.h"
#include "platform/Scheduler.h"
#include "ui/LTChartBaseView.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AskBidView2_Q;
class ProductMO;
class QuotationMO;

// The 64-point header over the quick chart. Line one: the product code, its open-order badge, its
// full name and the full-view toggle. Line two: the price pair, the interval button and the zoom and
// chart-lines tools. Painted; its buttons are hit areas.
class ChartHead_Q final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit ChartHead_Q(QWidget* parent = nullptr);

    static constexpr double vh = 64;
    static constexpr double vh_old = 36;
    static constexpr double spaceW = 6;
    static constexpr double btnH = 18;
    static constexpr double btnY = (36 - 18) / 2.0;
    static constexpr double mar = 9;
    static constexpr double nameLabH = 15;
    // While the interval table is missing it is asked for again this long after each answer.
    static constexpr double kRetrySeconds = 1.0;

    std::function<void(bool zoomIn)> zoomBlock;
    std::function<void(qint64 index)> changeChartTimeInd;
    std::function<void(const QPointF& point)> showLineMenuBlock;

    void configFrame(const QRectF& rect) override;
    void changeMO(const std::shared_ptr<ProductMO>& mo);
    void changeThemeColor() override;
    void changeLanguage() override;

    // Badge and counts.
    void configHoldNum(qint64 count);
    void changeHoldNum();
    void holdNumAction();
    // Intervals: the table of the hub, the choice by index into its keys, the list of choices.
    void configMenu();
    void configMenu(qint64 index);
    void showMenu();
    void zoomInAction();
    void zoomOutAction();
    void showLineAction();
    void fullAction();
    // A live quote of the shown contract; another exchange's quote of the same code is ignored.
    void socketReceiveData(const std::shared_ptr<QuotationMO>& quote);

    // What the header shows, for tests.
    const std::shared_ptr<ProductMO>& mo() const { return m_mo; }
    QString name() const { return m_name; }
    QString fullName() const { return m_fullName; }
    qint64 holdNum() const { return m_holdNum; }
    bool badgeShown() const { return m_holdNum > 0; }
    QString badgeTitle() const;
    qint64 curIdx() const { return m_curIdx; }
    QString intervalTitle() const { return m_intervalTitle; }
    // The menu rows: titles of the offered intervals, and the index in the hub's keys of each.
    const QStringList& list() const { return m_list; }
    const QList<int>& listIndexes() const { return m_listIdx; }
    bool retryPending() const { return Scheduler::shared().isPending(m_retryId) || m_asking; }
    bool asking() const { return m_asking; }
    QString fullImageName() const;
    QString fullToolTip() const;
    bool toolTipsAllowed() const;
    AskBidView2_Q* sellBuyView2() const { return m_sellBuyView2; }

    // Hit areas in the header's coordinates.
    QRectF nameRect() const { return m_nameRect; }
    QRectF badgeRect() const { return QRectF(m_nameRect.right(), m_nameRect.y(), 15, 15); }
    QRectF fullNameRect() const { return QRectF(badgeRect().right() + 10, m_nameRect.y(), 200, nameLabH); }
    QRectF fullBtnRect() const { return QRectF(width() - spaceW - btnH, btnY, btnH, btnH); }
    QRectF toolRect() const { return QRectF(width() - 72, y2(), 72, btnH); }
    QRectF toolBtnRect(int index) const { return QRectF(toolRect().x() + 24 * index, y2(), btnH, btnH); }
    QRectF menuBtnRect() const { return QRectF(toolRect().x() - mar - 42, y2(), 42, btnH); }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double y2() const { return m_nameRect.bottom() + 12; }
    void configLabsFrame();
    void scheduleRetry();
    void askIntervals();
    QPointF toKeyWindow(const QPointF& local) const;

    std::shared_ptr<ProductMO> m_mo;
    QString m_name = QStringLiteral("_");
    QString m_fullName = QStringLiteral("_");
    qint64 m_holdNum = 0;
    qint64 m_curIdx = 0;
    QString m_intervalTitle;
    QStringList m_list;
    QList<int> m_listIdx;
    QRectF m_nameRect{10, (36 - 15) / 2.0, 0, nameLabH};
    AskBidView2_Q* m_sellBuyView2 = nullptr;
    Scheduler::Id m_retryId = 0;
    bool m_asking = false;
    QuoteObserver m_quotes;
};
