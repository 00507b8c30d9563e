#pragma once
#include "records/RecordHeadBase.h"
#include "ui/LTTextLine.h"

#include <QPixmap>
#include <QPointer>

#include <functional>

class TaskMaskView;

// The records tab bar: five tabs (positions, pending orders, position history, pending-order history,
// price alerts) side by side, the selected one twice as wide with its name and count, the others
// with their count only, and a collapse button at the right. Announces the selection with
// NFCK_SelectRecordType; a look at a history tab clears its red point.
class RecordHead final : public RecordHeadBase {
    Q_OBJECT
public:
    explicit RecordHead(QWidget* parent = nullptr);

    static constexpr double kBtnX = 55, kBtnH = 24;

    void configFrame(const QRectF& rect) override;
    void configSelIdx(qint64 index) override;
    void hideAction();
    bool hideRecord() const { return m_hideRecord; }

    // Called with the selected tab's x and width after each tab layout.
    std::function<void(double x, double w)> offectWhiteViewBlock;

    double btnW() const { return m_btnW; }
    QRectF tabFrame(int index) const;
    // The width each other tab lends the selected one so that its title fits.
    double lentWidth() const;

protected:
    // A longer or shorter title may change what the tabs lend the selected one.
    void titlesChanged() override { configInViewBtnFrame(); }

public:
    QRectF hideBtnFrame() const;
    QString tabTitle(int index) const;
    double redPointX(int index) const;

    // The tooltip at a point of the bar: a tab's name or the hide button's action; none outside the
    // trading view.
    QString toolTipAt(const QPointF& at) const;
    // The positions coach mark (once per user) and the task link's pop-over, both at the positions tab.
    void showHoldMask();
    void showTaskMask(const QVariant& taskName);
    bool holdMaskShowing() const;
    TaskMaskView* holdMask() const;
    TaskMaskView* taskMask() const;
    // The positions tab's place, the target of both pop-overs.
    QWidget* positionsBtn() const { return m_positionsBtn; }
    void screenResize();
    // The positions coach mark, while showing, takes its text again and follows the tab.
    void updateMask();

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void configInViewBtnFrame();

    bool m_hideRecord = false;
    QWidget* m_positionsBtn = nullptr;
    QPointer<TaskMaskView> m_holdMask;
    QPointer<TaskMaskView> m_maskView;
    double m_btnW = 0;
    LTElidedLine m_tabTitles[5];  // each tab's title as it fits, kept between paints
    QPixmap m_box;                // the rounded box behind the tabs, for its size, colours and pixel ratio
    QRgb m_boxFill = 0, m_boxLine = 0;
};
