#pragma once
#include "ui/LTBaseView.h"

#include <QVariantList>
#include <functional>

class LTPushButton;
class LTSubBase;
class QScrollArea;

// The client's drop-down list: a transparent layer over the owner's area holding a rounded,
// shadowed, scrollable column of rows under (or, near the bottom, above) its anchor. A row click
// reports the row and closes the list; a click elsewhere on the layer only closes it.
// Rows are plain texts (QString) or styled texts (LTAttributedString) in a QVariantList.
class LTBaseMenu final : public LTBaseView {
    Q_OBJECT
public:
    explicit LTBaseMenu(QWidget* parent = nullptr);

    static constexpr long long kRowTagBase = 6688;

    QVariantList datas;
    qint64 selIdx = 0;
    double maxCount = 3;
    double topMar = 4;
    double btmMar = 4;
    double itemH = 27;
    double itemTBMar = 2;
    double itemLRMar = 3;
    double maxH = 0;
    QColor bgColor;
    QColor selColor;
    QColor mouseColor;
    // Index and the row's text; a styled row reports a null text.
    std::function<void(qint64, const QString&)> menuItemBlock;
    std::function<void()> menuHideBlock;
    LTPushButton* bgBtn = nullptr;
    QScrollArea* scView = nullptr;
    LTSubBase* docView = nullptr;

    void configSubsFrame() override;
    void configContentRect(const QRectF& rect);
    void configDatas(const QVariantList& rows);
    void show(bool shown);
    void shut() { show(false); }
    void selectItem(qint64 idx);
    void setSelIdx(qint64 idx);
    void btnIdx(qint64 idx, bool enable);
    void setBgColor(const QColor& color);
    void changeStyle_RightMenu();
    void changeStyle_Quick();
    void changeThemeColor() override;

    // The list's frame in the menu.
    QRectF listFrame() const;
    QWidget* rowView(qint64 idx) const;

private:
    void createView();
    void applyRowColours();
};
