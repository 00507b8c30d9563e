#pragma once
#include "ui/LTBaseView.h"

#include <functional>

// A time with two small arrows: up (earlier) and down (later).
class AddSubView final : public LTBaseView {
    Q_OBJECT
public:
    explicit AddSubView(const QRectF& frame, QWidget* parent = nullptr);

    void setTime(const QString& time);
    QString time() const { return m_time; }
    void upBtnEnable(bool enable);
    void downBtnEnable(bool enable);
    bool upEnabled() const { return m_upEnabled; }
    bool downEnabled() const { return m_downEnabled; }
    void upAction();
    void downAction();
    // Called with false by the up arrow, true by the down arrow.
    std::function<void(bool)> addSubBlock;

    void changeThemeColor() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF upFrame() const { return QRectF(width() - 18, (height() - 16) / 2, 18, 8); }
    QRectF downFrame() const { return upFrame().translated(0, 8); }

    QString m_time;
    bool m_upEnabled = true, m_downEnabled = true;
};
