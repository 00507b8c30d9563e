#pragma once
#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class CALayer;
class LTTrackingArea;
class QMouseEvent;

// The hover behaviour shared by TolTipView, TolTipTextField and TolTipButton: a rounded highlight
// behind the content and the one mouse tooltip label of the front window, shown on enter, following
// the pointer on every move and gone on exit, with no delays. Owners may listen (enterBlock) or take
// the hover over (userControlEnterBlock). Owners hold themselves weakly inside the callbacks.
class TolTipHover {
public:
    using EnterBlock = std::function<void(bool entered, const QMouseEvent& event)>;

    explicit TolTipHover(QWidget* host);
    virtual ~TolTipHover();
    TolTipHover(const TolTipHover&) = delete;
    TolTipHover& operator=(const TolTipHover&) = delete;

    // Tooltip text; a null or empty text shows no label.
    QString tolTip;
    // Fixed position of the label, used when x > 0 or y > 0.
    QPointF tolTipPoint;
    bool showTolBg = true;
    // When set, hovering counts only while this view is the front window's content view.
    QPointer<QWidget> windowView;
    EnterBlock enterBlock;
    EnterBlock userControlEnterBlock;
    bool canShow = true;
    double offectX = 0;
    double offectY = 0;
    bool pointingHandCursor = false;

    void setTolTip(const QString& text) { tolTip = text; }

    // The highlight's size, centred in the view; every frame change through setFrame resets it.
    QSizeF tolBgSize() const { return m_tolBgSize; }
    void setTolBgSize(const QSizeF& size);
    QColor tolBgColor() const { return m_tolBgColor; }
    void setTolBgColor(const QColor& color);
    double tolBgRadius() const { return m_tolBgRadius; }
    void setTolBgRadius(double radius);
    // The highlight layer, made on first request, lowest under the view's drawing; shown only in a
    // view that has a layer of its own (layer-backed).
    CALayer* bgLayer();
    void config_bgLayerFrame();

    LTTrackingArea* area() const { return m_area; }
    virtual void lt_addTrackingArea();

    virtual bool checkCanShow() const;
    virtual void mouseEntered(const QMouseEvent& event);
    virtual void mouseMoved(const QMouseEvent& event);
    virtual void mouseExited(const QMouseEvent& event);
    void mouseEnteredShowBg();
    void mouseExitedHideBg();
    virtual void showTolTip(const QMouseEvent& event);
    // Hides the highlight and the shared label at once (owners call it when a click opens something).
    void hideTolTip();
    // The top-most ancestor; the view itself without a parent.
    QWidget* getSpView() const;
    void cursorUpdate(const QMouseEvent& event);
    // Whether the pointer is over the view and the view shows its hover look.
    bool isHovered() const { return m_hovered; }

protected:
    // What setFrame does besides moving: highlight laid out, tracking renewed, highlight size reset.
    void frameChanged(bool renewTracking);
    // Keeps the highlight covering the view when its size changes by other means than setFrame.
    void sizeChanged();
    // The point of the label under the view at the pointer, in the front window view's coordinates:
    // pointer x and the view's bottom edge, measured in `reference`.
    QPointF tipPoint(const QMouseEvent& event, QWidget* reference) const;
    void installArea(const QRectF& rect, unsigned options);
    bool windowViewBlocks() const;
    void runEnter(const QMouseEvent& event);
    void runExit(const QMouseEvent& event);

    QWidget* m_host;
    LTTrackingArea* m_area = nullptr;
    std::shared_ptr<CALayer> m_bgLayer;
    QSizeF m_tolBgSize;
    bool m_tolBgSizeSet = false;
    QColor m_tolBgColor;
    double m_tolBgRadius = 0;
    bool m_hovered = false;
    bool m_cursorSet = false;
};
