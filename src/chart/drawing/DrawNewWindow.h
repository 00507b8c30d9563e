#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>
#include <functional>

class DrawTypeChooseView;

// The drawing tools palette: pointer, rectangle, Fibonacci levels, the line family (8 sub-types),
// text, the arrow family (3 sub-types), show or hide all drawings (the eye) and delete all. It sits
// inside the main window's content box, moves when dragged and reports every choice through its
// closures; it never touches the canvas or the store. Buttons are painted from their frames.
class DrawNewWindow final : public LTBaseView {
    Q_OBJECT
public:
    explicit DrawNewWindow(const QRectF& frame, QWidget* parent = nullptr);
    ~DrawNewWindow() override;

    enum Tag { kNor = 400, kRectangle, kGold, kLines, kText, kArrows, kEye, kDelete, kMoreLines = 409, kMoreArrows = 410 };

    bool showMoreLine = false;
    bool showMoreArrow = false;
    bool canShowDrawLine = true;
    int curLineIdx = 0;
    int curArrowIdx = 0;
    std::function<void()> deleteDrawAction;
    std::function<void()> cancelDrawAction;
    std::function<void(bool)> eyeDrawAction;
    std::function<void()> changeDrawTypeAction;
    // The close button hid the palette.
    std::function<void()> closeDrawAction;

    uint curDrawType() const { return m_curDrawType; }
    void setCurDrawType(uint type) { m_curDrawType = type; }
    void setChangeDrawTypeAction(std::function<void()> block) { changeDrawTypeAction = std::move(block); }
    void setDeleteDrawAction(std::function<void()> block) { deleteDrawAction = std::move(block); }
    void setEyeDrawAction(std::function<void(bool)> block) { eyeDrawAction = std::move(block); }
    void setCancelDrawAction(std::function<void()> block) { cancelDrawAction = std::move(block); }
    void setCloseDrawAction(std::function<void()> block) { closeDrawAction = std::move(block); }

    // The hub's switch that says whether drawings are shown.
    static bool canShowDrawLineNow();
    // The type code of a sub-type index of the lines (isLine) or arrows family; 0 past the table.
    static uint configDrawType(int idx, bool isLine);
    static QString lineIcon(int idx);
    static QString arrowIcon(int idx);

    void showAction();
    void hideAction();
    void cancelAction();
    void eyeBtnAction();
    void btnAction(int tag);
    void tapCell(int row);
    void chooseBGAction();
    void moreLineAction();
    void moreArrowAction();
    void setShowMoreLine(bool show);
    void setShowMoreArrow(bool show);
    void eyeConfig(bool show);
    void resetNorBtn();

    // ---- what the palette shows (tests and tooltips)
    QRectF buttonFrame(int tag) const;     // in panel coordinates
    QString buttonImage(int tag) const;
    QString buttonToolTip(int tag) const;
    int highlightedTag() const { return m_curDrawBtn; }
    DrawTypeChooseView* chooseView() const;
    // The button under a point in panel coordinates (the right parts of lines and arrows first); 0 for none.
    int tagAt(const QPointF& p) const;

    void changeThemeColor() override;
    void changeLanguage() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createView();
    void showChooseView();
    void hideChooseView();
    void configChooseData();
    void moveTo(const QPointF& pointerInParent);
    QColor buttonTint(int tag) const;

    uint m_curDrawType = 0;
    int m_curDrawBtn = kNor;
    int m_hoverTag = 0;
    QPointF m_beginPoint;
    QPointF m_pressPoint;
    bool m_dragging = false;
    bool m_pressed = false;
    QPointer<DrawTypeChooseView> m_chooseView;
    // A press outside the open list closed it: its release is caught too.
    bool m_catchRelease = false;
};
