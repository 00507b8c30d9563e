#pragma once
#include "ui/LTBaseView.h"

// The network-status pop-up over the main window: the states of the quote feed and of the trade
// connection, each with a coloured dot, and a reconnect action while either is not connected.
// A click outside its box closes it.
class BottomNetSateView final : public LTBaseView {
    Q_OBJECT
public:
    explicit BottomNetSateView(QWidget* parent = nullptr);
    // A hidden pop-up over the content of the main window.
    static BottomNetSateView* createView();

    static constexpr double kBoxW = 225;
    static constexpr double kBoxH = 102;

    // Places the box with its bottom-right corner at the point.
    void configCVPoint(const QPointF& point);
    // Places the box with its right edge at the point's x and its top 12 points below its y.
    void configViewPoint(const QPointF& point);
    QRectF boxRect() const { return m_box; }
    void show();
    void hide();
    void reload();
    void reConnectAction();

    // The dot of a state: image and tool-tip key.
    static QString dotImage(uint state);
    static QString dotTipKey(uint state);
    bool reConnectShown() const;
    QRectF reConnectRect() const;

    void changeLanguage() override { update(); }
    void changeThemeColor() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF m_box;
};
