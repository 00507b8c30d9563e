#pragma once
#include "strategy/recommend/HotProductMO.h"
#include "ui/LTBaseTableRow.h"

class LTSubBase;
class WQLabel2;

// A hot product row: name, change, change in percent, sell and buy, as the server sent them. A click
// makes its product the hot selection; a double click opens it in the trading view. In title mode
// it is the fixed row of column titles.
class RecommendLCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit RecommendLCell(const QRectF& frame, QWidget* parent = nullptr);

    double vw = 0;
    double vh = 30;
    double cvx = 18;
    double mar = 6;
    bool tipCell() const { return m_tipCell; }
    void setTipCell(bool tip);
    LTSubBase* box = nullptr;
    WQLabel2* labs[5] = {};
    const HotProductMO::Ptr& mo() const { return m_mo; }

    void bindData(const std::any& data) override;
    void confitTextTip();
    void configColorTip() { configTextColor(); }
    void configTextColor();
    void changeThemeColor() { configTextColor(); }

    static QColor selBgColor();
    static QColor enterBgColor();
    static QColor norBgColor();
    bool isSelCode() const;
    QString get_CurCode() const;
    void checkShowBgColor();
    QColor boxColor() const { return m_boxColor; }
    QColor rowColor() const { return m_rowColor; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void configLayout();
    void setBoxColor(const QColor& color);

    bool m_tipCell = false;
    HotProductMO::Ptr m_mo;
    QColor m_boxColor;
    QColor m_rowColor;
};
