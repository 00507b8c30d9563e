#pragma once
#include "ui/LTSubBase.h"

#include <functional>

class LTPushButton;
class LTTrackingArea;

// A simple menu row that owners build their own menus from: a title and a hover highlight, inset
// vertically by a tenth of the row height; no selection.
class LTMenuItem final : public LTSubBase {
    Q_OBJECT
public:
    explicit LTMenuItem(const QRectF& frame, QWidget* parent = nullptr);

    qint64 tagIdx = 0;
    LTPushButton* btn = nullptr;
    QString text;
    std::function<void(qint64)> menuItemBlock;
    LTSubBase* bg = nullptr;

    void setTagIdx(qint64 idx);
    void setText(const QString& title);
    void configText(const QString& title, const QString& imgName);
    void mouseEntered();
    void mouseExited();

private:
    LTTrackingArea* m_area = nullptr;
};
