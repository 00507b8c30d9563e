#pragma once
#include "ui/LTBaseView.h"

#include <functional>

// The sell or buy button of the order panel's forms: the direction word above the live price of
// that side, its last digit smaller; selected (the direction's colour), not selected (grey) or
// not dealable (grey and disabled). The limit variant shows the word alone.
class BuyBtn final : public LTBaseView {
    Q_OBJECT
public:
    explicit BuyBtn(const QRectF& frame, QWidget* parent = nullptr);

    const QString& tipText() const { return m_tipText; }
    void setTipText(const QString& text);
    const QString& contentText() const { return m_contentText; }
    void setContentText(const QString& text);
    void setHBgColor(const QColor& color);
    bool isSelected() const { return m_isSelected; }
    void selectBtn(bool selected);
    bool canNotDeal() const { return m_canNotDeal; }
    void setCanNotDeal(bool canNotDeal);
    bool isLimit() const { return m_isLimit; }
    void setIsLimit(bool isLimit);

    // The look now shown.
    QColor bgColor() const;
    QColor textColor() const;

    std::function<void()> buyBtnBlock;
    void btnAction();

    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_tipText, m_contentText;
    QColor m_hBgColor;
    bool m_isSelected = false;
    bool m_canNotDeal = false;
    bool m_isLimit = false;
};
