#pragma once
#include "ui/LTBaseView.h"

#include <functional>

// One item of the product row menu: a left-aligned title over a hover highlight.
class ProductCellMenuItem final : public LTBaseView {
    Q_OBJECT
public:
    explicit ProductCellMenuItem(const QRectF& frame, QWidget* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    // A disabled item does not act (QWidget::setEnabled).
    std::function<void()> clickAction;

    void changeThemeColor() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_title;
    bool m_hover = false;
};
