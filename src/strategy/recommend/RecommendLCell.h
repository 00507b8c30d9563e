#pragma once
#include "strategy/recommend/HotProductMO.h"
#include "strategy/recommend/RecommendRow.h"

#include <QFont>

#include <array>

class WQLabel2;

// A hot product row: name, change, change in percent, sell and buy, as the server's list sent them
// (a snapshot, not followed by the live quotes). A click
// makes its product the hot selection; a double click opens it in the trading view. In title mode
// it is the fixed row of column titles.
class RecommendLCell final : public RecommendRow {
    Q_OBJECT
public:
    explicit RecommendLCell(const QRectF& frame, QWidget* parent = nullptr);

    using ColumnTexts = std::array<QString, 5>;
    // The five texts a product row shows, and the five column titles.
    static ColumnTexts shownTexts(const HotProductMO& mo);
    static ColumnTexts titleTexts();
    // The widest text of each column over the whole list, titles included (the name column counts
    // its title only: a name may be cut). The columns are laid out so that these fit: the usual
    // equal columns where they do, else a smaller font, the value columns as wide as their texts
    // need and the name column the rest, and in a narrow row smaller insets.
    void setColumnTexts(const ColumnTexts& widest);

    void setTipCell(bool tip);
    WQLabel2* labs[5] = {};
    const HotProductMO::Ptr& mo() const { return m_mo; }

    void bindData(const std::any& data) override;
    void confitTextTip();
    void changeThemeColor() { configTextColor(); }

    bool isSelCode() const;
    QString get_CurCode() const;
    void checkShowBgColor();
    QColor rowColor() const { return m_rowColor; }

protected:
    void configLayout() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showData();
    // The name on one line of its column: whole, in a smaller font where needed, or cut with an
    // ellipsis and whole in the tooltip.
    void showName();

    ColumnTexts m_widest;
    QFont m_font;

    HotProductMO::Ptr m_mo;
    QColor m_rowColor;
};
