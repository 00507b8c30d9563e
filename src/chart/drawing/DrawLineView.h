#pragma once
#include "chart/drawing/DrawLineMo.h"
#include "ui/LTBaseView.h"

#include <QHash>
#include <functional>
#include <memory>

class DrawLineSubView;
class LTStockDrawMO;
class LTStockMO;

// The drawing canvas of one chart: the drawings of the charted product and period, placed click
// by click, selected, dragged, hidden and removed. It lays over the price pane's plot area.
//
// Hosting (what the chart calls):
// - Create it as a child of the chart widget and give it the plot area's frame (setFrame); it is
//   transparent and ignores the mouse, so the chart keeps its pointer handling and forwards:
//   a click in draw mode to drawWithPoint, a move while placing to drawWithMovedPoint, a press
//   outside draw mode to isEditLayerWithPoint, a drag to drawWithEditPoint and the release to
//   drawWithEditEnd while isEditing, a double click on a selected text to beginTextEditing.
//   Points are in canvas coordinates (the plot area's).
// - The mapping is the chart's viewport (setDrawMO): time to x (xCoordWithTime), x to the bar's
//   time (timeFormXCoord), price to y (yCoordFormPrice) and y to price; the chart keeps it alive
//   and calls setDrawMO or setNeedsLayout after every scroll, zoom, resize or new bars.
// - Painting: by default the canvas paints itself over the chart. A chart that composes its own
//   picture calls setPaintsItself(false) and paint(painter) with its painter translated to the
//   plot area's origin; setRedrawRequest tells it when the drawings need painting again.
class DrawLineView final : public LTBaseView {
    Q_OBJECT
public:
    explicit DrawLineView(QWidget* parent = nullptr);
    ~DrawLineView() override;

    void setFrame(const QRectF& frame);
    void setCode(const QString& code) { m_code = code; }
    QString code() const { return m_code; }
    void setKlineType(const QString& klineType) { m_klineType = klineType; }
    QString klineType() const { return m_klineType; }
    void setTimeSpc(qint64 seconds) { m_timeSpc = seconds; }
    qint64 timeSpc() const { return m_timeSpc; }

    // Replaces the drawings (the chart passes DrawLineManager::drawInfosForCode): ends a placement
    // in progress and drops the views of drawings no longer listed.
    void setDrawInfos(const DrawLineMoList& drawInfos);
    // The same product and period's set read again (new bars, the server's copy stored): the
    // records on screen take the stored values in place and a placement in progress goes on.
    void reloadDrawInfos(const DrawLineMoList& drawInfos);
    const DrawLineMoList& drawInfos() const { return m_drawInfos; }
    void setDrawMO(const LTStockDrawMO* viewport);
    const LTStockDrawMO* drawMO() const { return m_drawMO; }
    // The viewport changed in place: lay out again and repaint.
    void setNeedsLayout();

    void setCurrentType(uint type) { m_currentType = type; }
    uint currentType() const { return m_currentType; }
    bool isNewDraw() const { return m_isNewDraw; }
    void setIsNewDraw(bool isNewDraw) { m_isNewDraw = isNewDraw; }
    bool isEditing() const { return m_isEditing; }
    void setIsEditing(bool editing);
    DrawLineSubView* curEditlayer() const { return m_curEditlayer.get(); }
    void setEndDraw(std::function<void()> block) { m_endDraw = std::move(block); }
    QString curFontLayerId() const { return m_curFontLayerId; }
    void setCurFontLayerId(const QString& ID);
    int curTapIdx() const { return m_curTapIdx; }
    double norWidth() const { return m_norWidth; }
    QColor norColor() const { return m_norColor; }

    // Clicks needed to place a drawing of the type; isOnlyPoint: the current type needs one.
    static int endNeedPointNum(uint type);
    bool isOnlyPoint() const { return endNeedPointNum(m_currentType) == 1; }

    // ---- pointer
    void drawWithPoint(const QPointF& p, qint64 goods, const LTStockMO& bar, const QString& price);
    void drawWithMovedPoint(const QPointF& p);
    bool isEditLayerWithPoint(const QPointF& p);
    void drawWithEditPoint(const QPointF& p);
    void drawWithEditEnd();
    // Focuses the text of the selected text drawing (the chart's double click).
    void beginTextEditing();

    // ---- list operations
    void selectForDrawInfo(const DrawLineMoPtr& mo);
    void removeForDrawInfo(const DrawLineMoPtr& mo);
    // Show (true): every hidden drawing shows again and is stored so, in one write and one upload.
    // Hide (false): drawings hide through the hub's switch (no flag is set) and editing ends.
    void showHideAllLayer(bool show);
    void cancel();
    void clear();

    // ---- painting
    void setPaintsItself(bool paintsItself);
    bool paintsItself() const { return m_paintsItself; }
    void setRedrawRequest(std::function<void()> block) { m_redrawRequest = std::move(block); }
    // Lays out every drawing for the current viewport when needed and paints them.
    void paint(QPainter& painter);
    // The layout pass alone (also run by hit tests when the viewport changed since the last one).
    void layoutDrawings();
    DrawLineSubView* subViewForID(const QString& ID) const;
    int subViewCount() const { return int(m_subViews.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeThemeColor() override;

private:
    std::shared_ptr<DrawLineSubView> makeSubView(const DrawLineMoPtr& mo);
    void removeSubView(const QString& ID);
    void takeDrawInfos(const DrawLineMoList& drawInfos, const DrawLineMoPtr& unfinished);
    void makeCurrent(const std::shared_ptr<DrawLineSubView>& view);
    void requestRedraw();
    void ensureLayout();
    void saveDrawing(const DrawLineMoPtr& mo);

    bool m_isNewDraw = true;
    bool m_isEditing = false;
    DrawLineMoList m_drawInfos;
    uint m_currentType = 0;
    const LTStockDrawMO* m_drawMO = nullptr;
    QString m_code;
    QString m_klineType;
    qint64 m_timeSpc = 60;
    int m_curTapIdx = 0;
    QString m_curFontLayerId;
    std::function<void()> m_endDraw;
    std::shared_ptr<DrawLineSubView> m_curEditlayer;
    double m_norWidth = 1.0;
    QColor m_norColor;
    QHash<QString, std::shared_ptr<DrawLineSubView>> m_subViews;
    bool m_paintsItself = true;
    bool m_needsLayout = true;
    std::function<void()> m_redrawRequest;
};
