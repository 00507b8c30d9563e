/*
 * Holds a shared drawing record, the values its controls show, and closures that hand actions such
 * as clone and delete back to the owner. The owner passes the record in through setMo and the
 * closures through their setters, and mo() gives the record back. Drop-downs, the colour view and
 * the colour dialog are held by weak pointers, which read null once the widget is destroyed.
 */
#pragma once
#include "chart/drawing/DrawLineMo.h"
#include "ui/LTBaseView.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class QColorDialog;
class WQColorView;

// The floating bar that edits the selected drawing: colour (a non-modal colour dialog transient
// to the main window), width 1 to 4, line kind, lock, delete, and an overflow menu with clone and
// hide/show. It changes the record it is given and reports through its three closures.
// Controls other than the colour swatch are painted from their frames.
class DrawEditWindow final : public LTBaseView {
    Q_OBJECT
public:
    explicit DrawEditWindow(QWidget* parent = nullptr);
    ~DrawEditWindow() override;

    // kNone is -1 so that 0 stays free for kColor; curBtnIdx starts at kNone.
    enum Control { kNone = -1, kColor = 0, kWidth = 1, kKind = 2 };
    // Numbered from 1, so the initial 0 of m_hoverPart matches no part. The numbers differ from
    // Control: width is 1 there but 2 here, so the two must not be mixed.
    enum Part { kGrip = 1, kWidthControl, kKindControl, kLock, kDelete, kMore };

    bool isLock = false;
    double subW = 48;
    double subH = 18;
    double spc = 12;
    double lineWidth = 1;
    uint lineType = 0;
    int curBtnIdx = kNone;
    int track_num2 = 1;
    // Four names with indexes 0 to 3, the same range to which a stored line type is clamped on
    // loading.
    QStringList lineTypeImgs{QStringLiteral("draw_linetype_0"), QStringLiteral("draw_linetype_1"),
                             QStringLiteral("draw_linetype_2"), QStringLiteral("draw_linetype_3")};
    // These closures start empty, and calling an empty std::function throws, so test them before a
    // call.
    std::function<void()> cloneAction;
    std::function<void()> reDrawAction;
    std::function<void()> deleteAction;

    // Returns a reference to the member; copy the pointer to keep the record alive after the bar
    // takes another.
    const DrawLineMoPtr& mo() const { return m_mo; }
    void setMo(const DrawLineMoPtr& mo);
    void setReDrawAction(std::function<void()> block) { reDrawAction = std::move(block); }
    void setCloneAction(std::function<void()> block) { cloneAction = std::move(block); }
    void setDeleteAction(std::function<void()> block) { deleteAction = std::move(block); }

    void showAction();
    void hideAction();
    void lockAction();
    void hideShowAction();
    void cloneCurLayerAction();
    void btnAction(int part);
    void resetChoose(int idx);
    void showExpendView();
    void expendChoose(int row);
    void showMoreMenu();
    void expendChoose_more(int tag);
    void closeDropDowns();
    void chooseColor();
    void changeColor(const QColor& color);

    // ---- what the bar shows (tests)
    QRectF partFrame(int part) const;
    bool showsWidthAndKind() const;
    QWidget* expendView() const { return m_expendView; }
    QWidget* expendViewMore() const { return m_expendViewMore; }
    int expendRowCount() const;
    QRectF expendRowFrame(int row) const;
    QString moreRowTitle(int tag) const;
    WQColorView* colorView() const;
    QColorDialog* colorDialog() const;
    int partAt(const QPointF& p) const;

    void changeThemeColor() override;
    void changeLanguage() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void configView();
    void trackWithControl(int control);
    void moveTo(const QPointF& pointerInParent);
    void paintExpend(QPainter& p, QWidget* list);
    void paintMore(QPainter& p, QWidget* menu);

    // Lets the drop-down class reach private members such as paintExpend and paintMore.
    friend class DrawEditDropDown;
    DrawLineMoPtr m_mo;
    QPointer<WQColorView> m_curCorBtn;
    QPointer<QWidget> m_expendView;
    QPointer<QWidget> m_expendViewMore;
    QPointer<QColorDialog> m_colorDialog;
    int m_hoverPart = 0;
    QPointF m_beginPoint;
    QPointF m_pressPoint;
    bool m_pressed = false;
    bool m_dragging = false;
};
