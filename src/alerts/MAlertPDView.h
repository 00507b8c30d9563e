#pragma once
#include "ui/LTBaseView.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

// One labelled pull-down field of the alert editor: a top label (optionally ending in an info image
// that swaps to a hover image and shows the field's tool tip at the mouse), a value box with a menu
// arrow, and an error line under the box. A click on the value or the arrow asks the owner to open
// the field's menu; the field has no menu of its own.
class MAlertPDView final : public LTBaseView {
    Q_OBJECT
public:
    explicit MAlertPDView(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kTopH = 15, kBoxGap = 3, kBoxH = 24, kErrorH = 12;

    QString topText;
    QString topIcon;
    QString topIconH;
    QString leftText;
    QString errorText;
    QString tolTip;
    bool canNotShowToltip = false;
    bool showTip = false;
    QPointF curPoint_tolTip;
    std::function<void(QWidget* sender)> menuBlock;

    void configSubsFrame() override;
    void setTopText(const QString& text);
    void config(const QString& text, const QString& iconName);
    void setTopIconH(const QString& iconName) { topIconH = iconName; }
    void setLeftText(const QString& text);
    void setErrorText(const QString& text);
    void setMenuBlock(std::function<void(QWidget*)> block) { menuBlock = std::move(block); }
    // Widens the field and its top label (and the info area); the value box keeps its width.
    void changeTipW(double width);
    // Widens the value box (never below the width it was made with, never past `maxWidth`) so the
    // widest of `values` shows whole beside the menu arrow; the field grows with its box.
    void fitBoxTo(const QStringList& values, double maxWidth);
    void setTolTip(const QString& text);
    void setCanNotShowToltip(bool value) { canNotShowToltip = value; }
    void changeThemeColor() override;

    QRectF boxRect() const { return QRectF(0, kTopH + kBoxGap, m_boxW, kBoxH); }
    // The info image at the top label's right end, where the tool tip is tracked.
    QRectF infoRect() const { return m_infoRect; }
    QString shownTopIcon() const { return m_hoverIcon ? topIconH : topIcon; }
    // Shows (point inside the field's parent) or hides the tool tip, as the mouse moves.
    void showPLTip(bool show, const QPointF& point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void remakeInfoArea();

    double m_boxW = 0;
    double m_minBoxW = 0;
    QRectF m_infoRect;
    bool m_hoverIcon = false;
};
