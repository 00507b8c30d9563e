#pragma once
#include "ui/LTBaseView.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QPointer>

#include <functional>

class LTBaseIV;
class LTLottieView;
class LTPushButton;
class LTSubBase;
class QLabel;
class QRegion;
struct Notification;

// The arrow pop-over that draws the client's coach marks: a bubble with a text (a title above it for
// task hints, a link button in style 2), a close button, an arrow pointing at the target, a short line
// and a pulsing dot on the target point. A guide (isTaskMask false) shows only while its per-user flag
// is not set; only the close button sets it. The pop-over is a child widget of its super view.
class TaskMaskView final : public LTBaseView {
    Q_OBJECT
public:
    // A new pop-over pointing at the target, not yet shown: arrow type 0 left, 1 right, 2 up, 3 down
    // (the side of the bubble that carries the arrow). The target point lies `distance` from the
    // target's edge; the bubble moves by minus `arrowOffset` along the arrow's side.
    static TaskMaskView* showAMV(uint arrowTyp, const QString& text, const QString& btnText, double arrowOffset,
                                 double distance, QWidget* targer, QWidget* superView);
    static TaskMaskView* showAMV(uint arrowTyp, const QString& text, const QString& btnText, QWidget* targer,
                                 QWidget* superView);
    static TaskMaskView* showAMV_arrowL(const QString& text, const QString& btnText, double arrowOffset, double distance,
                                        QWidget* targer, QWidget* superView);
    static TaskMaskView* showAMV_arrowL(const QString& text, const QString& btnText, QWidget* targer, QWidget* superView);
    static TaskMaskView* showAMV_arrowR(const QString& text, const QString& btnText, double arrowOffset, double distance,
                                        QWidget* targer, QWidget* superView);
    static TaskMaskView* showAMV_arrowR(const QString& text, const QString& btnText, QWidget* targer, QWidget* superView);
    static TaskMaskView* showAMV_arrowU(const QString& text, const QString& btnText, double arrowOffset, double distance,
                                        QWidget* targer, QWidget* superView);
    static TaskMaskView* showAMV_arrowU(const QString& text, const QString& btnText, QWidget* targer, QWidget* superView);
    static TaskMaskView* showAMV_arrowD(const QString& text, const QString& btnText, double arrowOffset, double distance,
                                        QWidget* targer, QWidget* superView);
    static TaskMaskView* showAMV_arrowD(const QString& text, QWidget* targer, QWidget* superView);
    static TaskMaskView* maskView();
    // Places a pop-over at its target again after a layout change (with its own distance and
    // offset, as when it was shown), its origin kept inside the super view; only its origin changes.
    static void calucateMask(TaskMaskView* mask, QWidget* targer);
    // A layer that stands over the whole window while it shows (the dimming behind a modal grid):
    // coach marks that come up or raise themselves meanwhile stay beneath it.
    static void keepAboveMarks(QWidget* cover);
    // A menu or panel inside the window's content (a drop-down list, the task centre): while it
    // shows, a mark that would stand over its drawn part (in its own coordinates; its whole rect when
    // none is given) waits hidden; the marks of its own targets stay.
    static void keepClearOf(QWidget* menu, std::function<QRegion()> drawn = {});

    TaskMaskView();
    ~TaskMaskView() override;

    bool isTaskMask = true;
    bool showing() const { return m_showing; }
    QString labText;
    QString btnText;
    uint arrowTyp() const { return m_arrowTyp; }
    void setArrowTyp(uint arrowTyp);
    quint64 typ = 0;
    uint amv_style = 0;
    std::function<void()> btnBlock;
    double arrowOffset = 0;
    double distance = 0;
    QFont labFont;
    QColor labTextColor;
    QFont btnFont;
    QColor btnTextColor;
    QColor btnBgColor;
    double maskW = 195;
    QColor maskColor;
    double arrW = 11, arrH = 19;
    QString arrImgName = QStringLiteral("MaskArrow_l");
    QPointer<QWidget> spv;
    QPointF arrowPoint;
    QMarginsF labEdge{12, 12, 12, 12};  // left, top, right, bottom
    QMarginsF btnEdge{12, 0, 12, 12};

    void show();
    void shut();
    void closeMask();
    void btnClick();
    void updateLabText(const QString& text);
    void updateFrameWithTarger(QWidget* targer, QWidget* superView);
    void configProperty();
    void configView();
    bool step4Type() const { return typ >= 1 && typ <= 4; }
    static bool checkMaskWithTabsEqual(quint64 type);
    void changeThemeColor() override;

    // The control the pointer points at; while shown the pop-over follows it wherever it moves
    // or resizes (window resize, full screen, a theme or language relayout, scrolling), and hides
    // while the view that holds it is off screen.
    QWidget* target() const { return m_target; }

    LTLottieView* breathingImg() const { return m_breathingImg; }
    LTSubBase* lineView() const { return m_lineView; }
    LTSubBase* bubble() const { return m_maskView; }
    LTBaseIV* arrowIV() const { return m_arrowIV; }
    QLabel* titleLab() const { return m_titleLab; }
    QLabel* lab() const { return m_lab; }
    LTPushButton* rbtn() const { return m_rbtn; }
    LTPushButton* btn() const { return m_btn; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void createView();
    // The arrow the layout draws; configView may turn the asked one round to keep the bubble in sight.
    void useArrow(uint arrowTyp);
    void setTargetPoint(QWidget* targer);
    void followTarget();
    void watchTarget(bool watch);
    bool targetOnScreen() const;
    void followVisibility();
    // Marks shown at once take turns where they would stand over each other: the one shown last
    // stays, an earlier one waits, hidden, until the way is clear (the later one closed or moved off).
    static void restack();
    QRegion drawnInWindow() const;
    void raiseUnderCovers();
    void configTrack_Show(bool shown);
    void hideMask(const Notification& n);
    void leaveSuperview();
    void playBreathing();
    // The widget of the window under a point of the pop-over, the pop-over left out.
    QWidget* widgetBeneath(const QPointF& local);
    // Hands a press on the pointer, and the moves and release that follow it, to what lies beneath.
    bool forwardMouse(QMouseEvent* event);

    bool m_showing = false;
    uint m_arrowTyp = 0;
    uint m_askedArrowTyp = 0;
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_pressTarget;
    // Where the pop-over's origin lies from the target point, as the last layout put it.
    QPointF m_originFromPoint;
    // How far the last layout slid the bubble along its arrow's side to keep it inside the super view.
    double m_fitShift = 0;
    double fitShift(const QRectF& frame, double bubbleW, double bubbleH) const;
    QList<QPointer<QWidget>> m_watched;
    bool m_visibilityPending = false;
    LTLottieView* m_breathingImg = nullptr;
    LTSubBase* m_lineView = nullptr;
    LTSubBase* m_maskView = nullptr;
    LTBaseIV* m_arrowIV = nullptr;
    QLabel* m_titleLab = nullptr;
    QLabel* m_lab = nullptr;
    LTPushButton* m_rbtn = nullptr;
    LTPushButton* m_btn = nullptr;
};
