#pragma once
#include "ui/LTChartBaseView.h"

#include <QList>
#include <QPointF>
#include <QVariantList>

class LTBaseView;
class QEventPoint;
class QPushButton;

// Base of a touch- and scroll-driven small chart: the state such a chart shares (crosshair shown,
// drawing mode, one-screen display, landscape) and the hooks a concrete chart fills in. The hooks
// do nothing here.
class LTStockBaseView : public LTChartBaseView {
    Q_OBJECT
public:
    explicit LTStockBaseView(const QRectF& frame, QWidget* parent = nullptr);

    bool oneScreenShow = false;
    bool showCrossLine = false;
    bool drawMode = false;
    bool landscape = false;
    LTBaseView* bgHLineView() const { return m_bgHLineView; }
    QPushButton* landscapeBtn() const { return m_landscapeBtn; }

    // Removes the grid lines; a subclass draws them anew.
    void configBgHLines();
    // Scrolling of the chart's scroll view: while scrolling, at the end of a drag and at the end of
    // the deceleration. Nothing happens while every bar fits on one screen.
    void scrollViewDidScroll(double x);
    void scrollViewDidEndDragging(double x, bool willDecelerate);
    void scrollViewDidEndDecelerating(double x);
    void configShowCrossLine(bool show) { showCrossLine = show; }
    void show(bool show);
    void landscapeAction();
    void verticalAction();

    // ---- hooks
    virtual void kLineScroll(double x, bool needCheck) { Q_UNUSED(x); Q_UNUSED(needCheck); }
    virtual void configTouches(const QList<QEventPoint>& touches) { Q_UNUSED(touches); }
    virtual void addGestureRecognizers() {}
    virtual void tapAction(const QPointF& p) { Q_UNUSED(p); }
    virtual void longAction(const QPointF& p) { Q_UNUSED(p); }
    virtual void configTouchePoint(const QPointF& p) { Q_UNUSED(p); }
    virtual void configPanPoint(const QPointF& p) { Q_UNUSED(p); }
    virtual void configDrawTouchePoint(const QPointF& p) { Q_UNUSED(p); }
    virtual void changeColorIsDay(bool isDay) { Q_UNUSED(isDay); }
    virtual void changeToLandscape() {}
    virtual void configRemindLines(const QVariantList& reminds) { Q_UNUSED(reminds); }
    virtual void drawRemindLines() {}
    virtual void configHoldLines(const QVariantList& holds) { Q_UNUSED(holds); }
    virtual void drawHoldLines() {}

protected:
    bool event(QEvent* event) override;

private:
    LTBaseView* m_bgHLineView = nullptr;
    QPushButton* m_landscapeBtn = nullptr;
};
