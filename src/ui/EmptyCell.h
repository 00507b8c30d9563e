#pragma once
#include "ui/LTBaseTableRow.h"

#include <QColor>
#include <functional>

class LTPushButton;
class WQImageView;
class WQLabel;

// The row a table shows alone while its data is empty: icon, message and button as the placeholder.
class EmptyCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit EmptyCell(const QRectF& frame, QWidget* parent = nullptr);

    QString msg;
    QColor textColor;
    QString icon;
    WQLabel* textLabel = nullptr;
    WQImageView* imageView = nullptr;
    LTPushButton* btn = nullptr;
    QString btnTitle;
    std::function<void()> emptyBtnAction;

    void setMsg(const QString& text);
    void setIcon(const QString& name);
    void setTextColor(const QColor& color);
    void addEmptyBtnWithTitle(const QString& title, std::function<void()> action);
    void reloadSubView();
    void changeLanguage();

    static double cellH() { return 112; }

protected:
    void resizeEvent(QResizeEvent* event) override;
};
