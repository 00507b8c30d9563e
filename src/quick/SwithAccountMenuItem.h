#pragma once
#include "ui/LTBaseView.h"

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// One row of the quick account menu: the account kind's name, its balance and its stake margin.
// A press reports the row's index; hovering paints it in the hover colour.
class SwithAccountMenuItem final : public LTBaseView {
    Q_OBJECT
public:
    explicit SwithAccountMenuItem(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double mar = 6;
    // The widths of the name, balance and stake margin, and of the button at the row's right end,
    // when the texts fit in them.
    static constexpr double kAccountW = 120, kPriceW = 188, kInvestW = 173, kBtnW = 96;

    // The widths a set of rows is laid out with: the name and the balance as wide as their widest
    // texts, never narrower than their usual widths; the stake margin as wide as its widest text
    // (it takes up to its usual width of what room the row has left); the button as wide as its
    // longest title needs.
    struct Columns {
        double account = kAccountW, price = kPriceW, invest = 0, button = kBtnW;
        // The row width that holds the three texts and the button.
        double rowWidth() const;
    };
    static Columns columnsFor(const QVariantList& datas, const QFont& buttonFont, const QStringList& buttonTitles);
    void setColumns(const Columns& columns);

    qint64 tagIdx() const { return m_tagIdx; }
    void setTagIdx(qint64 idx) { m_tagIdx = idx; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);
    const QVariantMap& dict() const { return m_dict; }
    void setDict(const QVariantMap& dict);
    bool hovered() const { return m_hovered; }
    // The background as painted now.
    QColor currentBG() const;

    QColor bgColor, selColor, mouseColor;
    std::function<void(qint64 idx)> menuItemBlock;

    // The three texts, for tests: name, balance, stake margin.
    QString accountText() const;
    QString priceText() const;
    QString investText() const;

    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    qint64 m_tagIdx = 0;
    bool m_isSelected = false;
    bool m_hovered = false;
    QVariantMap m_dict;
    Columns m_columns;
};
